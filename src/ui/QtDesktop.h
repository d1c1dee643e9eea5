#pragma once

#include "window/Desktop.h"

namespace rivalkit::ui {

// The desktop as Qt Widgets offers it: modal message boxes in the window's classic
// look, the end of the event loop and the desktop's default handler for links.
class QtDesktop : public window::Desktop {
 public:
  void ShowMessage(std::string_view text, std::string_view caption) override;
  void ShowError(std::string_view text, std::string_view caption) override;
  bool AskYesNo(std::string_view text, std::string_view caption) override;
  void RequestQuit() override;
  void OpenLink(std::string_view target) override;

  // Runs the event loop until a quit request. A request made before, while the window
  // was created, stands until the loop would start, so the loop then ends at once.
  int Exec();

 private:
  bool quitRequested_ = false;
};

}  // namespace rivalkit::ui
