#include "win32/ContextMenu.h"

#include <string>
#include <vector>

#include "win32/Handles.h"
#include "win32/WideText.h"

namespace rivalkit::win32 {

void ShowContextMenu(window::TfrmMain& behaviour, HWND owner, POINT at) {
  const std::vector<window::TfrmMain::MenuEntry> entries = behaviour.ContextMenu();
  MenuHandle menu(CreatePopupMenu());
  if (!menu) return;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].startsAGroup) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    std::wstring text = Wide(entries[i].text);
    if (!entries[i].folder.empty()) {
      // A "&" in the folder's name is shown as it is.
      text += L' ';
      for (wchar_t c : entries[i].folder.wstring()) {
        if (c == L'&') text += L'&';
        text += c;
      }
    }
    const UINT flags = MF_STRING | (entries[i].enabled ? MF_ENABLED : MF_GRAYED);
    AppendMenuW(menu.get(), flags, i + 1, text.c_str());
  }
  const auto chosen = static_cast<size_t>(TrackPopupMenu(
      menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
  if (chosen >= 1 && chosen <= entries.size()) {
    behaviour.ContextMenuChoice(entries[chosen - 1].command);
  }
}

}  // namespace rivalkit::win32
