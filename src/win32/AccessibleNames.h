#pragma once

#include <windows.h>
//
#include <oleacc.h>

#include <string>

#include "win32/Handles.h"

namespace rivalkit::win32 {

// Names that screen readers read for controls, set outright on each control's window:
// the stacking of the design does not tell them which label names which control.
class AccessibleNames {
 public:
  AccessibleNames();
  void Set(HWND control, const std::wstring& name);

 private:
  ComApartment apartment_;
  ComPointer<IAccPropServices> services_;
};

}  // namespace rivalkit::win32
