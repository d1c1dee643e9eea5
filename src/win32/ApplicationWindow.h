#pragma once

#include <windows.h>

namespace rivalkit::win32 {

// The program's own top-level window, as the toolkit the window was designed for gives
// every program one: it has no size, so it is never seen, but it carries the
// application title and with it the task-bar button, and it owns the main window, which
// therefore has no button of its own. The button acts on the main window: activating
// it activates the main window (or its box), closing it closes the main window, which
// saves.
class ApplicationWindow {
 public:
  ApplicationWindow() = default;
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  bool Create(HINSTANCE instance);
  HWND Handle() const { return hwnd_; }
  // Shows the button; the main window, once made, takes the activation it receives.
  void Show(HWND mainWindow);

 private:
  template <class Owner>
  friend LRESULT CALLBACK RouteToOwner(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  HWND main_ = nullptr;
};

}  // namespace rivalkit::win32
