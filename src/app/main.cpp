#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Launch.h"
#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/QtDesktop.h"
#include "ui/QuitAfterFirstPaint.h"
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

}  // namespace

int main(int argc, char* argv[]) {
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
  std::string error;
  if (!commandLine.gameFolder.empty() &&
      !rivalkit::app::EnterGameFolder(commandLine.gameFolder, error)) {
    std::fprintf(stderr, "rivalkit: %s\n", error.c_str());
    return 2;
  }
  if (commandLine.action == CommandLine::Action::Restore) {
    const rivalkit::app::RestoreReport report =
        rivalkit::app::RestoreFromTerminal(commandLine.gameFolder);
    if (report.status == 0) {
      std::printf("%s\n", report.text.c_str());
    } else {
      std::fprintf(stderr, "rivalkit: %s\n", report.text.c_str());
    }
    return report.status;
  }

  // The window scales itself to the font's density as the classic one does; Qt scales
  // only by whole factors on top of that, so 120 and 144 dpi keep their own layouts.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  // The message boxes look like the window.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setApplicationName(rivalkit::ui::FromCp1252(rivalkit::window::kApplicationTitle));
  // Links the window to its menu entry in docks and task bars (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Rivalkit"));

  if (rivalkit::app::AsksForGameFolder(commandLine)) {
    rivalkit::app::ChooseGameFolder(
        []() -> std::optional<std::filesystem::path> {
          const QString folder = QFileDialog::getExistingDirectory(
              nullptr,
              rivalkit::ui::FromCp1252(
                  "Spielordner von NfS HP2 w\xE4hlen / Choose the NfS HP2 game folder"),
              QDir::homePath());
          if (folder.isEmpty()) return std::nullopt;
          return std::filesystem::path(QFile::encodeName(folder).toStdString());
        },
        [](const std::string& text) {
          return QMessageBox::question(
                     nullptr, rivalkit::ui::FromCp1252(rivalkit::window::kStartErrorCaption),
                     rivalkit::ui::FromCp1252(text), QMessageBox::Retry | QMessageBox::Cancel,
                     QMessageBox::Retry) == QMessageBox::Retry;
        });
  }

  rivalkit::ui::QtDesktop desktop;
  rivalkit::ui::MainWindow frmMain(desktop);
  frmMain.Behaviour().SetInstalledLanguageFile(rivalkit::app::InstalledLanguageFile(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  QApplication::setWindowIcon(frmMain.windowIcon());
  frmMain.Create();
  rivalkit::ui::QuitAfterFirstPaint quitAfterPaint;
  if (qEnvironmentVariableIsSet("RIVALKIT_QUIT_AFTER_PAINT"))
    frmMain.installEventFilter(&quitAfterPaint);
  frmMain.show();
  return desktop.Exec();
}
