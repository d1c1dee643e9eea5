// windows.h comes first: the other system headers build on it.
#include <windows.h>
//
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/CompletingList.h"
#include "win32/DropsFromLowerPrograms.h"
#include "win32/FlagButton.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "window/ControlLooks.h"
#include "window/FlagPictures.h"
#include "window/Stacking.h"
#include "window/texts/WindowTexts.h"

// Not in every SDK's headers; Windows 7 and later know it.
#ifndef TBM_SETPOSNOTIFY
#define TBM_SETPOSNOTIFY (WM_USER + 34)
#endif

namespace rivalkit::win32 {

namespace {

// A position set from outside (UI Automation's range value pattern, another program)
// moves a track bar without a notification: it is reported as a move, as every change
// is; the window's behaviour tells its own assignments apart.
LRESULT CALLBACK ReportPositionSet(HWND slider, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
  const LRESULT result = DefSubclassProc(slider, message, wParam, lParam);
  if (message == TBM_SETPOS || message == TBM_SETPOSNOTIFY) {
    SendMessageW(GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 0),
                 reinterpret_cast<LPARAM>(slider));
  }
  return result;
}

using window::Control;
using window::ControlDefinition;
using window::ControlKind;

constexpr wchar_t kWindowClass[] = L"RivalkitWindow";
constexpr wchar_t kContainerClass[] = L"RivalkitContainer";

DWORD StaticAlignment(window::Alignment alignment) {
  switch (alignment) {
    case window::Alignment::Centre:
      return SS_CENTER;
    case window::Alignment::Right:
      return SS_RIGHT;
    case window::Alignment::Left:
      break;
  }
  // A label shows one line, cut at its box.
  return SS_LEFTNOWORDWRAP;
}

std::wstring CreditsText() {
  std::wstring text;
  for (const std::string& line : window::CreditsLines()) {
    if (!text.empty()) text += L"\r\n";
    text += Wide(line);
  }
  return text;
}

int ControlId(Control control) {
  // Clear of IDOK and IDCANCEL, which the dialog keys send.
  return 100 + static_cast<int>(control);
}

void RegisterWindowClasses(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  windowClass.hIcon = nullptr;
  windowClass.lpszClassName = kContainerClass;
  RegisterClassW(&windowClass);
}

}  // namespace

HWND MainWindow::ParentHwnd(const ControlDefinition& row) const {
  // The pages lie in the main window over the page control's display area.
  if (row.kind == ControlKind::Page) return Handle();
  return Hwnd(row.parent);
}

HWND MainWindow::MakeControl(const ControlDefinition& row) {
  const window::ScreenRect place = fonts_->Scale().Scale(row.place);
  HWND parent = row.id == Control::frmMain ? nullptr : ParentHwnd(row);
  const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row.id)));
  const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (row.hidden ? 0 : WS_VISIBLE);
  auto make = [&](DWORD exStyle, const wchar_t* windowClass, const std::wstring& text,
                  DWORD style) {
    return CreateWindowExW(exStyle, windowClass, text.c_str(), style, place.left, place.top,
                           place.width, place.height, parent, id, instance_, this);
  };
  switch (row.kind) {
    case ControlKind::Window: {
      const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
      RECT frame{0, 0, place.width, place.height};
      AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES);
      // A tuning file dropped anywhere on it opens.
      HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES, kWindowClass,
                                  Wide(row.text).c_str(), style, window::kWindowLeft,
                                  window::kWindowTop, frame.right - frame.left,
                                  frame.bottom - frame.top, owner_, nullptr, instance_, this);
      hwnds_[static_cast<size_t>(Control::frmMain)] = hwnd;
      return hwnd;
    }
    case ControlKind::FlagButton:
      return CreateFlagButton(
          parent, ControlId(row.id),
          RECT{place.left, place.top, place.left + place.width, place.top + place.height},
          window::FlagOf(row.id));
    case ControlKind::PageControl:
      return make(0, WC_TABCONTROLW, L"", child | WS_TABSTOP | TCS_HOTTRACK);
    case ControlKind::Page: {
      HWND pages = Hwnd(row.parent);
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      std::wstring caption = Wide(row.text);
      item.pszText = caption.data();
      SendMessageW(pages, TCM_INSERTITEMW, static_cast<WPARAM>(row.page),
                   reinterpret_cast<LPARAM>(&item));
      RECT area;
      GetClientRect(pages, &area);
      SendMessageW(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
      MapWindowPoints(pages, Handle(), reinterpret_cast<POINT*>(&area), 2);
      return CreateWindowExW(WS_EX_CONTROLPARENT, kContainerClass, L"", WS_CHILD | WS_CLIPSIBLINGS,
                             area.left, area.top, area.right - area.left, area.bottom - area.top,
                             parent, id, instance_, this);
    }
    case ControlKind::Label:
    case ControlKind::ValueLabel:
    case ControlKind::StaticText:
      return make(0, WC_STATICW, Wide(row.text),
                  child | StaticAlignment(row.alignment) | (row.link ? SS_NOTIFY : 0));
    case ControlKind::HelpText:
      return make(0, WC_STATICW, Wide(row.text), child | SS_LEFT | WS_BORDER);
    case ControlKind::List:
      return make(0, WC_COMBOBOXW, L"",
                  child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL);
    case ControlKind::Slider: {
      HWND slider =
          make(0, TRACKBAR_CLASSW, L"",
               child | WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH);
      const SliderDefinition& definition = DefinitionOf(*row.slider);
      SendMessageW(slider, TBM_SETRANGEMIN, FALSE, definition.minimum);
      SendMessageW(slider, TBM_SETRANGEMAX, FALSE, definition.maximum);
      SendMessageW(slider, TBM_SETTICFREQ, window::kSliderTickEvery, 0);
      SendMessageW(slider, TBM_SETLINESIZE, 0, window::kSliderLineStep);
      SendMessageW(slider, TBM_SETPAGESIZE, 0, window::kSliderPageStep);
      SendMessageW(slider, TBM_SETTHUMBLENGTH, window::kSliderThumbLength, 0);
      SendMessageW(slider, TBM_SETPOS, TRUE, definition.initial);
      SetWindowSubclass(slider, ReportPositionSet, 1, 0);
      return slider;
    }
    case ControlKind::Memo:
      return make(WS_EX_CLIENTEDGE, WC_EDITW, CreditsText(),
                  child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL);
    case ControlKind::Panel:
      return make(WS_EX_CONTROLPARENT, kContainerClass, L"", child);
  }
  return nullptr;
}

