#include "win32/MainWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tuning/Attitudes.h"
#include "win32/FlagButton.h"
#include "win32/WideText.h"
#include "window/Completion.h"
#include "window/FlagPictures.h"
#include "window/WindowTexts.h"

namespace rivalkit::win32 {

namespace {

using window::Control;
using window::ControlDefinition;
using window::ControlKind;

constexpr wchar_t kWindowClass[] = L"RivalkitWindow";
constexpr wchar_t kContainerClass[] = L"RivalkitContainer";
constexpr int kFirstId = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr COLORREF kLinkHoverColour = RGB(255, 0, 0);
constexpr int kListDropItems = 8;

int IdOf(Control control) {
  return kFirstId + static_cast<int>(control);
}

std::wstring WindowTextOf(HWND hwnd) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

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

void RegisterClasses(HINSTANCE instance, WNDPROC procedure) {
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

MainWindow::MainWindow(window::Desktop& desktop) : behaviour_(*this, desktop) {
  colours_.fill(window::TextColour::Link);
}

MainWindow::~MainWindow() {
  if (Handle() && IsWindow(Handle())) DestroyWindow(Handle());
  if (accessibility_) accessibility_->Release();
  if (comReady_) CoUninitialize();
  for (HFONT font : {windowFont_, linkFont_, headingFont_}) {
    if (font) DeleteObject(font);
  }
}

bool MainWindow::Create(HINSTANCE instance) {
  instance_ = instance;
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&common);
  RegisterClasses(instance, WindowProc);
  faceBrush_ = GetSysColorBrush(COLOR_BTNFACE);
  infoBrush_ = GetSysColorBrush(COLOR_INFOBK);
  memoBrush_ = GetSysColorBrush(COLOR_3DLIGHT);
  MakeFonts();

  for (const ControlDefinition& row : window::ControlTable()) {
    HWND hwnd = Make(row);
    if (!hwnd) return false;
    hwnds_[static_cast<size_t>(row.id)] = hwnd;
    if (row.kind != ControlKind::Window && row.kind != ControlKind::FlagButton) {
      const HFONT font = row.fontHeight != 0 ? headingFont_ : row.link ? linkFont_ : windowFont_;
      SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
  }
  // Lists: the drop-down shows eight items, and typed characters go through completion.
  for (const ControlDefinition& row : window::ControlTable()) {
    if (row.kind != ControlKind::List) continue;
    HWND list = Hwnd(row.id);
    for (std::string_view word : kAttitudeWords) {
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(word).c_str()));
    }
    SetWindowTextW(list, Wide(row.text).c_str());
    const auto editHeight = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, -1, 0));
    const auto itemHeight = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    const RECT place = Place(row);
    SetWindowPos(list, nullptr, 0, 0, place.right - place.left,
                 editHeight + 8 + kListDropItems * itemHeight + 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(list, &info) && info.hwndItem) {
      SetWindowSubclass(info.hwndItem, ListEditProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  SetWindowSubclass(Hwnd(Control::lblURL), LinkProc, 1, reinterpret_cast<DWORD_PTR>(this));
  // Screen readers name a control by the label stacked before it; the stacking below
  // follows the design's instead, so every list and slider is named outright.
  comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                   reinterpret_cast<void**>(&accessibility_));
  for (const ControlDefinition& row : window::ControlTable()) {
    if (row.names) NameControl(*row.names, row.text);
    if (!row.accessibleName.empty()) NameControl(row.id, row.accessibleName);
  }
  StackControls();
  ShowPage(0);

  behaviour_.FormCreate();
  return true;
}

void MainWindow::MakeFonts() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  auto font = [](int height, bool underline, int width = 0) {
    return CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, underline, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  };
  auto zeroHeight = [screen](HFONT candidate, std::wstring* face) {
    HGDIOBJ previous = SelectObject(screen, candidate);
    SIZE zero{};
    GetTextExtentPoint32W(screen, L"0", 1, &zero);
    if (face) {
      wchar_t name[LF_FACESIZE] = {};
      GetTextFaceW(screen, LF_FACESIZE, name);
      *face = name;
    }
    SelectObject(screen, previous);
    return static_cast<int>(zero.cy);
  };
  // The design's character height of 13 at 120 dots per inch, at this screen's density.
  windowFont_ = font(-MulDiv(13, dpi, 120), false);
  fontHeight_ = zeroHeight(windowFont_, &fontFace_);
  if (_wcsicmp(fontFace_.c_str(), L"MS Sans Serif") != 0) {
    // A stand-in face (Wine has no such font): the layout takes the height "0" has in
    // "MS Sans Serif" at this density, 16 pixels at 120 dots per inch and 13 at 96, and
    // the stand-in the largest size whose "0" is no higher.
    fontHeight_ = MulDiv(16, dpi, 120);
    int characterHeight = 4;
    for (int height = 4; height <= 4 * fontHeight_; ++height) {
      HFONT candidate = font(-height, false);
      if (zeroHeight(candidate, nullptr) > fontHeight_) {
        DeleteObject(candidate);
        break;
      }
      DeleteObject(windowFont_);
      windowFont_ = candidate;
      characterHeight = height;
    }
    // Where the stand-in runs wider, it is narrowed just enough that every line fits.
    auto allFit = [&](HFONT candidate) {
      HGDIOBJ previous = SelectObject(screen, candidate);
      bool fits = true;
      for (const window::LineText& line : window::LineTexts()) {
        const std::wstring text = Wide(line.text);
        SIZE size{};
        GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
        fits = fits && size.cx < Scale(line.designWidth);
      }
      SelectObject(screen, previous);
      return fits;
    };
    if (!allFit(windowFont_)) {
      HGDIOBJ previous = SelectObject(screen, windowFont_);
      TEXTMETRICW metrics{};
      GetTextMetricsW(screen, &metrics);
      SelectObject(screen, previous);
      for (int width = metrics.tmAveCharWidth - 1; width > metrics.tmAveCharWidth / 2; --width) {
        HFONT candidate = font(-characterHeight, false, width);
        const bool fits = allFit(candidate);
        DeleteObject(windowFont_);
        windowFont_ = candidate;
        narrowWidth_ = width;
        if (fits) break;
      }
    }
  }
  ReleaseDC(nullptr, screen);
  if (fontHeight_ <= 0) fontHeight_ = 16;
  // The links' and the heading's fonts follow the layout's scale.
  linkFont_ = font(-Scale(13), true, narrowWidth_);
  headingFont_ = font(-Scale(30), false);
}

