#include <windows.h>

#include "win32/ExeStart.h"
#include "win32/Win32Desktop.h"
#include "window/EscapedErrors.h"
#include "window/Start.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/WindowTexts.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  namespace window = rivalkit::window;
  // What escapes is told in a box, in both languages, never an exit without a word.
  try {
    rivalkit::win32::ExeStart system(instance);
    return window::Start(rivalkit::win32::ReadCommandLine(), system);
  } catch (...) {
    const rivalkit::Failure failure = rivalkit::CurrentFailure();
    rivalkit::win32::Win32Desktop desktop;
    desktop.ShowMessage(window::InBothLanguages([&](window::WindowLanguage in) {
                          return window::EscapedErrorText(failure, in);
                        }),
                        window::kStartErrorCaption);
    return 1;
  }
}
