/*
 * Turns key presses into slider actions and gathers moves by the mouse, the keys and the program
 * into one signal. A recognised key passes through SliderKeyOf, MoveOf and ActionOf to
 * triggerAction, whose actionTriggered signal runs OnUserAction. That either sets the value, so
 * that valueChanged raises changed(), or raises it directly.
 */
#include "ui/TrackBar.h"

#include <QKeyEvent>
#include <optional>

#include "window/ControlLooks.h"
#include "window/SliderKeys.h"

namespace rivalkit::ui {

namespace {

std::optional<window::SliderKey> SliderKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return window::SliderKey::Left;
    case Qt::Key_Right:
      return window::SliderKey::Right;
    case Qt::Key_Up:
      return window::SliderKey::Up;
    case Qt::Key_Down:
      return window::SliderKey::Down;
    case Qt::Key_PageUp:
      return window::SliderKey::PageUp;
    case Qt::Key_PageDown:
      return window::SliderKey::PageDown;
    case Qt::Key_Home:
      return window::SliderKey::Home;
    case Qt::Key_End:
      return window::SliderKey::End;
    default:
      return std::nullopt;
  }
}

QAbstractSlider::SliderAction ActionOf(window::SliderMove move) {
  switch (move) {
    case window::SliderMove::LineBack:
      return QAbstractSlider::SliderSingleStepSub;
    case window::SliderMove::LineOn:
      return QAbstractSlider::SliderSingleStepAdd;
    case window::SliderMove::PageBack:
      return QAbstractSlider::SliderPageStepSub;
    case window::SliderMove::PageOn:
      return QAbstractSlider::SliderPageStepAdd;
    case window::SliderMove::ToMinimum:
      return QAbstractSlider::SliderToMinimum;
    case window::SliderMove::ToMaximum:
      break;
  }
  // ToMaximum leaves the switch to land here, as would a move added to the enum without a case.
  return QAbstractSlider::SliderToMaximum;
}

}  // namespace

TrackBar::TrackBar(int minimum, int maximum, int initial, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
  // The range comes first because setValue clamps to it.
  setRange(minimum, maximum);
  setValue(initial);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(window::kSliderTickEvery);
  setSingleStep(window::kSliderLineStep);
  setPageStep(window::kSliderPageStep);
  setFocusPolicy(Qt::StrongFocus);
  // Connected after setValue, so the initial value raises no changed().
  connect(this, &QSlider::valueChanged, this, &TrackBar::changed);
  connect(this, &QSlider::actionTriggered, this, &TrackBar::OnUserAction);
}

// Unlike a user's move, setting the value the slider already has raises nothing.
void TrackBar::SetPosition(int position) {
  setValue(position);
}

void TrackBar::keyPressEvent(QKeyEvent* event) {
  // Number pad keys carry KeypadModifier; a key held with Shift, Ctrl or Alt goes to QSlider.
  const std::optional<window::SliderKey> key =
      event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier
          ? SliderKeyOf(event->key())
          : std::nullopt;
  if (!key) {
    QSlider::keyPressEvent(event);
    return;
  }
  triggerAction(ActionOf(window::MoveOf(*key)));
  event->accept();
}

// From 5, a step on gives position 6 against value 5, so setValue(6) raises changed(); the
// setValue that ends triggerAction then finds no difference. At the maximum both stay equal and
// the emit below does it.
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
