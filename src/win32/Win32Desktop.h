#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>

#include "window/Desktop.h"

namespace rivalkit::win32 {

// How the clipboard is opened: at first the system's OpenClipboard; a test program gives
// one that fails as Windows' does while another program holds the clipboard.
using ClipboardOpener = std::function<bool(HWND owner)>;
void SetClipboardOpener(ClipboardOpener opener);

// The desktop as Windows offers it: message boxes owned by the window, the quit
// message and the shell.
class Win32Desktop : public window::Desktop {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }

  void ShowMessage(std::string_view text, std::string_view caption) override;
  void ShowError(std::string_view text, std::string_view caption) override;
  bool AskYesNo(std::string_view text, std::string_view caption,
                window::WindowLanguage language) override;
  void RequestQuit() override;
  void OpenLink(std::string_view target) override;
  bool OpenFolder(const std::filesystem::path& folder) override;
  bool CopyText(std::string_view utf8) override;
  std::optional<std::string> PastedText() override;
  std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title,
                                                        std::string_view kind) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title,
                                                        std::string_view kind) override;
  std::optional<std::filesystem::path> ChooseAnotherGameFolder(
      window::WindowLanguage language) override;
  void OpenWindowOn(const std::filesystem::path& folder, window::WindowLanguage language) override;

  // How another game folder is chosen: the start's finder and dialogs.
  void SetGameFolderChooser(window::GameFolderChooser chooser) { chooser_ = std::move(chooser); }
  // The window "Open another game folder…" asked for, once the message loop has ended.
  std::optional<window::NextWindow> TakeNextWindow();

 private:
  HWND owner_ = nullptr;
  window::GameFolderChooser chooser_;
  std::optional<window::NextWindow> next_;
};

}  // namespace rivalkit::win32
