#include "win32/Win32Desktop.h"

#include <shellapi.h>

#include "win32/WideText.h"

namespace rivalkit::win32 {

void Win32Desktop::ShowMessage(std::string_view text, std::string_view caption) {
  MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

void Win32Desktop::ShowError(std::string_view text, std::string_view caption) {
  MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONERROR);
}

bool Win32Desktop::AskYesNo(std::string_view text, std::string_view caption) {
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

void Win32Desktop::OpenFolder(const std::filesystem::path& folder) {
  // Explorer on the folder; a failure is silent.
  ShellExecuteW(nullptr, L"explore", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace rivalkit::win32
