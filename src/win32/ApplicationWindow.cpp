#include "win32/ApplicationWindow.h"

#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::win32 {

namespace {

constexpr wchar_t kApplicationClass[] = L"RivalkitApplication";

}  // namespace

ApplicationWindow::~ApplicationWindow() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool ApplicationWindow::Create(HINSTANCE instance) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = RouteToOwner<ApplicationWindow>;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = kApplicationClass;
  RegisterClassW(&windowClass);
  // A pop-up with a caption keeps the empty size it is given; it sits in the middle of
  // the screen, where a minimized button's animation starts from.
  hwnd_ = CreateWindowExW(0, kApplicationClass, Wide(window::kApplicationTitle).c_str(),
                          WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                          GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                          0, nullptr, nullptr, instance, this);
  return hwnd_ != nullptr;
}

void ApplicationWindow::Show(HWND mainWindow) {
  main_ = mainWindow;
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

LRESULT ApplicationWindow::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // A click on the button: the main window, or the box it shows, takes over.
      if (LOWORD(wParam) != WA_INACTIVE && main_ && IsWindow(main_)) {
        const HWND target = GetLastActivePopup(main_);
        if (IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
        return 0;
      }
      break;
    case WM_CLOSE:
      // "Close window" on the button closes the main window, as its own close does.
      if (main_ && IsWindow(main_)) PostMessageW(main_, WM_CLOSE, 0, 0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace rivalkit::win32
