#pragma once

#include <windows.h>

#include "window/WindowLanguage.h"

namespace rivalkit::win32 {

// While it lives, the message boxes this thread shows name their buttons (Yes, No, Retry,
// Cancel) in the language, not in the system's: MessageBox takes its button texts from the
// system's language, and a box that speaks German must not answer in English. Windows lets
// a program change a box's controls from a WH_CBT hook when the box is activated
// (HCBT_ACTIVATE), before it is shown; Wine calls the hook the same way.
class NamedBoxButtons {
 public:
  explicit NamedBoxButtons(window::WindowLanguage language);
  ~NamedBoxButtons();
  NamedBoxButtons(const NamedBoxButtons&) = delete;
  NamedBoxButtons& operator=(const NamedBoxButtons&) = delete;

 private:
  HHOOK hook_ = nullptr;
  window::WindowLanguage previous_;
};

}  // namespace rivalkit::win32
