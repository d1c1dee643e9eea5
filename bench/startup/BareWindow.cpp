// The floor for the program's start-up: a bare Qt Widgets window of the program's size,
// ending after its first paint just as the program does with RIVALKIT_QUIT_AFTER_PAINT.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  // The program's client area at 96 dpi.
  window.setFixedSize(550, 388);
  window.setWindowTitle(QStringLiteral("Bare window"));
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
