// How long the search for game folders takes over a home with 50 Wine and Proton
// prefixes of a realistic size, on a warm cache: a start from the menu waits for it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameFinder.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& file) {
  std::ofstream(file, std::ios::binary) << "x";
}

// What a fresh prefix holds below drive_c, roughly: some thousand entries in windows,
// fewer in the users' and the program folders.
void MakePrefix(const fs::path& prefix, bool withGame) {
  const fs::path driveC = prefix / "drive_c";
  for (const char* system : {"windows/system32", "windows/syswow64"}) {
    for (int sub = 0; sub < 12; ++sub) {
      const fs::path folder = driveC / system / ("sub" + std::to_string(sub));
      fs::create_directories(folder);
      for (int file = 0; file < 25; ++file) Touch(folder / ("lib" + std::to_string(file) + ".dll"));
    }
    for (int file = 0; file < 300; ++file) {
      Touch(driveC / system / ("module" + std::to_string(file) + ".dll"));
    }
  }
  for (int assembly = 0; assembly < 150; ++assembly) {
    const fs::path folder =
        driveC / "windows/winsxs" / ("x86_assembly_" + std::to_string(assembly));
    fs::create_directories(folder);
    Touch(folder / "manifest");
  }
  for (const char* folder :
       {"users/steamuser/AppData/Roaming/Microsoft/Windows/Start Menu",
        "users/steamuser/AppData/Local/Temp", "users/Public/Documents",
        "Program Files/Common Files/System/ADO", "Program Files (x86)/Common Files/System/OLE DB",
        "ProgramData/Microsoft/Windows/Start Menu/Programs"}) {
    fs::create_directories(driveC / folder);
  }
  if (withGame) {
    const fs::path game = driveC / "Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2";
    for (const char* folder : {"AI", "CARS", "TRACKS", "AUDIO/SPEECH", "MOVIES", "FEART"}) {
      fs::create_directories(game / folder);
      for (int file = 0; file < 30; ++file) Touch(game / folder / std::to_string(file));
    }
    Touch(game / "AI/AIRacers.ini");
    Touch(game / "AI/racetune.ini");
  }
}

// 50 prefixes: Steam's in two libraries, Lutris games in ~/Games, Bottles, the default one.
const fs::path& Home() {
  static rivalkit::testing::ScratchFolder scratch;
  static const fs::path home = [] {
    const fs::path path = scratch.Path() / "home";
    MakePrefix(path / ".wine", true);
    for (int i = 0; i < 25; ++i) {
      MakePrefix(
          path / ".local/share/Steam/steamapps/compatdata" / std::to_string(1000 + i) / "pfx",
          i == 7);
    }
    for (int i = 0; i < 14; ++i) MakePrefix(path / "Games" / ("game-" + std::to_string(i)), i == 3);
    for (int i = 0; i < 10; ++i) {
      MakePrefix(path / ".local/share/bottles/bottles" / ("bottle" + std::to_string(i)), false);
    }
    return path;
  }();
  return home;
}

void BM_FindGamesIn50Prefixes(benchmark::State& state) {
  const rivalkit::app::SearchRoots roots{Home(), std::nullopt};
  size_t found = 0;
  for (auto _ : state) {
    found = rivalkit::app::FindGames(roots, std::chrono::seconds(30)).size();
    benchmark::DoNotOptimize(found);
  }
  if (found != 3) state.SkipWithError("not every game was found");
  state.counters["games_found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindGamesIn50Prefixes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
