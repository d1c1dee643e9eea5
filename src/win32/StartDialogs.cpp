#include "win32/StartDialogs.h"

#include <windows.h>
//
#include <shobjidl.h>

#include <algorithm>
#include <string>

#include "win32/Handles.h"
#include "win32/NamedBoxButtons.h"
#include "win32/WideText.h"
#include "window/WindowsGames.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::win32 {

namespace {

using window::AddedText;
using window::Said;
using window::WindowLanguage;

constexpr int kList = 100;
constexpr int kOpen = IDOK;
constexpr int kAnother = 101;
constexpr int kCancel = IDCANCEL;

// The list's state while it is shown.
struct ListState {
  window::GameChoice choice;
  const std::vector<window::FoundGame>* found = nullptr;
  bool done = false;
};

void Choose(HWND dialog, ListState& state, int command) {
  if (command == kOpen) {
    const LRESULT row = SendDlgItemMessageW(dialog, kList, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return;
    state.choice = {window::GameChoice::Kind::Game,
                    state.found->at(static_cast<size_t>(row)).folder};
  } else if (command == kAnother) {
    state.choice = {window::GameChoice::Kind::AnotherFolder, {}};
  } else {
    state.choice = {};
  }
  state.done = true;
}

LRESULT CALLBACK ListProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<ListState*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      if (!state) break;
      if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK) {
        Choose(dialog, *state, kOpen);
      } else if (LOWORD(wParam) == kOpen || LOWORD(wParam) == kAnother ||
                 LOWORD(wParam) == kCancel) {
        Choose(dialog, *state, LOWORD(wParam));
      }
      return 0;
    case WM_CLOSE:
      if (state) Choose(dialog, *state, kCancel);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(dialog, message, wParam, lParam);
}

// The message font of the system, at the screen's density.
FontHandle MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
}

HWND Child(HWND parent, const wchar_t* kind, const std::wstring& text, DWORD style, int id, RECT at,
           HFONT font) {
  HWND child = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left,
                               at.top, at.right - at.left, at.bottom - at.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  return child;
}

}  // namespace

window::GameChoice ChooseFoundGame(const std::vector<window::FoundGame>& found,
                                   WindowLanguage language, const std::filesystem::path& lastUsed) {
  static const wchar_t* const kClass = L"RivalkitGameList";
  WNDCLASSW kind{};
  kind.lpfnWndProc = ListProcedure;
  kind.hInstance = GetModuleHandleW(nullptr);
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
  kind.lpszClassName = kClass;
  RegisterClassW(&kind);  // once; a second registration fails harmlessly

  const FontHandle font = MessageFont();
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const auto px = [dpi](int design) { return MulDiv(design, dpi, 96); };

  // Never wider or taller than the screen's work area.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = std::min(px(520), static_cast<int>(work.right - work.left) - px(16));
  const int height = std::min(px(300), static_cast<int>(work.bottom - work.top) - px(48));
  RECT frame{0, 0, width, height};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
  HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClass,
                                Wide(Said(AddedText::ChooserTitle, language)).c_str(), style, left,
                                top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!dialog) return {};
  ListState state;
  state.found = &found;
  SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

  const int margin = px(10);
  const int buttonHeight = px(24);
  // The label first, so that the list takes its name from it (the text before a control).
  Child(dialog, L"STATIC",
        Wide(Said(found.size() == 1 ? AddedText::ChooserOneGame : AddedText::ChooserSeveralGames,
                  language)),
        SS_LEFT, -1, {margin, margin, width - margin, margin + px(16)}, font.get());
  HWND list = Child(
      dialog, L"LISTBOX", L"",
      WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kList,
      {margin, margin + px(20), width - margin, height - 2 * margin - buttonHeight}, font.get());
  int widest = 0;
  HDC measure = GetDC(list);
  const HGDIOBJ previous = SelectObject(measure, font.get());
  int selected = 0;
  for (size_t i = 0; i < found.size(); ++i) {
    std::wstring row = found[i].folder.wstring() + L"   (" + WideFromUtf8(found[i].where) + L")";
    std::error_code ec;
    if (!lastUsed.empty() && (std::filesystem::equivalent(found[i].folder, lastUsed, ec) ||
                              found[i].folder.lexically_normal() == lastUsed.lexically_normal())) {
      row += L" " + Wide(Said(AddedText::ChooserLastUsed, language));
      selected = static_cast<int>(i);
    }
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    SIZE size{};
    GetTextExtentPoint32W(measure, row.c_str(), static_cast<int>(row.size()), &size);
    widest = std::max<int>(widest, size.cx);
  }
  SelectObject(measure, previous);
  ReleaseDC(list, measure);
  SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + px(8)), 0);
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);

  const int buttonWidth = px(110);
  const int buttonsTop = height - margin - buttonHeight;
  int right = width - margin;
  const std::pair<int, AddedText> buttons[] = {{kCancel, AddedText::ButtonCancel},
                                               {kAnother, AddedText::ChooserAnotherFolder},
                                               {kOpen, AddedText::ChooserOpen}};
  for (const auto& [id, text] : buttons) {
    Child(dialog, L"BUTTON", Wide(Said(text, language)),
          WS_TABSTOP | (id == kOpen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), id,
          {right - buttonWidth, buttonsTop, right, buttonsTop + buttonHeight}, font.get());
    right -= buttonWidth + px(6);
  }
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetFocus(list);
  MSG message;
  while (!state.done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  DestroyWindow(dialog);
  return state.choice;
}

std::optional<std::filesystem::path> ChooseGameFolderDialog(WindowLanguage language) {
  const ComApartment apartment;
  IFileOpenDialog* created = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&created)))) {
    return std::nullopt;
  }
  const ComPointer<IFileOpenDialog> dialog(created);
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  // A folder of the file system, not a library or a virtual place.
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  dialog->SetTitle(Wide(Said(AddedText::FolderDialogTitle, language)).c_str());
  if (FAILED(dialog->Show(nullptr))) return std::nullopt;  // cancelled, or failed
  IShellItem* chosen = nullptr;
  if (FAILED(dialog->GetResult(&chosen))) return std::nullopt;
  const ComPointer<IShellItem> item(chosen);
  PWSTR path = nullptr;
  if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
  std::filesystem::path folder(path);
  CoTaskMemFree(path);
  return folder;
}

window::StartDialogs StartDialogsIn(WindowLanguage language,
                                    const std::optional<std::filesystem::path>& lastUsed) {
  const std::filesystem::path last = lastUsed.value_or(std::filesystem::path());
  return window::StartDialogs{
      [language, last](const std::vector<window::FoundGame>& found) {
        return ChooseFoundGame(found, language, last);
      },
      [language] { return ChooseGameFolderDialog(language); },
      [language](const std::string& text) {
        const NamedBoxButtons named(language);
        return MessageBoxW(nullptr, Wide(text).c_str(), Wide(window::kStartErrorCaption).c_str(),
                           MB_RETRYCANCEL | MB_ICONWARNING) == IDRETRY;
      },
      [](const std::string& text) {
        MessageBoxW(nullptr, Wide(text).c_str(), Wide(window::kApplicationTitle).c_str(), MB_OK);
      },
      [](const std::filesystem::path& folder) { return window::FindWindowsGamesBelow(folder); },
      language};
}

}  // namespace rivalkit::win32
