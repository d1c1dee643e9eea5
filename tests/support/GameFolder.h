#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/ScratchFolder.h"

namespace rivalkit::testing {

inline const std::filesystem::path kAiRacersFile = "AI/AIRacers.ini";
inline const std::filesystem::path kRacetuneFile = "AI/racetune.ini";

// A small file of the game's kind, for the tests of writing files.
inline constexpr std::string_view kOriginal =
    "[entity2]\r\nattitude=neutral\r\n\r\n[entity13]\r\nspeed=35\r\n";

// A scratch working folder laid out as the game's folder: AI/AIRacers.ini and
// AI/racetune.ini with the given bytes.
class GameFolder : public ScratchFolder {
 public:
  GameFolder(std::string_view aiRacers, std::string_view racetune) {
    WriteBytes(kAiRacersFile, aiRacers);
    WriteBytes(kRacetuneFile, racetune);
  }

  // A working copy of one of the game folders under examples/.
  static void CopyExample(const std::filesystem::path& example) {
    std::filesystem::copy(example, std::filesystem::current_path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }

  std::string AiRacers() const { return ReadBytes(kAiRacersFile); }
  std::string Racetune() const { return ReadBytes(kRacetuneFile); }
};

}  // namespace rivalkit::testing
