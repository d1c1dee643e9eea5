#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "window/Desktop.h"

namespace rivalkit::ui {

// The desktop as Qt Widgets offers it: modal message boxes owned by the window, in its
// classic look, the end of the event loop and the desktop's default handler for links.
class QtDesktop : public window::Desktop {
 public:
  // The window the boxes belong to, told as soon as it is made, so that the boxes of
  // its creation are its own too.
  void SetOwner(QWidget* owner) { owner_ = owner; }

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

  // How another game folder is chosen: the program's own finder and dialogs.
  void SetGameFolderChooser(window::GameFolderChooser chooser) { chooser_ = std::move(chooser); }

  // Runs the event loop until a quit request. A request made before, while the window
  // was created, stands until the loop would start, so the loop then ends at once.
  int Exec();

  // The window "Open another game folder…" asked for, once the loop has ended; the quit
  // request it made is then spent, for the next window's loop.
  std::optional<window::NextWindow> TakeNextWindow();

 private:
  QPointer<QWidget> owner_;
  bool quitRequested_ = false;
  window::GameFolderChooser chooser_;
  std::optional<window::NextWindow> next_;
};

// A question before the window is there, with the buttons Retry and Cancel (Retry the
// default) named in the language. True for Retry.
bool AskRetryOrCancel(std::string_view text, std::string_view caption,
                      window::WindowLanguage language);

}  // namespace rivalkit::ui
