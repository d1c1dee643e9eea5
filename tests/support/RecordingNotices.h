#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tuning/UserNotices.h"

namespace rivalkit::testing {

// Records what the passes would show the user, in order: "message <caption>: <text>"
// and "error: <text>".
class RecordingNotices : public UserNotices {
 public:
  void ShowMessage(std::string_view text, std::string_view caption) override {
    shown.push_back("message " + std::string(caption) + ": " + std::string(text));
  }
  void ShowError(std::string_view text) override { shown.push_back("error: " + std::string(text)); }

  std::vector<std::string> shown;
};

}  // namespace rivalkit::testing
