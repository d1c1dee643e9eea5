#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "window/WindowLanguage.h"

namespace rivalkit::window {

// How "Open another game folder…" chooses the next folder, in the window's language.
using GameFolderChooser = std::function<std::optional<std::filesystem::path>(WindowLanguage)>;

// What the window asks of the desktop besides its own controls: modal boxes, the end
// of the event loop and the shell. Texts are Windows-1252 bytes.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A modal box with one OK button and no icon.
  virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
  // A modal box with the error icon and one OK button.
  virtual void ShowError(std::string_view text, std::string_view caption) = 0;
  // A modal box with the warning icon and the buttons Yes and No, No the default, the
  // buttons named in the box's language. True for Yes.
  virtual bool AskYesNo(std::string_view text, std::string_view caption,
                        WindowLanguage language) = 0;

  // Asks the event loop to end. The caller goes on; the loop then ends without a close
  // event, so nothing is saved.
  virtual void RequestQuit() = 0;

  // Hands a "mailto:" link or a web address to the desktop; a failure is silent.
  virtual void OpenLink(std::string_view target) = 0;
  // Shows a folder in the desktop's file manager; false when the desktop could not.
  virtual bool OpenFolder(const std::filesystem::path& folder) = 0;

  // The clipboard's text, as UTF-8: put there (false when another program held the
  // clipboard all along), and what is there (nothing when it holds no text).
  virtual bool CopyText(std::string_view utf8) = 0;
  virtual std::optional<std::string> PastedText() = 0;
  // The file dialogs for a tuning, titled and with the kind of file named
  // (Windows-1252), its files ending in ".tuning"; nothing when the player cancels.
  virtual std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title,
                                                                std::string_view kind) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title,
                                                                std::string_view kind) = 0;

  // Another game folder: chosen among the games found or in the folder dialog (nothing
  // when the player gives up), and the window opened on it once this one is done. A
  // front-end without the command has neither.
  // Both in the window's language, which the new window keeps.
  virtual std::optional<std::filesystem::path> ChooseAnotherGameFolder(WindowLanguage) {
    return std::nullopt;
  }
  virtual void OpenWindowOn(const std::filesystem::path&, WindowLanguage) {}
};

// The window a front-end opens next in the same process, once the one shown has ended.
struct NextWindow {
  std::filesystem::path folder;
  WindowLanguage language = kStartLanguage;
};

}  // namespace rivalkit::window
