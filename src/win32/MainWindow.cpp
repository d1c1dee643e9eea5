#include "win32/MainWindow.h"

#include <commctrl.h>
#include <shellapi.h>

#include "win32/ContextMenu.h"
#include "win32/HighContrast.h"
#include "win32/WindowProcedure.h"
#include "window/ControlLooks.h"
#include "window/Focus.h"

namespace rivalkit::win32 {

namespace {

using window::Control;
using window::ControlDefinition;
using window::ControlKind;

COLORREF ColourRef(window::TextColour colour) {
  const window::Rgb rgb = window::ColourOf(colour);
  return RGB(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

MainWindow::MainWindow(window::Desktop& desktop, std::filesystem::path gameFolder)
    : behaviour_(*this, desktop, std::move(gameFolder)) {
  colours_.fill(window::TextColour::Link);
}

MainWindow::~MainWindow() {
  // The links let go of their labels before the window and its fonts go.
  links_.clear();
  if (Handle() && IsWindow(Handle())) DestroyWindow(Handle());
}

window::Control MainWindow::ControlOf(HWND hwnd) const {
  for (size_t i = 0; i < hwnds_.size(); ++i) {
    if (hwnds_[i] == hwnd) return static_cast<Control>(i);
  }
  // The edit field inside a list stands for the list.
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  for (const ControlDefinition& row : window::ControlTable()) {
    if (row.kind == ControlKind::List && Hwnd(row.id) == parent) return row.id;
  }
  return Control::frmMain;
}

// The main window, the pages and the panel share this procedure: the controls notify
// their parent.
LRESULT MainWindow::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_HSCROLL: {
      // Every notification of a move is a change, also one that keeps the position.
      const Control control = ControlOf(reinterpret_cast<HWND>(lParam));
      if (window::DefinitionOf(control).kind == ControlKind::Slider) {
        behaviour_.SliderChange(control);
      }
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == Hwnd(Control::tabSpeedDiff) && header->code == TCN_SELCHANGE) {
        TurnPage(ShownPage());
      }
      return 0;
    }
    case WM_CONTEXTMENU:
      OnContextMenu(lParam);
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETCURSOR:
      if (window::DefinitionOf(ControlOf(reinterpret_cast<HWND>(wParam))).link) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_PAINT:
      if (hwnd == Hwnd(Control::pnlSpecialContents)) {
        PaintPanel(hwnd);
        return 0;
      }
      break;
    default:
      break;
  }
  if (hwnd != Handle()) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_SHOWWINDOW:
      if (wParam) behaviour_.FormShow();
      break;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_DROPFILES:
      OnDropFiles(wParam);
      return 0;
    case WM_DPICHANGED:
      // Only the main window is told; the density is the same on both axes.
      if (hwnd == Handle()) {
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      // A theme switched on or off, high contrast among them: every control drawn again.
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_CLOSE:
      // A failed save keeps the window, so the player can close it again.
      if (behaviour_.FormClose()) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void MainWindow::OnDropFiles(WPARAM dropped) {
  const auto drop = reinterpret_cast<HDROP>(dropped);
  // One file dropped opens as a tuning; several are not one tuning.
  if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
    std::wstring file(static_cast<size_t>(DragQueryFileW(drop, 0, nullptr, 0)) + 1, L'\0');
    file.resize(DragQueryFileW(drop, 0, file.data(), static_cast<UINT>(file.size())));
    DragFinish(drop);
    behaviour_.OpenTuningFile(std::filesystem::path(file));
    return;
  }
  DragFinish(drop);
}

void MainWindow::OnCommand(HWND control, UINT code) {
  // Buttons and labels with a click of their own report it to their parent.
  if (code == BN_CLICKED || code == STN_CLICKED) behaviour_.Click(ControlOf(control));
  // A list's text changed, however it came about, or an item picked (also the one it
  // showed) with the mouse or the keys; the behaviour tells its own assignments apart.
  if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE || code == CBN_SELENDOK) {
    const Control list = ControlOf(control);
    if (window::DefinitionOf(list).kind == ControlKind::List) behaviour_.ListChange(list);
  }
}

void MainWindow::OnContextMenu(LPARAM where) {
  // A right click says where; the menu key and Shift+F10 say -1: then at the control
  // holding the focus.
  POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  if (where == static_cast<LPARAM>(-1) || (at.x == -1 && at.y == -1)) {
    HWND focus = GetFocus();
    RECT box;
    GetWindowRect(focus && IsChild(Handle(), focus) ? focus : Handle(), &box);
    at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }
  ShowContextMenu(behaviour_, Handle(), at);
}

LRESULT MainWindow::OnControlColour(HDC dc, HWND control) {
  const ControlDefinition& row = window::DefinitionOf(ControlOf(control));
  if (row.kind == ControlKind::HelpText) {
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
  }
  // Under a high-contrast theme only its own pairs: the memo's text on the window's colour,
  // the links in the theme's colour for links.
  const bool highContrast = HighContrastOn();
  if (row.kind == ControlKind::Memo) {
    const int background = highContrast ? COLOR_WINDOW : COLOR_3DLIGHT;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
  }
  const COLORREF link =
      highContrast ? GetSysColor(COLOR_HOTLIGHT) : ColourRef(colours_[static_cast<size_t>(row.id)]);
  SetTextColor(dc, row.link ? link : GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void MainWindow::OnActivate(bool active) {
  // As a dialog does: the focus leaves with the window and comes back with it, to the
  // first tab stop the first time.
  if (!active) {
    HWND focus = GetFocus();
    if (focus && IsChild(Handle(), focus)) lastFocus_ = focus;
    return;
  }
  HWND focus = lastFocus_ && IsWindowVisible(lastFocus_) ? lastFocus_ : Hwnd(window::FirstFocus());
  SetFocus(focus);
}

void MainWindow::PaintPanel(HWND panel) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(panel, &paint);
  RECT box;
  GetClientRect(panel, &box);
  DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
  EndPaint(panel, &paint);
}

// ---------------------------------------------------------------------------------
// Pages and keyboard

size_t MainWindow::ShownPage() const {
  const auto index = SendMessageW(Hwnd(Control::tabSpeedDiff), TCM_GETCURSEL, 0, 0);
  return index < 0 ? 0 : static_cast<size_t>(index);
}

void MainWindow::ShowPage(size_t index) {
  SendMessageW(Hwnd(Control::tabSpeedDiff), TCM_SETCURSEL, index, 0);
  for (size_t page = 0; page < window::kPageCount; ++page) {
    ShowWindow(Hwnd(window::PageAt(page)), page == index ? SW_SHOW : SW_HIDE);
  }
}

void MainWindow::TurnPage(size_t index) {
  const Control focused = ControlOf(GetFocus());
  ShowPage(index);
  const Control next = window::FocusAfterPageTurn(focused, window::PageAt(index));
  if (next != focused && next != Control::frmMain) SetFocus(Hwnd(next));
}

bool MainWindow::PreTranslate(MSG& message) {
  if (!Handle() || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
      !(GetKeyState(VK_MENU) & 0x8000)) {
    const bool backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (GetKeyState(VK_CONTROL) & 0x8000) {
      TurnPage(window::NextPage(ShownPage(), backwards));
      return true;
    }
    const Control next =
        window::NextTabStop(ControlOf(GetFocus()), window::PageAt(ShownPage()), backwards);
    SetFocus(Hwnd(next));
    return true;
  }
  return IsDialogMessageW(Handle(), &message) != FALSE;
}

}  // namespace rivalkit::win32
