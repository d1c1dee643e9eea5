// Test helper: saves the two game files of GAME_FOLDER ROUNDS times (0: until it is
// killed), alternating between the two sets of settings of the save loop.
//   --wait       write "saved" after the first save and wait for a line on standard
//                input before going on, so that a test kills it only mid-save;
//   --clean-now  after each save, remove every save file of the two game files that no
//                saver holds locked, however young, so that only the savers' locks keep
//                another saver's file alive;
//   --virtual-store  (Windows) the game folder's parent is a protected folder, as Program
//                Files is, with file virtualization on and the user's store in the folder
//                "VirtualStore" beside that parent; the game's AI folder takes no new file,
//                so the saves go to the store.
//   --in-place   (Windows) the game's AI folder takes no new file, its files may be
//                written, and there is no store: the saves go over the files in place.
//   --with-restores  each round saves the second set of settings and then goes back to
//                the kept set, so that each file is the game's own or that save.
//   --start-only  reads the game files as the window's start does, and ends (ROUNDS 1).
// Exits with 1 and the error on standard error when a save fails.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include "support/VirtualStoreFolder.h"
#endif
#include "platform/GamePath.h"
#include "platform/ReplaceFile.h"
#include "support/RecordingNotices.h"
#include "support/SaveLoopSettings.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

int main(int argc, char** argv) {
  bool wait = false;
  bool cleanNow = false;
  bool virtualStore = false;
  bool inPlace = false;
  bool withRestores = false;
  bool startOnly = false;
  int positional = 0;
  const char* folder = nullptr;
  long rounds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--wait") {
      wait = true;
    } else if (arg == "--clean-now") {
      cleanNow = true;
    } else if (arg == "--virtual-store") {
      virtualStore = true;
    } else if (arg == "--in-place") {
      inPlace = true;
    } else if (arg == "--with-restores") {
      withRestores = true;
    } else if (arg == "--start-only") {
      startOnly = true;
    } else if (positional == 0) {
      folder = argv[i];
      ++positional;
    } else if (positional == 1) {
      rounds = std::stol(argv[i]);
      ++positional;
    }
  }
  if (positional != 2) {
    std::fprintf(stderr,
                 "usage: %s [--wait] [--clean-now] [--virtual-store] [--in-place] "
                 "[--with-restores] [--start-only] GAME_FOLDER ROUNDS\n",
                 argv[0]);
    return 2;
  }
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec) {
    std::fprintf(stderr, "save rounds: %s: %s\n", folder, ec.message().c_str());
    return 2;
  }
  const std::filesystem::path game = std::filesystem::current_path();
  if (inPlace) {
#ifdef _WIN32
    if (!rivalkit::testing::SetAccess("AI", rivalkit::testing::kReadOnlyFolder)) {
      std::fprintf(stderr, "save rounds: the AI folder keeps its access list\n");
      return 2;
    }
#else
    std::fprintf(stderr, "save rounds: --in-place is for Windows\n");
    return 2;
#endif
  }
  if (virtualStore) {
#ifdef _WIN32
    rivalkit::SetVirtualStoreRule({true,
                                   {game.parent_path().wstring()},
                                   (game.parent_path().parent_path() / "VirtualStore").wstring()});
    if (!rivalkit::testing::DenyWriting(game / "AI")) {
      std::fprintf(stderr, "save rounds: the AI folder keeps its access list\n");
      return 2;
    }
#else
    std::fprintf(stderr, "save rounds: --virtual-store is for Windows\n");
    return 2;
#endif
  }
  try {
    rivalkit::SettingValues settings;
    rivalkit::testing::RecordingNotices notices;
    if (startOnly) {
      rivalkit::LoadSettings(game, settings, notices);
      return 0;
    }
    bool second = true;
    for (long round = 0; rounds == 0 || round < rounds; ++round, second = !second) {
      rivalkit::testing::ApplySaveLoopSettings(settings, second || withRestores);
      rivalkit::SaveSettings(game, settings, notices);
      if (withRestores) rivalkit::RestoreGameFiles(game);
      if (cleanNow) {
        for (std::string_view path : {rivalkit::kAiRacersPath, rivalkit::kRacetunePath}) {
          rivalkit::RemoveLeftoversBeside(rivalkit::ResolveGamePath(game, path),
                                          std::chrono::seconds(0));
        }
      }
      if (wait && round == 0) {
        std::cout << "saved" << std::endl;
        std::string line;
        std::getline(std::cin, line);
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save rounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
