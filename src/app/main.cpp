#include <cstdio>

#include "app/Launch.h"
#include "app/LinuxStart.h"
#include "window/EscapedErrors.h"
#include "window/Start.h"

int main(int argc, char* argv[]) {
  namespace window = rivalkit::window;
  // What escapes is told in words, never as a bare exception's name or an abort.
  try {
    // Help, version and the errors of the command line need no display: the application
    // is made only once a window is to be shown.
    const window::CommandLine commandLine = rivalkit::app::ParseProgramArguments(argc, argv);
    rivalkit::app::LinuxStart system(argc, argv);
    return window::Start(commandLine, system);
  } catch (...) {
    std::fprintf(
        stderr, "rivalkit: %s\n",
        window::EscapedErrorText(rivalkit::CurrentFailure(), window::WindowLanguage::English)
            .c_str());
    return 1;
  }
}
