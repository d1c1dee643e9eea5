#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RecordingView.h"
#include "platform/ProfileFile.h"
#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "window/MainWin.h"

namespace rivalkit::testing {

// A window made in a scratch game folder, as the program entry makes it: the view, then
// the behaviour's creation event.
struct OpenWindow {
  OpenWindow() {
    view.reportTo = &behaviour;
    behaviour.FormCreate();
  }
  // Shown and activated, as the event loop does next.
  void Show() {
    behaviour.FormShow();
    behaviour.FormActivate();
  }
  std::string Caption(Slider slider) const { return view.texts.at(window::ValueLabelOf(slider)); }

  RecordingView view;
  window::TfrmMain behaviour{view, view, WorkingFolder()};
};

// A scratch game folder with files whose values all convert.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { WriteGameFiles(kGoodAiRacers, kGoodRacetune); }
  ScratchFolder folder_;
};

}  // namespace rivalkit::testing
