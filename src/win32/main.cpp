#include <windows.h>

#include "win32/MainWindow.h"
#include "win32/Win32Desktop.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  rivalkit::win32::Win32Desktop desktop;
  rivalkit::win32::MainWindow frmMain(desktop);
  if (!frmMain.Create(instance)) return 1;
  desktop.SetOwner(frmMain.Handle());
  ShowWindow(frmMain.Handle(), SW_SHOWNORMAL);
  UpdateWindow(frmMain.Handle());
  // A quit request made during creation is already waiting: the loop ends at once,
  // without a close, so nothing is saved.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (frmMain.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
