// The floor for the program's start-up: a bare Qt Widgets window of the program's size,
// ending after its first paint just as the program does with RIVALKIT_QUIT_AFTER_PAINT.
// With --text it shows one line of text, so it also pays for the fonts, which any window
// with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "ui/QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  // The program's client area at 96 dpi.
  window.setFixedSize(550, 388);
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    (new QLabel(QStringLiteral("Rivalkit"), &window))->move(16, 16);
  }
  rivalkit::ui::QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  rivalkit::ui::EndAfterFirstPaint(QApplication::exec());
}