RECT MainWindow::Place(const ControlDefinition& row) const {
  const window::Place& place = row.place;
  return RECT{Scale(place.left), Scale(place.top), Scale(place.left + place.width),
              Scale(place.top + place.height)};
}

HWND MainWindow::ParentHwnd(const ControlDefinition& row) const {
  // The pages lie in the main window over the page control's display area.
  if (row.kind == ControlKind::Page) return Handle();
  return Hwnd(row.parent);
}

HWND MainWindow::Make(const ControlDefinition& row) {
  const RECT place = Place(row);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  HWND parent = row.id == Control::frmMain ? nullptr : ParentHwnd(row);
  const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(row.id)));
  const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (row.hidden ? 0 : WS_VISIBLE);
  auto make = [&](DWORD exStyle, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                  int left, int top, int w, int h) {
    return CreateWindowExW(exStyle, windowClass, text.c_str(), style, left, top, w, h, parent, id,
                           instance_, this);
  };
  switch (row.kind) {
    case ControlKind::Window: {
      const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
      RECT frame{0, 0, width, height};
      AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
      // The screen position is not scaled.
      HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Wide(row.text).c_str(), style,
                                  222, 126, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance_, this);
      hwnds_[static_cast<size_t>(Control::frmMain)] = hwnd;
      return hwnd;
    }
    case ControlKind::FlagButton:
      return CreateFlagButton(
          parent, IdOf(row.id), place,
          row.id == Control::SpeedButton1 ? window::GermanFlag() : window::UnitedKingdomFlag());
    case ControlKind::PageControl:
      return make(0, WC_TABCONTROLW, L"", child | WS_TABSTOP | TCS_HOTTRACK, place.left, place.top,
                  width, height);
    case ControlKind::Page: {
      HWND pages = Hwnd(row.parent);
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      std::wstring caption = Wide(row.text);
      item.pszText = caption.data();
      SendMessageW(pages, TCM_INSERTITEMW, static_cast<WPARAM>(row.tabOrder),
                   reinterpret_cast<LPARAM>(&item));
      RECT area;
      GetClientRect(pages, &area);
      SendMessageW(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
      MapWindowPoints(pages, Handle(), reinterpret_cast<POINT*>(&area), 2);
      return make(WS_EX_CONTROLPARENT, kContainerClass, L"", WS_CHILD | WS_CLIPSIBLINGS, area.left,
                  area.top, area.right - area.left, area.bottom - area.top);
    }
    case ControlKind::Label:
    case ControlKind::ValueLabel:
    case ControlKind::StaticText: {
      const DWORD notify = row.link ? SS_NOTIFY : 0;
      return make(0, WC_STATICW, Wide(row.text), child | StaticAlignment(row.alignment) | notify,
                  place.left, place.top, width, height);
    }
    case ControlKind::HelpText:
      return make(0, WC_STATICW, Wide(row.text), child | SS_LEFT | WS_BORDER, place.left, place.top,
                  width, height);
    case ControlKind::List:
      return make(0, WC_COMBOBOXW, L"",
                  child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, place.left,
                  place.top, width, height);
    case ControlKind::Slider: {
      HWND slider =
          make(0, TRACKBAR_CLASSW, L"",
               child | WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH,
               place.left, place.top, width, height);
      const SliderDefinition& definition = DefinitionOf(*row.slider);
      SendMessageW(slider, TBM_SETRANGEMIN, FALSE, definition.minimum);
      SendMessageW(slider, TBM_SETRANGEMAX, FALSE, definition.maximum);
      SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
      SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
      SendMessageW(slider, TBM_SETPAGESIZE, 0, 2);
      SendMessageW(slider, TBM_SETTHUMBLENGTH, static_cast<WPARAM>(Scale(20)), 0);
      SendMessageW(slider, TBM_SETPOS, TRUE, definition.initial);
      return slider;
    }
    case ControlKind::Memo:
      return make(WS_EX_CLIENTEDGE, WC_EDITW, CreditsText(),
                  child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                  place.left, place.top, width, height);
    case ControlKind::Panel:
      return make(WS_EX_CONTROLPARENT, kContainerClass, L"", child, place.left, place.top, width,
                  height);
  }
  return nullptr;
}

