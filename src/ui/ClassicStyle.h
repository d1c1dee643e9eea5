#pragma once

#include <QProxyStyle>

namespace rivalkit::ui {

// Qt's classic "Windows" look, the same on every desktop, with the slider thumb at its
// designed length of 20 pixels (scaled with the window). Qt's style grows its frames
// with the density; the classic lists keep theirs.
class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit ClassicStyle(int sliderThumbLength);

  // A list's edit field lies inside the list's frame, as wide at every density.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  // Tabs show their caption in the hot-track colour under the mouse.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

 private:
  int sliderThumbLength_;
};

}  // namespace rivalkit::ui
