#pragma once

#include "window/Desktop.h"

namespace rivalkit::ui {

// The desktop as Qt Widgets offers it: modal message boxes in the window's classic
// look, the end of the event loop and the desktop's default handler for links.
class QtDesktop : public window::Desktop {
 public:
  void ShowMessage(std::string_view text, std::string_view caption) override;
  void ShowError(std::string_view text, std::string_view caption) override;
  void RequestQuit() override;
  void OpenLink(std::string_view target) override;

  // True once RequestQuit ran. A modal box opened after the request ends the request's
  // event loop early, as on Windows, so the program entry checks this before it starts
  // its own loop.
  bool QuitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace rivalkit::ui
