#pragma once

#include <QApplication>
#include <memory>

#include "ui/QtDesktop.h"
#include "window/Start.h"

namespace rivalkit::app {

// The Linux program's side of the start: it prints in a terminal, looks for the game in
// the players' Wine and Proton prefixes, keeps the last folder in ~/.config, and shows Qt's
// dialogs and window, making the application only once a window is to be shown.
class LinuxStart : public window::StartSystem {
 public:
  LinuxStart(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  int Tell(const window::CommandLine& commandLine) override;
  std::filesystem::path PathOf(const std::string& given) const override { return given; }
  int RefuseFolder(const std::string& given, const std::string& why) override;
  std::filesystem::path StartedIn(bool forRestore) override;
  std::filesystem::path SettingsFile() override;
  std::vector<window::FoundGame> FindGames() override;
  std::vector<window::FoundGame> FindGamesBelow(const std::filesystem::path& folder) override;
  int RunCommand(const window::CommandLine& commandLine, const Command& command) override;
  bool CanShowWindow(const window::CommandLine& commandLine,
                     const std::optional<std::filesystem::path>& named, int& refused) override;
  window::StartDialogs DialogsIn(window::WindowLanguage language,
                                 const std::filesystem::path& marked) override;
  void SetGameFolderChooser(window::GameFolderChooser chooser) override;
  int RunWindow(const window::NextWindow& shown) override;
  std::optional<window::NextWindow> TakeNextWindow() override;

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<ui::QtDesktop> desktop_;
};

}  // namespace rivalkit::app
