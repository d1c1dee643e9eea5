#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameChooser.h"
#include "app/GameFinder.h"
#include "app/LastGameFolder.h"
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
#include "window/EscapedErrors.h"
#include "window/WindowTexts.h"

namespace {

using rivalkit::app::CommandLine;

// The options Qt itself takes out of the command line, so that the program's own are
// checked before Qt needs a display. Each may start with "-" or "--"; those with a value
// take the next argument or one after "=".
constexpr std::string_view kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                                    "platformtheme", "plugin",
                                                    "qmljsdebugger", "qwindowgeometry",
                                                    "qwindowicon",   "qwindowtitle",
                                                    "geometry",      "title",
                                                    "name",          "display",
                                                    "visual",        "ncols",
                                                    "session",       "style",
                                                    "stylesheet"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "cmap"};

// Where the player's prefixes are looked for.
rivalkit::app::SearchRoots SearchRoots() {
  const char* home = std::getenv("HOME");
  const char* prefix = std::getenv("WINEPREFIX");
  rivalkit::app::SearchRoots roots{home && *home ? home : ".", std::nullopt};
  if (prefix && *prefix) roots.winePrefix = std::filesystem::path(prefix);
  return roots;
}

std::filesystem::path SettingsFile() {
  const char* home = std::getenv("HOME");
  return rivalkit::app::SettingsFile(std::getenv("XDG_CONFIG_HOME"), home && *home ? home : ".");
}

// Whether Qt will find somewhere to show the window: a platform chosen by name that
// needs no server (offscreen, vnc, ...), or an X or Wayland display.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string_view chosen = platform ? platform : "";
  if (!chosen.empty() && !chosen.starts_with("xcb") && !chosen.starts_with("wayland")) {
    return true;
  }
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

CommandLine ParseWithoutQtOptions(int argc, char* argv[]) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--") {
      arguments.assign(argv + i, argv + argc);
      break;
    }
    std::string_view name = argument;
    if (name.starts_with("--")) {
      name.remove_prefix(2);
    } else if (name.starts_with("-")) {
      name.remove_prefix(1);
    } else {
      arguments.push_back(argument);
      continue;
    }
    const size_t equals = name.find('=');
    const std::string_view bare = name.substr(0, equals);
    if (std::find(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), bare) !=
        std::end(kQtOptionsWithValue)) {
      if (equals == std::string_view::npos) ++i;  // its value
      continue;
    }
    if (std::find(std::begin(kQtFlags), std::end(kQtFlags), name) != std::end(kQtFlags)) continue;
    arguments.push_back(argument);
  }
  return rivalkit::app::ParseCommandLine(arguments);
}

