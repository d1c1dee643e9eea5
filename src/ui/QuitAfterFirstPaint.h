#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace rivalkit::ui {

// For measuring the start-up: installed on a window, ends the event loop as soon as the
// window has been painted once, without a close, so nothing is saved. The program and
// the bare window it is measured against share it.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
      watched->removeEventFilter(this);
    }
    return false;
  }
};

// Ends the process once the loop a QuitAfterFirstPaint ended has returned, without taking
// the window and the toolkit down: the start-up benchmark times the start, not what a
// close costs (with a screen reader's bus that is mostly the toolkit leaving it).
[[noreturn]] inline void EndAfterFirstPaint(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

// For the kill test of a real close: installed on the window, closes it as the player
// would as soon as it has been painted once, so that it saves.
class CloseAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* window = static_cast<QWidget*>(watched);
      QTimer::singleShot(0, window, [window] { window->close(); });
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace rivalkit::ui
