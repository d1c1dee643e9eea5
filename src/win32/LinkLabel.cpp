#include "win32/LinkLabel.h"

#include <commctrl.h>

#include <utility>

namespace rivalkit::win32 {

LinkLabel::LinkLabel(HWND label, std::function<void()> entered, std::function<void()> left)
    : label_(label), entered_(std::move(entered)), left_(std::move(left)) {
  SetWindowSubclass(label_, Proc, 1, reinterpret_cast<DWORD_PTR>(this));
}

LinkLabel::~LinkLabel() {
  if (IsWindow(label_)) RemoveWindowSubclass(label_, Proc, 1);
}

LRESULT CALLBACK LinkLabel::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
  auto* self = reinterpret_cast<LinkLabel*>(data);
  if (message == WM_MOUSEMOVE && !self->inside_) {
    self->inside_ = true;
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
    self->entered_();
  } else if (message == WM_MOUSELEAVE && self->inside_) {
    self->inside_ = false;
    self->left_();
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace rivalkit::win32
