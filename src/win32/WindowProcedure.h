#pragma once

#include <windows.h>

namespace rivalkit::win32 {

// The window procedure of a class whose windows belong to an object: the object, given
// as the creation parameter, is kept with the window, and every message from then on goes
// to its OnMessage. Messages before that get the default handling.
template <class Owner>
LRESULT CALLBACK RouteToOwner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!owner) return DefWindowProcW(hwnd, message, wParam, lParam);
  return owner->OnMessage(hwnd, message, wParam, lParam);
}

}  // namespace rivalkit::win32