int Run(int argc, char* argv[]) {
  // Help, version and the errors of the command line need no display, so they come
  // before the application, and so does entering the game folder.
  const CommandLine commandLine = ParseWithoutQtOptions(argc, argv);
  if (commandLine.action == CommandLine::Action::Help) {
    std::fputs(rivalkit::app::HelpText().c_str(), stdout);
    return 0;
  }
  if (commandLine.action == CommandLine::Action::Version) {
    std::fputs(rivalkit::app::VersionText().c_str(), stdout);
    return 0;
  }
  if (commandLine.action == CommandLine::Action::Error) {
    std::fprintf(stderr, "rivalkit: %s\nTry 'rivalkit --help'.\n", commandLine.error.c_str());
    return 2;
  }
  // The tuning file is read where it was named, before the game folder is entered.
  std::string tuning;
  if (commandLine.action == CommandLine::Action::Apply) {
    std::string unreadable;
    const std::optional<std::string> read =
        rivalkit::app::ReadTuningFromTerminal(commandLine.tuningFile, unreadable);
    if (!read) {
      std::fprintf(stderr, "rivalkit: %s\n", unreadable.c_str());
      return 2;
    }
    tuning = *read;
  }
  // The game folder is resolved here, once: everything after works from that value and
  // never again from the working folder.
  std::string error;
  std::optional<std::filesystem::path> named;
  if (!commandLine.gameFolder.empty()) {
    named = rivalkit::app::OpenGameFolder(commandLine.gameFolder, error);
    if (!named) {
      std::fprintf(stderr, "rivalkit: %s\n", error.c_str());
      return 2;
    }
  }
  std::error_code unknown;
  const std::filesystem::path workingFolder = std::filesystem::current_path(unknown);
  const std::filesystem::path startedIn =
      named.value_or(rivalkit::app::OpenGameFolder(workingFolder, error).value_or(workingFolder));
  if (commandLine.action == CommandLine::Action::ListGames) {
    const std::vector<rivalkit::app::FoundGame> found = rivalkit::app::FindGames(SearchRoots());
    for (const rivalkit::app::FoundGame& game : found) {
      std::printf("%s\n", std::filesystem::absolute(game.folder).string().c_str());
    }
    if (found.empty()) {
      std::fprintf(stderr, "rivalkit: no game folder found; looked in %s\n",
                   rivalkit::app::SearchedPlaces().c_str());
      return 2;
    }
    return 0;
  }
  if (commandLine.action == CommandLine::Action::Export ||
      commandLine.action == CommandLine::Action::Apply ||
      commandLine.action == CommandLine::Action::Restore) {
    const char* purpose = commandLine.action == CommandLine::Action::Export  ? "export"
                          : commandLine.action == CommandLine::Action::Apply ? "apply the tuning to"
                                                                             : "restore";
    const std::optional<std::filesystem::path> folder =
        named ? named
              : rivalkit::app::FolderToRestore(
                    startedIn, rivalkit::app::LastGameFolder(SettingsFile()),
                    [] { return rivalkit::app::FindGames(SearchRoots()); }, error, purpose);
    if (!folder) {
      std::fprintf(stderr, "rivalkit: %s\n", error.c_str());
      return 2;
    }
    // Named as given, or in full when it is not the folder the program was started in.
    const std::string given = *folder == startedIn ? commandLine.gameFolder : folder->string();
    if (commandLine.action == CommandLine::Action::Restore) {
      const rivalkit::app::RestoreReport report =
          rivalkit::app::RestoreFromTerminal(*folder, given);
      if (report.status == 0) {
        std::printf("%s\n", report.text.c_str());
      } else {
        std::fprintf(stderr, "rivalkit: %s\n", report.text.c_str());
      }
      return report.status;
    }
    const rivalkit::app::TerminalReport report =
        commandLine.action == CommandLine::Action::Export
            ? rivalkit::app::ExportFromTerminal(*folder, given)
            : rivalkit::app::ApplyFromTerminal(tuning, *folder, given);
    std::fputs(report.out.c_str(), stdout);
    if (!report.err.empty()) {
      // Each line of the report names the program.
      size_t start = 0;
      while (start < report.err.size()) {
        const size_t end = report.err.find('\n', start);
        std::fprintf(stderr, "rivalkit: %s\n", report.err.substr(start, end - start).c_str());
        start = end == std::string::npos ? report.err.size() : end + 1;
      }
    }
    return report.status;
  }

  if (!HasDisplay()) {
    if (named && !rivalkit::HoldsGameFiles(*named)) {
      std::fprintf(stderr,
                   "rivalkit: '%s' is no game folder: it lacks AI/AIRacers.ini or "
                   "AI/racetune.ini\n",
                   commandLine.gameFolder.c_str());
    } else {
      std::fprintf(stderr,
                   "rivalkit: the window needs a display, and none is set (DISPLAY, "
                   "WAYLAND_DISPLAY)\n");
    }
    return 2;
  }

  rivalkit::ui::BeforeTheApplication();
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  rivalkit::ui::InstallToolkitTranslations();
  rivalkit::ui::AfterTheApplication();
  QApplication::setApplicationName(rivalkit::ui::FromCp1252(rivalkit::window::kApplicationTitle));
  // Links the window to its menu entry in docks and task bars (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Rivalkit"));

  // Outside a game folder: the last one used, the one found, or the player's choice.
  // Giving up ends the program quietly.
  const std::filesystem::path settings = SettingsFile();
  const std::optional<std::filesystem::path> lastFolder = rivalkit::app::LastGameFolder(settings);
  const rivalkit::app::StartDialogs dialogs{
      rivalkit::app::ChooseFoundGame,
      [&lastFolder] {
        return rivalkit::app::ChooseGameFolderDialog(
            lastFolder.value_or(std::filesystem::path(QDir::homePath().toStdString())));
      },
      [](const std::string& text) {
        return QMessageBox::question(
                   nullptr, rivalkit::ui::FromCp1252(rivalkit::window::kStartErrorCaption),
                   rivalkit::ui::FromCp1252(text), QMessageBox::Retry | QMessageBox::Cancel,
                   QMessageBox::Retry) == QMessageBox::Retry;
      },
      [](const std::string& text) {
        QMessageBox::information(nullptr,
                                 rivalkit::ui::FromCp1252(rivalkit::window::kApplicationTitle),
                                 rivalkit::ui::FromCp1252(text));
      },
      [](const std::filesystem::path& folder) { return rivalkit::app::FindGamesBelow(folder); }};
  std::optional<std::filesystem::path> gameFolder = startedIn;
  if (named && !rivalkit::HoldsGameFiles(*named)) {
    gameFolder = rivalkit::app::ChooseInsteadOf(*named, commandLine.gameFolder, dialogs);
  } else if (!named && rivalkit::app::HoldsPartOfTheGame(startedIn)) {
    // Part of the game here: named with what it lacks, never left for another folder.
    gameFolder = rivalkit::app::ChooseInsteadOf(startedIn, startedIn.string(), dialogs);
  } else if (rivalkit::app::AsksForGameFolder(commandLine, startedIn)) {
    gameFolder = rivalkit::app::ChooseStartFolder(
        lastFolder, [] { return rivalkit::app::FindGames(SearchRoots()); }, dialogs);
  }
  if (!gameFolder) return 0;
  rivalkit::app::RememberGameFolder(settings, *gameFolder);

  rivalkit::ui::QtDesktop desktop;
  // "Open another game folder": the games found, with another folder in the dialog.
  desktop.SetGameFolderChooser([&dialogs]() -> std::optional<std::filesystem::path> {
    const std::vector<rivalkit::app::FoundGame> found = rivalkit::app::FindGames(SearchRoots());
    if (found.empty()) return rivalkit::app::ChooseGameFolder(dialogs);
    const rivalkit::app::GameChoice choice = dialogs.chooseFound(found);
    switch (choice.kind) {
      case rivalkit::app::GameChoice::Kind::Game: {
        std::string unopened;
        return rivalkit::app::OpenGameFolder(choice.folder, unopened);
      }
      case rivalkit::app::GameChoice::Kind::AnotherFolder:
        return rivalkit::app::ChooseGameFolder(dialogs);
      case rivalkit::app::GameChoice::Kind::Cancel:
        break;
    }
    return std::nullopt;
  });
  rivalkit::ui::MainWindow frmMain(desktop, *gameFolder);
  desktop.SetOwner(&frmMain);
  frmMain.Behaviour().SetInstalledLanguageFile(rivalkit::app::InstalledLanguageFile(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  QApplication::setWindowIcon(frmMain.windowIcon());
  frmMain.Create();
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
#ifdef RIVALKIT_TEST_DRIVEN
  if (quitsAfterPaint) rivalkit::ui::EndAfterFirstPaint(code);
#endif
  return code;
}

}  // namespace

int main(int argc, char* argv[]) {
  // What escapes is told in words, never as a bare exception's name or an abort.
  try {
    return Run(argc, argv);
  } catch (...) {
    std::fprintf(stderr, "rivalkit: %s\n",
                 rivalkit::window::EscapedErrorText(std::current_exception(),
                                                    rivalkit::window::WindowLanguage::English)
                     .c_str());
    return 1;
  }
}
