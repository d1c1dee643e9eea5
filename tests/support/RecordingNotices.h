#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/UserNotices.h"

namespace rivalkit::testing {

// Records what the passes would show the user, in order: "message <caption>: <text>"
// "error: <text>" and "list not saved: <the list's tuning name>".
class RecordingNotices : public UserNotices {
 public:
  void ShowMessage(std::string_view text, std::string_view caption) override {
    shown.push_back("message " + std::string(caption) + ": " + std::string(text));
  }
  void ShowError(std::string_view text) override { shown.push_back("error: " + std::string(text)); }
  // Named by the list's tuning name: the box's text is the window's.
  void ShowListNotSaved(AttitudeList list) override {
    shown.push_back("list not saved: " +
                    std::string(kSettings[static_cast<size_t>(list)].tuningName));
  }

  void ShowSetKeptAt(const std::filesystem::path& folder) override {
    shown.push_back("set kept at: " + folder.string());
  }

  std::vector<std::string> shown;
};

}  // namespace rivalkit::testing
