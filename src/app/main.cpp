#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameChooser.h"
#include "app/GameFinder.h"
#include "window/LastGameFolder.h"
#include "app/Launch.h"
#include "tuning/GameFiles.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/QtDesktop.h"
#ifdef RIVALKIT_TEST_DRIVEN
#include "ui/QuitAfterFirstPaint.h"
#endif
#include "ui/ToolkitTranslations.h"
#include "window/CommandLine.h"
#include "window/EscapedErrors.h"
#include "window/StartFolder.h"
#include "window/WindowTexts.h"

namespace {

namespace app = rivalkit::app;
namespace window = rivalkit::window;
using window::CommandLine;

// One window on shown's folder in shown's language, until it ends; its status.
int RunWindow(rivalkit::ui::QtDesktop& desktop, const window::NextWindow& shown) {
  rivalkit::ui::MainWindow frmMain(desktop, shown.folder);
  desktop.SetOwner(&frmMain);
  frmMain.Behaviour().SetInstalledLanguageFile(app::InstalledLanguageFile(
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
  rivalkit::ui::QuitAfterFirstPaint quitAfterPaint;
  const bool quitsAfterPaint = qEnvironmentVariableIsSet("RIVALKIT_QUIT_AFTER_PAINT");
  if (quitsAfterPaint) frmMain.installEventFilter(&quitAfterPaint);
  rivalkit::ui::CloseAfterFirstPaint closeAfterPaint;
  if (qEnvironmentVariableIsSet("RIVALKIT_CLOSE_AFTER_PAINT"))
    frmMain.installEventFilter(&closeAfterPaint);
#endif
  frmMain.show();
  const int code = desktop.Exec();
  desktop.SetOwner(nullptr);
#ifdef RIVALKIT_TEST_DRIVEN
  if (quitsAfterPaint) rivalkit::ui::EndAfterFirstPaint(code);
#endif
  return code;
}

int Run(int argc, char* argv[]) {
  // Help, version and the errors of the command line need no display, so they come
  // before the application, and so does entering the game folder.
  const CommandLine commandLine = app::ParseProgramArguments(argc, argv);
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      return app::Print({0, window::HelpText(window::Program::Linux), {}});
    case CommandLine::Action::Version:
      return app::Print({0, window::VersionText(), {}});
    case CommandLine::Action::Error:
      return app::PrintError(commandLine.error + "\nTry 'rivalkit --help'.");
    default:
      break;
  }
  // The tuning file is read where it was named, before the game folder is entered.
  std::string tuning;
  std::string error;
  if (commandLine.action == CommandLine::Action::Apply) {
    const std::optional<std::string> read =
        app::ReadTuningFromTerminal(commandLine.tuningFile, error);
    if (!read) return app::PrintError(error);
    tuning = *read;
  }
  // The game folder is resolved here, once: everything after works from that value and
  // never again from the working folder.
  std::optional<std::filesystem::path> named;
  if (!commandLine.gameFolder.empty()) {
    named = window::OpenGameFolder(commandLine.gameFolder, error);
    if (!named) return app::PrintError(error);
  }
  std::error_code unknown;
  const std::filesystem::path workingFolder = std::filesystem::current_path(unknown);
  const std::filesystem::path startedIn =
      named.value_or(window::OpenGameFolder(workingFolder, error).value_or(workingFolder));
  const std::filesystem::path settings = app::SettingsFileOfThePlayer();
  const auto findGames = [] { return app::FindGames(app::SearchRootsOfThePlayer()); };
  if (commandLine.action != CommandLine::Action::Run) {
    return app::Print(app::RunTerminalCommand(
        commandLine,
        {named, startedIn, window::LastGameFolder(settings), findGames, app::SearchedPlaces(),
         [](const std::filesystem::path& folder) { return app::FindGamesBelow(folder); }},
        tuning));
  }
  if (!app::HasDisplay()) {
    if (named && !rivalkit::HoldsGameFiles(*named)) {
      return app::PrintError("'" + commandLine.gameFolder +
                             "' is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini");
    }
    return app::PrintError(
        "the window needs a display, and none is set (DISPLAY, WAYLAND_DISPLAY)");
  }

  rivalkit::ui::BeforeTheApplication();
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  rivalkit::ui::InstallToolkitTranslations();
  rivalkit::ui::AfterTheApplication();
  QApplication::setApplicationName(rivalkit::ui::FromCp1252(window::kApplicationTitle));
  // Links the window to its menu entry in docks and task bars (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Rivalkit"));

  // Outside a game folder: the last one used, the one found, or the player's choice.
  // Giving up ends the program quietly.
  const std::optional<std::filesystem::path> lastFolder = window::LastGameFolder(settings);
  // The start's dialogs in a language, marking the game open now in the list.
  const auto dialogsIn = [&lastFolder](window::WindowLanguage language,
                                       const std::filesystem::path& openNow) {
    return window::StartDialogs{
        [language, openNow](const std::vector<app::FoundGame>& found) {
          return app::ChooseFoundGame(found, language, openNow);
        },
        [&lastFolder, language] {
          return app::ChooseGameFolderDialog(
              lastFolder.value_or(std::filesystem::path(QDir::homePath().toStdString())),
              language);
        },
        [language](const std::string& text) {
          return rivalkit::ui::AskRetryOrCancel(text, window::kStartErrorCaption, language);
        },
        [](const std::string& text) {
          QMessageBox::information(nullptr, rivalkit::ui::FromCp1252(window::kApplicationTitle),
                                   rivalkit::ui::FromCp1252(text));
        },
        [](const std::filesystem::path& folder) { return app::FindGamesBelow(folder); },
        language};
  };
  const window::WindowLanguage startLanguage =
      commandLine.english ? window::WindowLanguage::English : window::kStartLanguage;
  const window::StartDialogs dialogs = dialogsIn(startLanguage, {});
  std::optional<std::filesystem::path> gameFolder = startedIn;
  if (named && !rivalkit::HoldsGameFiles(*named)) {
    gameFolder = window::ChooseGameBelow(*named, commandLine.gameFolder, dialogs);
  } else if (!named && window::HoldsPartOfTheGame(startedIn)) {
    // Part of the game here: named with what it lacks, never left for another folder.
    gameFolder = window::ChooseInsteadOf(startedIn, startedIn.string(), dialogs);
  } else if (window::AsksForGameFolder(commandLine, startedIn)) {
    gameFolder = window::ChooseStartFolder(lastFolder, findGames, dialogs);
  }
  if (!gameFolder) return 0;
  window::RememberGameFolder(settings, *gameFolder);

  rivalkit::ui::QtDesktop desktop;
  // The window open now; "Open another game folder" makes it another, in this process.
  window::NextWindow shown{*gameFolder, startLanguage};
  // "Open another game folder": the games found, with another folder in the dialog.
  desktop.SetGameFolderChooser([&dialogsIn, &findGames, &shown](window::WindowLanguage language) {
    return window::ChooseAnotherGameFolder(findGames, dialogsIn(language, shown.folder));
  });
  for (;;) {
    const int code = RunWindow(desktop, shown);
    std::optional<window::NextWindow> next = desktop.TakeNextWindow();
    if (!next) return code;
    shown = std::move(*next);
    window::RememberGameFolder(settings, shown.folder);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // What escapes is told in words, never as a bare exception's name or an abort.
  try {
    return Run(argc, argv);
  } catch (...) {
    std::fprintf(stderr, "rivalkit: %s\n",
                 window::EscapedErrorText(std::current_exception(), window::WindowLanguage::English)
                     .c_str());
    return 1;
  }
}
