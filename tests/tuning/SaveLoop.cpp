// Test helper for the kill test. For each byte it reads from its standard input it
// forks a worker that saves the two game files of the folder it was given, alternating
// between the two sets of settings, until it is killed; with --with-restores each save
// is followed by going back to the kept set. The worker writes its process id as a line
// to standard output just before its first save; once it has ended this process writes
// "ended <status>" as a line. Forking a worker is much quicker than starting a program,
// so hundreds of kills fit into a few seconds. With --as-player a worker started as root
// becomes the player's account first, so that folder permissions hold for it. Ends at
// the end of its input.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "support/PlayerAccount.h"
#include "support/RecordingNotices.h"
#include "support/SaveLoopSettings.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace {

bool WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

[[noreturn]] void SaveForever(const std::filesystem::path& game, bool asPlayer, bool withRestores) {
  try {
    if (asPlayer && !rivalkit::testing::BecomePlayer()) ::_exit(1);
    rivalkit::SettingValues settings;
    rivalkit::testing::RecordingNotices notices;
    if (!WriteLine(std::to_string(::getpid()))) ::_exit(1);
    for (bool second = true;; second = !second) {
      rivalkit::testing::ApplySaveLoopSettings(settings, second);
      rivalkit::SaveSettings(game, settings, notices);
      if (withRestores) rivalkit::RestoreGameFiles(game);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save loop: %s\n", error.what());
  }
  ::_exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  bool asPlayer = false;
  bool withRestores = false;
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--as-player") == 0) {
      asPlayer = true;
    } else if (std::strcmp(argv[i], "--with-restores") == 0) {
      withRestores = true;
    } else {
      folder = argv[i];
    }
  }
  if (!folder) {
    std::fprintf(stderr, "usage: %s [--as-player] [--with-restores] GAME_FOLDER\n", argv[0]);
    return 2;
  }
  std::error_code ec;
  const std::filesystem::path game = std::filesystem::canonical(folder, ec);
  if (ec) {
    std::fprintf(stderr, "save loop: %s: %s\n", folder, ec.message().c_str());
    return 2;
  }
  for (char command; ::read(STDIN_FILENO, &command, 1) == 1;) {
    const pid_t worker = ::fork();
    if (worker < 0) return 1;
    if (worker == 0) SaveForever(game, asPlayer, withRestores);
    int status = 0;
    if (::waitpid(worker, &status, 0) != worker) return 1;
    if (!WriteLine("ended " + std::to_string(status))) return 1;
  }
  return 0;
}
