// windows.h comes first: the other system headers build on it.
#include <windows.h>
//
#include <commctrl.h>

#include "win32/MainWindow.h"
#include "win32/WideText.h"

// What the window's behaviour reads from and sets on the controls.

namespace rivalkit::win32 {

using window::Control;

std::string MainWindow::Text(Control control) const {
  return WindowTextOf(Hwnd(control));
}

void MainWindow::SetText(Control control, std::string_view text) {
  SetWindowTextW(Hwnd(control), Wide(text).c_str());
}

void MainWindow::SetAccessibleName(Control control, std::string_view name) {
  accessibleNames_[static_cast<size_t>(control)] = Wide(name);
  accessibility_->Set(Hwnd(control), accessibleNames_[static_cast<size_t>(control)]);
}

void MainWindow::SetTabText(Control page, std::string_view text) {
  std::wstring caption = Wide(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  HWND pages = Hwnd(Control::tabSpeedDiff);
  SendMessageW(pages, TCM_SETITEMW, static_cast<WPARAM>(window::DefinitionOf(page).page),
               reinterpret_cast<LPARAM>(&item));
  // Shorter captions leave the old tabs' ground behind unless it is cleared.
  InvalidateRect(pages, nullptr, TRUE);
}

void MainWindow::SetTextColour(Control control, window::TextColour colour) {
  colours_[static_cast<size_t>(control)] = colour;
  InvalidateRect(Hwnd(control), nullptr, TRUE);
}

int32_t MainWindow::SliderPosition(Control slider) const {
  return static_cast<int32_t>(SendMessageW(Hwnd(slider), TBM_GETPOS, 0, 0));
}

void MainWindow::SetSliderPosition(Control slider, int32_t position) {
  // Reported as every change is; the behaviour knows it for its own.
  SendMessageW(Hwnd(slider), TBM_SETPOS, TRUE, position);
}

std::string MainWindow::ListText(Control list) const {
  return WindowTextOf(Hwnd(list));
}

void MainWindow::SetListText(Control list, std::string_view text) {
  HWND hwnd = Hwnd(list);
  const std::wstring wanted = Wide(text);
  const auto count = static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0));
  int match = -1;
  for (int i = 0; i < count && match < 0; ++i) {
    std::wstring item(static_cast<size_t>(SendMessageW(hwnd, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    item.resize(static_cast<size_t>(
        SendMessageW(hwnd, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
    if (item == wanted) match = i;  // with case, unlike CB_FINDSTRINGEXACT
  }
  SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(match), 0);
  SetWindowTextW(hwnd, wanted.c_str());
}

}  // namespace rivalkit::win32
