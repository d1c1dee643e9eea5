#pragma once

#include <QSlider>

namespace rivalkit::ui {

// A horizontal slider with a tick at every step below the bar, moved by 1 with the
// arrow keys and by 2 with the page keys. changed() follows the slider rule: an
// assignment fires it only when the clamped value differs, a move by the user on every
// notification, also when the position stays.
class TrackBar : public QSlider {
  Q_OBJECT

 public:
  TrackBar(int minimum, int maximum, int initial, QWidget* parent = nullptr);

  // Clamps into the range; fires changed() only when the position changes.
  void SetPosition(int position) { setValue(position); }

 signals:
  void changed();

 private:
  void OnUserAction();
};

}  // namespace rivalkit::ui
