#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/ProfileFile.h"
#include "support/ScratchFolder.h"

namespace rivalkit::testing {

inline const std::filesystem::path kAiRacersFile = "AI/AIRacers.ini";
inline const std::filesystem::path kRacetuneFile = "AI/racetune.ini";

// A small file of the game's kind, for the tests of writing files.
inline constexpr std::string_view kOriginal =
    "[entity2]\r\nattitude=neutral\r\n\r\n[entity13]\r\nspeed=35\r\n";

// Game files whose values all convert and whose attitudes are attitude words.
inline constexpr std::string_view kGoodAiRacers =
    "[entity2]\r\nattitude=neutral\r\n"
    "[entity9]\r\nattitude=angry\r\n"
    "[entity13]\r\nattitude=neutralneutral\r\nspeed=35\r\n"
    "[entity35]\r\nmaxspeed=230.0f\r\n";

inline constexpr std::string_view kGoodRacetune =
    "[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\nRacer.SkillSpeedRange=0.1\r\n"
    "Racer.ClassFactor=0.05\r\nRacer.Glue.spread_ahead=1.00\r\nRacer.Glue.close_lap_factor=0.00\r\n"
    "[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n"
    "[Advanced]\r\nRacer.OverallSpeedFactor=0.97\r\n"
    "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=0.93\r\n";

// Game files whose values equal the sliders' initial positions, so that loading moves
// no slider.
inline constexpr std::string_view kInitialAiRacers =
    "[entity13]\r\nspeed=10\r\n[entity35]\r\nmaxspeed=50.0f\r\n";
inline constexpr std::string_view kInitialRacetune =
    "[Beginner]\r\nRacer.Glue.spread_ahead=0.70\r\nRacer.Glue.close_lap_factor=0.70\r\n"
    "Racer.ClassFactor=0.20\r\nRacer.SkillSpeedRange=0.20\r\nRacer.OverallSpeedFactor=0.50\r\n"
    "[Intermediate]\r\nRacer.OverallSpeedFactor=0.50\r\n"
    "[Advanced]\r\nRacer.OverallSpeedFactor=0.70\r\n"
    "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=1.20\r\n";

// Every file under the working folder with its bytes, to prove nothing was written.
inline std::map<std::string, std::string> FolderSnapshot() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    files[entry.path().generic_string()] =
        entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("<folder>");
  }
  return files;
}

inline void WriteGameFiles(std::string_view aiRacers, std::string_view racetune) {
  WriteBytes(kAiRacersFile, aiRacers);
  WriteBytes(kRacetuneFile, racetune);
}

// A game folder at folder, anywhere: both files, of a section each, for a finder to find.
inline void LayOutGameAt(const std::filesystem::path& folder) {
  WriteBytes(folder / "AI" / "AIRacers.ini", "[entity2]\r\n");
  WriteBytes(folder / "AI" / "racetune.ini", "[Advanced]\r\n");
}

inline std::string ReadKey(const std::string& path, std::string_view section,
                           std::string_view key) {
  ProfileFile file(WorkingFolder(), path);
  return file.ReadString(section, key, "<missing>");
}

// A scratch working folder laid out as the game's folder: AI/AIRacers.ini and
// AI/racetune.ini with the given bytes.
class GameFolder : public ScratchFolder {
 public:
  GameFolder(std::string_view aiRacers, std::string_view racetune) {
    WriteGameFiles(aiRacers, racetune);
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
