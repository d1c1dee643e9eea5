#pragma once

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileFile.h"
#include "support/GameFolder.h"
#include "support/RecordingDesktop.h"
#include "support/ScratchFolder.h"
#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/TrackBar.h"

namespace rivalkit::testing {

using window::Control;

inline QStringList Calls(const RecordingDesktop& desktop) {
  QStringList calls;
  for (const std::string& call : desktop.calls) calls << ui::FromCp1252(call);
  return calls;
}

// The name of the control that holds the focus; the page control's tab bar counts as
// the page control.
inline QString FocusName(const ui::MainWindow& window) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("<none>");
  auto* pages = window.Get<QTabWidget>(Control::tabSpeedDiff);
  if (focus == pages->tabBar()) return pages->objectName();
  return focus->objectName();
}

// The window as a player starts it in the working folder, which the test has laid out:
// made, its creation event run, and shown.
struct StartedWindow {
  StartedWindow() {
    window.Create();
    window.show();
  }
  RecordingDesktop desktop;
  ui::MainWindow window{desktop, WorkingFolder()};
};

// A position the player gives a slider: the toolkit passes it on as a move.
inline void UserSets(ui::MainWindow& window, Slider slider, int position) {
  window.Get<ui::TrackBar>(window::SliderControl(slider))->setSliderPosition(position);
}

}  // namespace rivalkit::testing
