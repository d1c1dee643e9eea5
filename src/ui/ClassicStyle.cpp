#include "ui/ClassicStyle.h"

#include <QStyleFactory>
#include <QStyleOptionTab>

namespace rivalkit::ui {

ClassicStyle::ClassicStyle(int sliderThumbLength)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))),
      sliderThumbLength_(sliderThumbLength) {}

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
