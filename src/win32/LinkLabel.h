#pragma once

#include <windows.h>

#include <functional>

namespace rivalkit::win32 {

// Tells when the mouse enters and leaves a static control: the system reports moves
// over it and, once asked, the leaving. The label knows whether the mouse is inside;
// nothing else keeps that.
class LinkLabel {
 public:
  LinkLabel(HWND label, std::function<void()> entered, std::function<void()> left);
  ~LinkLabel();
  LinkLabel(const LinkLabel&) = delete;
  LinkLabel& operator=(const LinkLabel&) = delete;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data);

  HWND label_;
  std::function<void()> entered_;
  std::function<void()> left_;
  bool inside_ = false;
};

}  // namespace rivalkit::win32
