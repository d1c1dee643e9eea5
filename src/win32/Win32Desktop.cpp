#include "win32/Win32Desktop.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstring>
#include <cwchar>

#include "win32/NamedBoxButtons.h"
#include "win32/WideText.h"

namespace rivalkit::win32 {

void Win32Desktop::ShowMessage(std::string_view text, std::string_view caption) {
  MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

void Win32Desktop::ShowError(std::string_view text, std::string_view caption) {
  MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONERROR);
}

bool Win32Desktop::AskYesNo(std::string_view text, std::string_view caption,
                           window::WindowLanguage language) {
  const NamedBoxButtons named(language);
  return MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(),
                     MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void Win32Desktop::RequestQuit() {
  // Only posts the quit message: the caller goes on, and the loop ends without a close.
  PostQuitMessage(0);
}

void Win32Desktop::OpenLink(std::string_view target) {
  // No owner, the default verb, no parameters or folder; a failure is silent.
  ShellExecuteW(nullptr, nullptr, Wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool Win32Desktop::OpenFolder(const std::filesystem::path& folder) {
  // Explorer on the folder; ShellExecute tells success by a value above 32.
  const HINSTANCE opened =
      ShellExecuteW(nullptr, L"explore", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(opened) > 32;
}

namespace {

ClipboardOpener& TestOpener() {
  static ClipboardOpener opener;
  return opener;
}

// Another program may hold the clipboard for a moment (a clipboard manager reads every
// change): Windows' OpenClipboard fails while it does, so it is tried again for half a
// second. Wine lets a second thread of the same program open it meanwhile.
bool OpenTheClipboard(HWND owner) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (TestOpener() ? TestOpener()(owner) : OpenClipboard(owner) != 0) return true;
    Sleep(50);
  }
  return false;
}

}  // namespace

void SetClipboardOpener(ClipboardOpener opener) {
  TestOpener() = std::move(opener);
}

bool Win32Desktop::CopyText(std::string_view utf8) {
  // Lines end in CR LF on the Windows clipboard.
  std::wstring text;
  for (wchar_t c : WideFromUtf8(utf8)) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  if (!OpenTheClipboard(owner_)) return false;
  EmptyClipboard();
  bool copied = false;
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* place = GlobalLock(memory)) {
      std::memcpy(place, text.c_str(), bytes);
      GlobalUnlock(memory);
      copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      if (!copied) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
  return copied;
}

std::optional<std::string> Win32Desktop::PastedText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenTheClipboard(owner_)) {
    return std::nullopt;
  }
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Never past the clipboard's memory, whether or not its text ends.
      const size_t most = GlobalSize(data) / sizeof(wchar_t);
      text = Utf8FromWide(std::wstring_view(units, wcsnlen(units, most)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

namespace {

std::optional<std::filesystem::path> ChooseTuningFile(HWND owner, bool saving,
                                                      std::string_view title,
                                                      std::string_view kind) {
  const std::wstring wideTitle = Wide(title);
  std::wstring filter = Wide(kind) + L" (*.tuning)";
  filter += L'\0';
  filter += L"*.tuning";
  filter += L'\0';
  std::wstring file(MAX_PATH * 4, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = wideTitle.c_str();
  dialog.lpstrDefExt = L"tuning";
  // The working folder is the game folder: the dialog must leave it.
  dialog.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  return std::filesystem::path(file.c_str());
}

}  // namespace

std::optional<std::filesystem::path> Win32Desktop::ChooseFileToSave(std::string_view title,
                                                                    std::string_view kind) {
  return ChooseTuningFile(owner_, true, title, kind);
}

std::optional<std::filesystem::path> Win32Desktop::ChooseFileToOpen(std::string_view title,
                                                                    std::string_view kind) {
  return ChooseTuningFile(owner_, false, title, kind);
}

std::optional<std::filesystem::path> Win32Desktop::ChooseAnotherGameFolder(
    window::WindowLanguage language) {
  return chooser_ ? chooser_(language) : std::nullopt;
}

void Win32Desktop::OpenWindowOn(const std::filesystem::path& folder,
                                window::WindowLanguage language) {
  // The same process opens it once this window's loop has ended: this window ends without
  // a close, its save made.
  next_ = window::NextWindow{folder, language};
  RequestQuit();
}

std::optional<window::NextWindow> Win32Desktop::TakeNextWindow() {
  std::optional<window::NextWindow> next = std::move(next_);
  next_.reset();
  return next;
}

}  // namespace rivalkit::win32
