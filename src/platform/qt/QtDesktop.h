#pragma once

#include <QString>

#include "platform/Desktop.h"

namespace rivalkit::qt {

// The desktop as Qt Widgets offers it: modal message boxes, the end of the event loop
// and the desktop's default handler for links.
class QtDesktop : public Desktop {
 public:
  // applicationTitle captions the error boxes.
  explicit QtDesktop(QString applicationTitle);

  void ShowMessage(std::string_view text, std::string_view caption) override;
  void ShowError(std::string_view text) override;
  void RequestQuit() override;
  void OpenLink(std::string_view target) override;

  // True once RequestQuit ran. A modal box opened after the request ends the request's
  // event loop early, as on Windows, so the program entry checks this before it starts
  // its own loop.
  bool QuitRequested() const { return quitRequested_; }

 private:
  QString applicationTitle_;
  bool quitRequested_ = false;
};

}  // namespace rivalkit::qt