void MainWindow::StackControls() {
  // Siblings stack in the order of their parent's tab order, the controls outside it
  // (labels) beneath, as the toolkit the window was designed for draws them. In the
  // main window the pages lie above the page control.
  std::vector<std::vector<Control>> stacks(window::kControlCount);
  std::vector<Control> unordered;
  std::vector<const ControlDefinition*> rows;
  for (const ControlDefinition& row : window::ControlTable()) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
    const bool aOrdered = a->tabOrder >= 0;
    const bool bOrdered = b->tabOrder >= 0;
    if (aOrdered != bOrdered) return aOrdered;
    return aOrdered && a->tabOrder < b->tabOrder;
  });
  for (const ControlDefinition* row : rows) {
    if (row->kind == ControlKind::Window || row->kind == ControlKind::Page ||
        row->kind == ControlKind::PageControl || row->parent == Control::frmMain) {
      continue;
    }
    stacks[static_cast<size_t>(row->parent)].push_back(row->id);
  }
  stacks[static_cast<size_t>(Control::frmMain)] = {
      Control::SpeedButton1,       Control::SpeedButton2, Control::tabAttitude,
      Control::tabSpeed,           Control::TabSheet1,    Control::tabInfo,
      Control::pnlSpecialContents, Control::tabSpeedDiff};
  for (const std::vector<Control>& stack : stacks) {
    HWND above = HWND_TOP;
    for (Control control : stack) {
      SetWindowPos(Hwnd(control), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      above = Hwnd(control);
    }
  }
}

