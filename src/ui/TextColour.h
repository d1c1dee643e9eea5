#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "window/ControlLooks.h"

namespace rivalkit::ui {

// Gives the widget's text the colour of the window's design.
inline void SetTextColourOf(QWidget* widget, window::TextColour colour) {
  const window::Rgb rgb = window::ColourOf(colour);
  QPalette colours = widget->palette();
  colours.setColor(QPalette::WindowText, QColor(rgb.red, rgb.green, rgb.blue));
  widget->setPalette(colours);
}

}  // namespace rivalkit::ui
