#pragma once

#include <windows.h>

#include <memory>

#include "win32/ApplicationWindow.h"
#include "win32/Win32Desktop.h"
#include "window/Start.h"

namespace rivalkit::win32 {

// Rivalkit.exe's side of the start: it answers in boxes, looks for the game where Windows
// keeps track of it, keeps the last folder in %APPDATA%\Rivalkit, and shows its own
// window; its command line is read as the Linux program reads its own.
class ExeStart : public window::StartSystem {
 public:
  explicit ExeStart(HINSTANCE instance) : instance_(instance) {}

  int Tell(const window::CommandLine& commandLine) override;
  std::filesystem::path PathOf(const std::string& given) const override;
  int RefuseFolder(const std::string& given, const std::string& why) override;
  std::filesystem::path StartedIn(bool forRestore) override;
  std::filesystem::path SettingsFile() override;
  std::vector<window::FoundGame> FindGames() override;
  std::vector<window::FoundGame> FindGamesBelow(const std::filesystem::path& folder) override;
  int RunCommand(const window::CommandLine& commandLine, const Command& command) override;
  bool CanShowWindow(const window::CommandLine&, const std::optional<std::filesystem::path>&,
                     int&) override {
    return true;
  }
  window::StartDialogs DialogsIn(window::WindowLanguage language,
                                 const std::filesystem::path& marked) override;
  void SetGameFolderChooser(window::GameFolderChooser chooser) override {
    desktop_.SetGameFolderChooser(std::move(chooser));
  }
  int RunWindow(const window::NextWindow& shown) override;
  std::optional<window::NextWindow> TakeNextWindow() override;

 private:
  HINSTANCE instance_;
  Win32Desktop desktop_;
  std::unique_ptr<ApplicationWindow> application_;
};

// The command line as the Linux program reads it, each argument in UTF-8.
window::CommandLine ReadCommandLine();

}  // namespace rivalkit::win32
