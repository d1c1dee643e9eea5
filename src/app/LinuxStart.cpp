#include "app/LinuxStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <system_error>

#include "app/GameChooser.h"
#include "app/GameFinder.h"
#include "app/Launch.h"
#include "app/TerminalCommands.h"
#include "tuning/GameFiles.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/ToolkitTranslations.h"
#include "window/LastGameFolder.h"
#include "window/texts/WindowTexts.h"
#ifdef RIVALKIT_TEST_DRIVEN
#include "ui/QuitAfterFirstPaint.h"
#endif

namespace rivalkit::app {

namespace fs = std::filesystem;
using window::CommandLine;

int LinuxStart::Tell(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      return Print({0, window::HelpText(window::Program::Linux), {}});
    case CommandLine::Action::Version:
      return Print({0, window::VersionText(), {}});
    default:
      return PrintError(commandLine.error + "\nTry 'rivalkit --help'.");
  }
}

int LinuxStart::RefuseFolder(const std::string& given, const std::string& why) {
  return PrintError("cannot open the game folder '" + given + "': " + why);
}

fs::path LinuxStart::StartedIn(bool) {
  std::error_code unknown;
  const fs::path workingFolder = fs::current_path(unknown);
  std::string ignored;
  return window::OpenGameFolder(workingFolder, ignored).value_or(workingFolder);
}

fs::path LinuxStart::SettingsFile() {
  return SettingsFileOfThePlayer();
}

std::vector<window::FoundGame> LinuxStart::FindGames() {
  return app::FindGames(SearchRootsOfThePlayer());
}

std::vector<window::FoundGame> LinuxStart::FindGamesBelow(const fs::path& folder) {
  return app::FindGamesBelow(folder);
}

int LinuxStart::RunCommand(const CommandLine& commandLine, const Command& command) {
  // The tuning file is read where it was named.
  std::string tuning;
  if (commandLine.action == CommandLine::Action::Apply) {
    std::string error;
    const std::optional<std::string> read = ReadTuningFromTerminal(commandLine.tuningFile, error);
    if (!read) return PrintError(error);
    tuning = *read;
  }
  return Print(RunTerminalCommand(
      commandLine,
      {command.named, command.startedIn, command.lastFolder, [this] { return FindGames(); },
       SearchedPlaces(), [this](const fs::path& folder) { return FindGamesBelow(folder); }},
      tuning));
}

bool LinuxStart::CanShowWindow(const CommandLine& commandLine, const std::optional<fs::path>& named,
                               int& refused) {
  if (!HasDisplay()) {
    refused = named && !HoldsGameFiles(*named)
                  ? PrintError("'" + commandLine.gameFolder +
                               "' is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini")
                  : PrintError(
                        "the window needs a display, and none is set (DISPLAY, "
                        "WAYLAND_DISPLAY)");
    return false;
  }
  ui::BeforeTheApplication();
  application_ = std::make_unique<QApplication>(argc_, argv_);  // takes Qt's own options
  ui::InstallToolkitTranslations();
  ui::AfterTheApplication();
  QApplication::setApplicationName(ui::FromCp1252(window::kApplicationTitle));
  // Links the window to its menu entry in docks and task bars (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Rivalkit"));
  desktop_ = std::make_unique<ui::QtDesktop>();
  return true;
}

window::StartDialogs LinuxStart::DialogsIn(window::WindowLanguage language,
                                           const fs::path& marked) {
  const fs::path settings = SettingsFile();
  const std::optional<fs::path> last = window::LastGameFolder(settings);
  const fs::path startAt = last.value_or(fs::path(QDir::homePath().toStdString()));
  return window::StartDialogs{
      [language, marked](const std::vector<FoundGame>& found) {
        return ChooseFoundGame(found, language, marked);
      },
      [language, startAt] { return ChooseGameFolderDialog(startAt, language); },
      [language](const std::string& text) {
        return ui::AskRetryOrCancel(text, window::kStartErrorCaption, language);
      },
      [](const std::string& text) {
        QMessageBox::information(nullptr, ui::FromCp1252(window::kApplicationTitle),
                                 ui::FromCp1252(text));
      },
      [this](const fs::path& folder) { return FindGamesBelow(folder); },
      language};
}

void LinuxStart::SetGameFolderChooser(window::GameFolderChooser chooser) {
  desktop_->SetGameFolderChooser(std::move(chooser));
}

int LinuxStart::RunWindow(const window::NextWindow& shown) {
  ui::MainWindow frmMain(*desktop_, shown.folder);
  desktop_->SetOwner(&frmMain);
  frmMain.Behaviour().SetInstalledLanguageFile(InstalledLanguageFile(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  QApplication::setWindowIcon(frmMain.windowIcon());
  frmMain.Create();
  // Opened from a window in English, or asked so: as after a click on the English flag.
  if (shown.language == window::WindowLanguage::English) {
    frmMain.Behaviour().SpeedButton1Click(window::Control::SpeedButton2);
  }
#ifdef RIVALKIT_TEST_DRIVEN
  // Only in the test build, which is never shipped: the start-up benchmark ends it after
  // its first paint, and the kill test of a real close has it close itself once shown.
  ui::QuitAfterFirstPaint quitAfterPaint;
  const bool quitsAfterPaint = qEnvironmentVariableIsSet("RIVALKIT_QUIT_AFTER_PAINT");
  if (quitsAfterPaint) frmMain.installEventFilter(&quitAfterPaint);
  ui::CloseAfterFirstPaint closeAfterPaint;
  if (qEnvironmentVariableIsSet("RIVALKIT_CLOSE_AFTER_PAINT")) {
    frmMain.installEventFilter(&closeAfterPaint);
  }
#endif
  frmMain.show();
  const int code = desktop_->Exec();
  desktop_->SetOwner(nullptr);
#ifdef RIVALKIT_TEST_DRIVEN
  if (quitsAfterPaint) ui::EndAfterFirstPaint(code);
#endif
  return code;
}

std::optional<window::NextWindow> LinuxStart::TakeNextWindow() {
  return desktop_->TakeNextWindow();
}

}  // namespace rivalkit::app
