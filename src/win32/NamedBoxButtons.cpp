#include "win32/NamedBoxButtons.h"

#include <utility>

#include "win32/WideText.h"
#include "window/texts/AddedTexts.h"

namespace rivalkit::win32 {

namespace {

thread_local window::WindowLanguage boxLanguage = window::kStartLanguage;

// The dialog class of message boxes.
bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  return GetClassNameW(window, name, 16) > 0 && lstrcmpW(name, L"#32770") == 0;
}

LRESULT CALLBACK NameButtons(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    if (IsDialog(box)) {
      using window::AddedText;
      const std::pair<int, AddedText> names[] = {{IDYES, AddedText::ButtonYes},
                                                 {IDNO, AddedText::ButtonNo},
                                                 {IDRETRY, AddedText::ButtonRetry},
                                                 {IDCANCEL, AddedText::ButtonCancel}};
      for (const auto& [id, name] : names) {
        if (GetDlgItem(box, id)) {
          SetDlgItemTextW(box, id, Wide(window::Said(name, boxLanguage)).c_str());
        }
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

NamedBoxButtons::NamedBoxButtons(window::WindowLanguage language) : previous_(boxLanguage) {
  boxLanguage = language;
  hook_ = SetWindowsHookExW(WH_CBT, NameButtons, nullptr, GetCurrentThreadId());
}

NamedBoxButtons::~NamedBoxButtons() {
  if (hook_) UnhookWindowsHookEx(hook_);
  boxLanguage = previous_;
}

}  // namespace rivalkit::win32
