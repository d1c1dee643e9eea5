#pragma once

#include <QSlider>

namespace rivalkit::ui {

// A horizontal slider with a tick at every step below the bar, moved by 1 with the
// arrow keys and by 2 with the page keys, in the directions of Windows' track bars.
// changed() fires on every move by the user,
// also one that keeps the position, and on a change made from outside the program
// (accessibility tools); an assignment through SetPosition fires nothing, since the
// window's behaviour fires its own change event for it.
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

  bool assigning_ = false;
};

}  // namespace rivalkit::ui