bool MainWindow::Make(HINSTANCE instance, HWND owner) {
  instance_ = instance;
  owner_ = owner;
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&common);
  RegisterWindowClasses(instance, RouteToOwner<MainWindow>);
  fonts_ = std::make_unique<WindowFonts>();

  for (const ControlDefinition& row : window::ControlTable()) {
    HWND hwnd = MakeControl(row);
    if (!hwnd) return false;
    hwnds_[static_cast<size_t>(row.id)] = hwnd;
    if (row.kind == ControlKind::Window || row.kind == ControlKind::FlagButton) continue;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(row)), FALSE);
    if (row.kind == ControlKind::List) {
      SetUpCompletingList(hwnd, row.text, fonts_->Scale().Scale(row.place).width);
    }
    if (row.link) {
      const Control control = row.id;
      links_.push_back(std::make_unique<LinkLabel>(
          hwnd, [this, control] { behaviour_.MouseEnter(control); },
          [this, control] { behaviour_.MouseLeave(control); }));
    }
  }
  LetDropsThrough(Handle());
  accessibility_ = std::make_unique<AccessibleNames>();
  StackControls();
  ShowPage(0);
  return true;
}

HFONT MainWindow::FontFor(const ControlDefinition& row) const {
  const window::ControlFont kind = window::FontOf(row);
  return kind == window::ControlFont::Heading ? fonts_->Heading()
         : kind == window::ControlFont::Link  ? fonts_->Link()
                                              : fonts_->Window();
}

namespace {

// AdjustWindowRectExForDpi, which Windows 10 1607 brought: looked up when it is needed, so
// that the program still starts on Windows 7 and 8.1, where the frame is the system's.
void AdjustFrame(RECT& frame, DWORD style, DWORD exStyle, int dpi) {
  using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  if (adjust) {
    adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
}

}  // namespace

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  // The old fonts stay until every control has the new ones.
  std::unique_ptr<WindowFonts> old = std::move(fonts_);
  fonts_ = std::make_unique<WindowFonts>(dpi);
  for (const ControlDefinition& row : window::ControlTable()) {
    HWND hwnd = Hwnd(row.id);
    if (row.kind == ControlKind::Window) continue;
    if (row.kind == ControlKind::Page) {
      // Over the page control's display area, which has moved first (it comes before).
      HWND pages = Hwnd(row.parent);
      RECT area;
      GetClientRect(pages, &area);
      SendMessageW(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
      MapWindowPoints(pages, Handle(), reinterpret_cast<POINT*>(&area), 2);
      MoveWindow(hwnd, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
    } else {
      const window::ScreenRect place = fonts_->Scale().Scale(row.place);
      MoveWindow(hwnd, place.left, place.top, place.width, place.height, FALSE);
    }
    if (row.kind != ControlKind::FlagButton) {
      SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(row)), FALSE);
    }
  }
  const window::ScreenRect client =
      fonts_->Scale().Scale(window::DefinitionOf(Control::frmMain).place);
  RECT frame{0, 0, client.width, client.height};
  AdjustFrame(frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
              static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), dpi);
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::Create() {
  behaviour_.FormCreate();
}

void MainWindow::StackControls() {
  for (const std::vector<Control>& stack : window::StacksFromTop()) {
    HWND above = HWND_TOP;
    for (Control control : stack) {
      SetWindowPos(Hwnd(control), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      above = Hwnd(control);
    }
  }
}

}  // namespace rivalkit::win32