void MainWindow::ShowPage(int index) {
  HWND pages = Hwnd(Control::tabSpeedDiff);
  SendMessageW(pages, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  for (const ControlDefinition& row : window::ControlTable()) {
    if (row.kind != ControlKind::Page) continue;
    ShowWindow(Hwnd(row.id), row.tabOrder == index ? SW_SHOW : SW_HIDE);
  }
}

// ---------------------------------------------------------------------------------
// Messages

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->OnMessage(hwnd, message, wParam, lParam);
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

LRESULT MainWindow::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const auto control = ControlOf(reinterpret_cast<HWND>(lParam));
      const ControlKind kind = window::DefinitionOf(control).kind;
      if (kind == ControlKind::FlagButton && HIWORD(wParam) == BN_CLICKED) {
        behaviour_.SpeedButton1Click(control);
      } else if (control == Control::lblMail && HIWORD(wParam) == STN_CLICKED) {
        behaviour_.lblMailClick();
      } else if (control == Control::lblURL && HIWORD(wParam) == STN_CLICKED) {
        behaviour_.lblURLClick();
      }
      return 0;
    }
    case WM_HSCROLL: {
      // Every notification of a move is a change, also one that keeps the position.
      const auto control = ControlOf(reinterpret_cast<HWND>(lParam));
      if (window::DefinitionOf(control).kind == ControlKind::Slider) {
        behaviour_.SliderChange(control);
      }
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == Hwnd(Control::tabSpeedDiff) && header->code == TCN_SELCHANGE) {
        ShowPage(static_cast<int>(SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const ControlDefinition& row =
          window::DefinitionOf(ControlOf(reinterpret_cast<HWND>(lParam)));
      if (row.kind == ControlKind::HelpText) {
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        SetBkColor(dc, GetSysColor(COLOR_INFOBK));
        return reinterpret_cast<LRESULT>(infoBrush_);
      }
      if (row.kind == ControlKind::Memo) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_3DLIGHT));
        return reinterpret_cast<LRESULT>(memoBrush_);
      }
      SetTextColor(dc, row.link
                           ? (colours_[static_cast<size_t>(row.id)] == window::TextColour::LinkHover
                                  ? kLinkHoverColour
                                  : kLinkColour)
                           : GetSysColor(COLOR_BTNTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(faceBrush_);
    }
    case WM_SETCURSOR:
      if (window::DefinitionOf(ControlOf(reinterpret_cast<HWND>(wParam))).link) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_PAINT:
      if (hwnd == Hwnd(Control::pnlSpecialContents)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT box;
        GetClientRect(hwnd, &box);
        DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
        EndPaint(hwnd, &paint);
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
      if (LOWORD(wParam) != WA_INACTIVE) behaviour_.FormActivate();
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

LRESULT CALLBACK MainWindow::ListEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<MainWindow*>(data);
  if (message == WM_CHAR && self->CompleteListText(hwnd, static_cast<wchar_t>(wParam))) return 0;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::LinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<MainWindow*>(data);
  if (message == WM_MOUSEMOVE && !GetPropW(hwnd, L"RivalkitHot")) {
    SetPropW(hwnd, L"RivalkitHot", reinterpret_cast<HANDLE>(1));
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
    self->behaviour_.lblURLMouseEnter();
  } else if (message == WM_MOUSELEAVE) {
    RemovePropW(hwnd, L"RivalkitHot");
    self->behaviour_.lblURLMouseLeave();
  } else if (message == WM_NCDESTROY) {
    RemovePropW(hwnd, L"RivalkitHot");
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

bool MainWindow::CompleteListText(HWND edit, wchar_t typed) {
  // Control characters (Backspace, Escape, Tab, Ctrl+letter) never complete.
  if (typed < 0x20) return false;
  window::ListEdit now;
  now.text = Narrow(WindowTextOf(edit));
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  now.selectionStart = start;
  now.selectionLength = end > start ? end - start : 0;
  const std::string character = Narrow(std::wstring(1, typed));
  const auto completion = window::CompleteTyped(now, character.front(), kAttitudeWords);
  if (!completion) return false;
  HWND list = GetParent(edit);
  SendMessageW(list, CB_SETCURSEL, completion->item, 0);
  SetWindowTextW(edit, Wide(completion->edit.text).c_str());
  SendMessageW(edit, EM_SETSEL, completion->edit.selectionStart,
               completion->edit.selectionStart + completion->edit.selectionLength);
  return true;
}

// ---------------------------------------------------------------------------------
// Keyboard

window::Control MainWindow::NextTabStop(bool backwards) const {
  std::vector<Control> stops;
  for (Control stop : window::TabStops()) {
    if (IsWindowVisible(Hwnd(stop)) && IsWindowEnabled(Hwnd(stop))) stops.push_back(stop);
  }
  if (stops.empty()) return Control::frmMain;
  const Control focus = ControlOf(GetFocus());
  const auto at = std::find(stops.begin(), stops.end(), focus);
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const size_t index = static_cast<size_t>(at - stops.begin());
  return stops[backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size()];
}

bool MainWindow::PreTranslate(MSG& message) {
  if (!Handle() || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
      !(GetKeyState(VK_MENU) & 0x8000)) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (GetKeyState(VK_CONTROL) & 0x8000) {
      // Ctrl+Tab turns the pages.
      HWND pages = Hwnd(Control::tabSpeedDiff);
      const auto count = static_cast<int>(SendMessageW(pages, TCM_GETITEMCOUNT, 0, 0));
      const auto current = static_cast<int>(SendMessageW(pages, TCM_GETCURSEL, 0, 0));
      ShowPage((current + (shift ? count - 1 : 1)) % count);
      return true;
    }
    const Control next = NextTabStop(shift);
    if (next != Control::frmMain) SetFocus(Hwnd(next));
    return true;
  }
  return IsDialogMessageW(Handle(), &message) != FALSE;
}

// ---------------------------------------------------------------------------------
// The view

std::string MainWindow::Text(Control control) const {
  return Narrow(WindowTextOf(Hwnd(control)));
}

void MainWindow::SetText(Control control, std::string_view text) {
  SetWindowTextW(Hwnd(control), Wide(text).c_str());
  if (const auto named = window::DefinitionOf(control).names) NameControl(*named, text);
}

void MainWindow::NameControl(Control control, std::string_view caption) {
  std::wstring name = Wide(window::ShownCaption(caption));
  accessibleNames_[static_cast<size_t>(control)] = name;
  if (accessibility_) {
    accessibility_->SetHwndPropStr(Hwnd(control), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_NAME, name.c_str());
  }
}

void MainWindow::SetTabText(Control page, std::string_view text) {
  std::wstring caption = Wide(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  HWND pages = Hwnd(Control::tabSpeedDiff);
  SendMessageW(pages, TCM_SETITEMW, static_cast<WPARAM>(window::DefinitionOf(page).tabOrder),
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
  // Sends no notification: the behaviour fires the change of an assignment itself.
  SendMessageW(Hwnd(slider), TBM_SETPOS, TRUE, position);
}

std::string MainWindow::ListText(Control list) const {
  return Narrow(WindowTextOf(Hwnd(list)));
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
