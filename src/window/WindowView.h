#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "window/Controls.h"

namespace rivalkit::window {

enum class TextColour : uint8_t { Link, LinkHover };

// What the window's behaviour asks of a toolkit's controls; the boxes, the quit request
// and the links go to a Desktop. A front-end builds
// its controls from the control table, implements this, and hands its events to TfrmMain. Every
// text crosses this interface as Windows-1252 bytes.
class WindowView {
 public:
  virtual ~WindowView() = default;
  // The caption of a label, static text or the window.
  virtual std::string Text(Control control) const = 0;
  virtual void SetText(Control control, std::string_view text) = 0;
  // The caption of a page's tab.
  virtual void SetTabText(Control page, std::string_view text) = 0;
  virtual void SetTextColour(Control control, TextColour colour) = 0;
  // The name a screen reader reads for a control, as shown (no "&" markers).
  virtual void SetAccessibleName(Control control, std::string_view name) = 0;

  virtual int32_t SliderPosition(Control slider) const = 0;
  // Moves the slider to a position inside its range. The move is reported as every move
  // is (both toolkits fire their change for it); the behaviour tells its own assignments
  // from the player's and fires their change events itself.
  virtual void SetSliderPosition(Control slider, int32_t position) = 0;

  virtual std::string ListText(Control list) const = 0;
  // The list shows the text; an item of that exact text becomes the current one.
  virtual void SetListText(Control list, std::string_view text) = 0;
};

}  // namespace rivalkit::window
