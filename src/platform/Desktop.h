#pragma once

#include <string_view>

#include "platform/UserNotices.h"

namespace rivalkit {

// Everything the window asks of the desktop besides drawing itself.
class Desktop : public UserNotices {
 public:
  // Asks the event loop to end. The caller goes on; the loop ends without a close
  // event, so nothing is saved.
  virtual void RequestQuit() = 0;

  // Hands a "mailto:" link or a web address to the desktop's default handler. A
  // failure is silent.
  virtual void OpenLink(std::string_view target) = 0;
};

}  // namespace rivalkit
