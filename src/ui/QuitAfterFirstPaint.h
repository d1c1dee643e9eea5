#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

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

}  // namespace rivalkit::ui
