#pragma once

#include <QSlider>

namespace rivalkit::ui {

// A horizontal slider with a tick at every step below the bar, moved by 1 with the
// arrow keys and by 2 with the page keys, in the directions of Windows' track bars.
// changed() fires on every change of the value, however it came about (the mouse, the
// keys, accessibility tools, the program's own SetPosition), and on every move by the
// user, also one that keeps the position. The window's behaviour tells its own
// assignments apart.
class TrackBar : public QSlider {
  Q_OBJECT

 public:
  TrackBar(int minimum, int maximum, int initial, QWidget* parent = nullptr);

  void SetPosition(int position);

 signals:
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnUserAction();
};

}  // namespace rivalkit::ui
