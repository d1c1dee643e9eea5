#include "ui/TrackBar.h"

#include "window/ControlLooks.h"

namespace rivalkit::ui {

TrackBar::TrackBar(int minimum, int maximum, int initial, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setValue(initial);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(window::kSliderTickEvery);
  setSingleStep(window::kSliderLineStep);
  setPageStep(window::kSliderPageStep);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QSlider::valueChanged, this, [this] {
    if (!assigning_) emit changed();
  });
  connect(this, &QSlider::actionTriggered, this, &TrackBar::OnUserAction);
}

void TrackBar::SetPosition(int position) {
  assigning_ = true;
  setValue(position);
  assigning_ = false;
}

void TrackBar::OnUserAction() {
  // The action has moved the slider position but not yet the value. Taking it over now
  // fires changed() through valueChanged; when it is the same, fire it here instead.
  const int position = sliderPosition();
  if (position != value()) {
    setValue(position);
  } else {
    emit changed();
  }
}

}  // namespace rivalkit::ui
