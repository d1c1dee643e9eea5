#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/QtDesktop.h"
#include "ui/QuitAfterFirstPaint.h"
#include "window/Launch.h"
#include "window/WindowTexts.h"

namespace {

using rivalkit::window::CommandLine;

CommandLine Parse(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return rivalkit::window::ParseCommandLine(arguments);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help and version need no display, so they come before the application.
  {
    const CommandLine early = Parse(argc, argv);
    if (early.action == CommandLine::Action::Help) {
      std::fputs(rivalkit::window::HelpText().c_str(), stdout);
      return 0;
    }
    if (early.action == CommandLine::Action::Version) {
      std::fputs(rivalkit::window::VersionText().c_str(), stdout);
      return 0;
    }
  }

  // The window scales itself to the font's density as the classic one does; Qt scales
  // only by whole factors on top of that, so 120 and 144 dpi keep their own layouts.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  const CommandLine commandLine = Parse(argc, argv);
  if (commandLine.action == CommandLine::Action::Error) {
    std::fprintf(stderr, "rivalkit: %s\nTry 'rivalkit --help'.\n", commandLine.error.c_str());
    return 2;
  }
  // The message boxes look like the window.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setApplicationName(rivalkit::ui::FromCp1252(rivalkit::window::kApplicationTitle));

  std::string error;
  if (!commandLine.gameFolder.empty() &&
      !rivalkit::window::EnterGameFolder(commandLine.gameFolder, error)) {
    std::fprintf(stderr, "rivalkit: %s\n", error.c_str());
    return 2;
  }
  if (rivalkit::window::AsksForGameFolder(commandLine)) {
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr,
        rivalkit::ui::FromCp1252(
            "Spielordner von NfS HP2 w\xE4hlen / Choose the NfS HP2 game folder"),
        QDir::homePath());
    // Cancelled, or a folder that cannot be entered: the window's own check shows its box
    // and ends the program.
    if (!folder.isEmpty()) {
      rivalkit::window::EnterGameFolder(QFile::encodeName(folder).toStdString(), error);
    }
  }

  rivalkit::ui::QtDesktop desktop;
  rivalkit::ui::MainWindow frmMain(desktop);
  frmMain.Behaviour().SetInstalledLanguageFile(rivalkit::window::InstalledLanguageFile(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  QApplication::setWindowIcon(frmMain.windowIcon());
  rivalkit::ui::QuitAfterFirstPaint quitAfterPaint;
  if (qEnvironmentVariableIsSet("RIVALKIT_QUIT_AFTER_PAINT"))
    frmMain.installEventFilter(&quitAfterPaint);
  frmMain.show();
  // A quit request made while the window was created ends the program here, before the
  // loop, when a box shown after it already used it up; the window is never closed,
  // so nothing is saved.
  if (desktop.QuitRequested()) return 0;
  return QApplication::exec();
}
