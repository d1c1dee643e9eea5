#include "ui/ClassicStyle.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <algorithm>

#include "window/ControlLooks.h"

namespace rivalkit::ui {

ClassicStyle::ClassicStyle(int sliderThumbLength)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))),
      sliderThumbLength_(sliderThumbLength) {}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
  QRect place = QProxyStyle::subControlRect(control, option, subControl, widget);
  if (control != CC_ComboBox || subControl != SC_ComboBoxEditField) return place;
  const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (!list || !list->frame) return place;
  // From the frame to the drop-down button, which keeps the width Qt gives it.
  const QRect button = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
  const int frame = window::kListFrame;
  place.setCoords(option->rect.left() + frame, option->rect.top() + frame,
                  std::min(button.left(), option->rect.right() - frame + 1) - 1,
                  option->rect.bottom() - frame);
  return place;
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  if (metric == PM_SliderLength) return sliderThumbLength_;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == CE_TabBarTabLabel && (option->state & State_MouseOver)) {
    if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
      QStyleOptionTab hot(*tab);
      hot.palette.setColor(QPalette::WindowText, QColor(0, 102, 204));
      hot.palette.setColor(QPalette::ButtonText, QColor(0, 102, 204));
      QProxyStyle::drawControl(element, &hot, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace rivalkit::ui
