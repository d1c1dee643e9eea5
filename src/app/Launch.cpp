#include "app/Launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "window/LastGameFolder.h"

namespace rivalkit::app {

namespace {

constexpr std::string_view kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                                    "platformtheme", "plugin",
                                                    "qmljsdebugger", "qwindowgeometry",
                                                    "qwindowicon",   "qwindowtitle",
                                                    "geometry",      "title",
                                                    "name",          "display",
                                                    "visual",        "ncols",
                                                    "session",       "style",
                                                    "stylesheet"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "cmap"};

template <size_t N>
bool Holds(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : ".";
}

}  // namespace

window::CommandLine ParseProgramArguments(int argc, const char* const argv[]) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      arguments.assign(argv + i, argv + argc);
      break;
    }
    std::string_view name = argument;
    if (name.starts_with("--")) {
      name.remove_prefix(2);
    } else if (name.starts_with("-")) {
      name.remove_prefix(1);
    } else {
      arguments.push_back(argument);
      continue;
    }
    const size_t equals = name.find('=');
    if (Holds(kQtOptionsWithValue, name.substr(0, equals))) {
      if (equals == std::string_view::npos) ++i;  // its value
      continue;
    }
    if (Holds(kQtFlags, name)) continue;
    arguments.push_back(argument);
  }
  return window::ParseCommandLine(arguments, window::Program::Linux);
}

SearchRoots SearchRootsOfThePlayer() {
  const char* prefix = std::getenv("WINEPREFIX");
  SearchRoots roots{HomeFolder(), std::nullopt};
  if (prefix && *prefix) roots.winePrefix = std::filesystem::path(prefix);
  return roots;
}

std::filesystem::path SettingsFileOfThePlayer() {
  return window::SettingsFile(std::getenv("XDG_CONFIG_HOME"), HomeFolder());
}

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string_view chosen = platform ? platform : "";
  if (!chosen.empty() && !chosen.starts_with("xcb") && !chosen.starts_with("wayland")) {
    return true;
  }
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

std::filesystem::path InstalledLanguageFile(const std::filesystem::path& programFolder) {
  return (programFolder / ".." / "share" / "rivalkit" / "rivalkit.ini").lexically_normal();
}

int Print(const TerminalReport& report) {
  std::fputs(report.out.c_str(), stdout);
  size_t start = 0;
  while (start < report.err.size()) {
    const size_t end = report.err.find('\n', start);
    std::fprintf(stderr, "rivalkit: %s\n", report.err.substr(start, end - start).c_str());
    start = end == std::string::npos ? report.err.size() : end + 1;
  }
  return report.status;
}

int PrintError(const std::string& line) {
  std::fprintf(stderr, "rivalkit: %s\n", line.c_str());
  return 2;
}

}  // namespace rivalkit::app
