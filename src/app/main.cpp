#include <QApplication>
#include <QStyleFactory>

#include "ui/MainWin.h"
#include "platform/qt/QtDesktop.h"
#include "ui/WindowTexts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The message boxes look like the window.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  const QString title = QString::fromLatin1(rivalkit::ui::kApplicationTitle);
  QApplication::setApplicationName(title);

  rivalkit::qt::QtDesktop desktop(title);
  rivalkit::ui::TfrmMain frmMain(desktop);
  QApplication::setWindowIcon(frmMain.windowIcon());
  frmMain.show();
  // A quit request made while the window was created ends the program here, before the
  // loop, when a box shown after it already used it up; the window is never closed,
  // so nothing is saved.
  if (desktop.QuitRequested()) return 0;
  return QApplication::exec();
}
