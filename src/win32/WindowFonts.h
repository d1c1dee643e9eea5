#pragma once

#include <windows.h>

#include <string>

#include "win32/Handles.h"
#include "window/DesignScale.h"

namespace rivalkit::win32 {

// The window's three fonts at the screen's density: "MS Sans Serif" or the face the
// system gives for it, fitted by the window's rule; the same underlined for the links;
// and the heading's, of its own design height.
class WindowFonts {
 public:
  WindowFonts();
  // At a given density: the window's monitor's, after it moved to another.
  explicit WindowFonts(int dpi);

  HFONT Window() const { return window_.get(); }
  HFONT Link() const { return link_.get(); }
  HFONT Heading() const { return heading_.get(); }
  // The layout's scale: the classic face's line height at this density over 16.
  const window::DesignScale& Scale() const { return scale_; }
  // The face the system gave for "MS Sans Serif", which may be a stand-in.
  const std::wstring& Face() const { return face_; }

 private:
  window::DesignScale scale_;
  FontHandle window_;
  FontHandle link_;
  FontHandle heading_;
  std::wstring face_;
};

}  // namespace rivalkit::win32
