#include <QApplication>
#include <QStyleFactory>

#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/QtDesktop.h"
#include "window/WindowTexts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The message boxes look like the window.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setApplicationName(rivalkit::ui::FromCp1252(rivalkit::window::kApplicationTitle));

  rivalkit::ui::QtDesktop desktop;
  rivalkit::ui::MainWindow frmMain(desktop);
  QApplication::setWindowIcon(frmMain.windowIcon());
  frmMain.show();
  // A quit request made while the window was created ends the program here, before the
  // loop, when a box shown after it already used it up; the window is never closed,
  // so nothing is saved.
  if (desktop.QuitRequested()) return 0;
  return QApplication::exec();
}
