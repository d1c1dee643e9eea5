#include "win32/DropsFromLowerPrograms.h"

#include <utility>

namespace rivalkit::win32 {

namespace {

MessageFilterChange& TestChange() {
  static MessageFilterChange change;
  return change;
}

}  // namespace

void LetDropsThrough(HWND window) {
  for (UINT message : kDropMessages) {
    if (TestChange()) {
      TestChange()(window, message);
    } else {
      ::ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, nullptr);
    }
  }
}

void SetMessageFilterChange(MessageFilterChange change) {
  TestChange() = std::move(change);
}

}  // namespace rivalkit::win32
