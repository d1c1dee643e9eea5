// The floor for the program's start-up: a bare Qt Widgets window of the program's size,
// ending after its first paint just as the program does with RIVALKIT_QUIT_AFTER_PAINT.
#include <QApplication>
#include <QWidget>

#include "ui/QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  // The program's client area at 96 dpi.
  window.setFixedSize(550, 388);
  window.setWindowTitle(QStringLiteral("Bare window"));
  rivalkit::ui::QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
