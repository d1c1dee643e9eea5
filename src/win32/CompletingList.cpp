#include "win32/CompletingList.h"

#include <commctrl.h>

#include <string>

#include "tuning/Attitudes.h"
#include "win32/WideText.h"
#include "window/Completion.h"
#include "window/ControlLooks.h"

namespace rivalkit::win32 {

namespace {

// Tells the list's parent that its text changed, as for a typed change.
void ReportChange(HWND edit) {
  HWND list = GetParent(edit);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_EDITCHANGE),
               reinterpret_cast<LPARAM>(list));
}

bool CompleteTyped(HWND edit, wchar_t typed) {
  // Control characters (Backspace, Escape, Tab, Ctrl+letter) never complete.
  if (typed < 0x20) return false;
  window::ListEdit now;
  now.text = WindowTextOf(edit);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  now.selectionStart = start;
  now.selectionLength = end > start ? end - start : 0;
  const std::string character = Narrow(std::wstring(1, typed));
  const auto completion = window::CompleteTyped(now, character.front(), kAttitudeWords);
  if (!completion) return false;
  SendMessageW(GetParent(edit), CB_SETCURSEL, completion->item, 0);
  SetWindowTextW(edit, Wide(completion->edit.text).c_str());
  SendMessageW(edit, EM_SETSEL, completion->edit.selectionStart,
               completion->edit.selectionStart + completion->edit.selectionLength);
  // The player typed: the list tells its parent as for any typed change, which a text
  // set by the program does not always do.
  ReportChange(edit);
  return true;
}

// The messages that change an edit field's text without the list telling its parent:
// UI Automation's value pattern and other programs send WM_SETTEXT, and pasting, undo
// and the like may come as messages too.
bool ChangesText(UINT message) {
  switch (message) {
    case WM_SETTEXT:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
      return true;
  }
  return false;
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
  if (message == WM_CHAR && CompleteTyped(hwnd, static_cast<wchar_t>(wParam))) return 0;
  if (!ChangesText(message)) return DefSubclassProc(hwnd, message, wParam, lParam);
  // Every change is reported; the window's behaviour tells its own assignments apart.
  const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  ReportChange(hwnd);
  return result;
}

// The line height of the font the list draws in.
int LineHeightOfFont(HWND list) {
  HDC dc = GetDC(list);
  const HGDIOBJ was =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, was);
  ReleaseDC(list, dc);
  return static_cast<int>(metrics.tmHeight);
}

// The height of the list without its drop-down.
int ShownHeight(HWND list) {
  RECT shown{};
  GetWindowRect(list, &shown);
  return shown.bottom - shown.top;
}

}  // namespace

void SetUpCompletingList(HWND list, std::string_view text, int width) {
  for (std::string_view word : kAttitudeWords) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(word).c_str()));
  }
  SetWindowTextW(list, Wide(text).c_str());
  // The list's own height is the window's rule for its font's line. The system makes
  // it from the edit field's height and its frame, so the field gets what the frame
  // leaves. The drop-down lies below.
  // Wine counts a padding into the height it is given, Windows does not: set, look and
  // set once more.
  const int listHeight = window::ListHeight(LineHeightOfFont(list));
  for (int attempt = 0; attempt < 2 && ShownHeight(list) != listHeight; ++attempt) {
    const auto editHeight = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, -1, 0));
    SendMessageW(list, CB_SETITEMHEIGHT, -1, editHeight + listHeight - ShownHeight(list));
  }
  const auto itemHeight = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
  SetWindowPos(list, nullptr, 0, 0, width, listHeight + window::kListDropDownItems * itemHeight + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(list, &info) && info.hwndItem) {
    SetWindowSubclass(info.hwndItem, EditProc, 1, 0);
  }
}

}  // namespace rivalkit::win32
