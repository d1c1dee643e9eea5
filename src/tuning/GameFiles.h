#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace rivalkit {

// The game's AI files, relative to the game's installation folder (the game folder).
inline constexpr std::string_view kAiRacersPath = ".\\AI\\AIRacers.ini";
inline constexpr std::string_view kRacetunePath = ".\\AI\\racetune.ini";

// True when gameFolder holds both of the game's AI files: any directory entry of those
// names counts.
bool HoldsGameFiles(const std::filesystem::path& gameFolder);

// Whether a save in place of a game file was cut short and stands to be finished: the
// next start of the window, or the next --apply, finishes it. Looks only.
bool InterruptedSaveStands(const std::filesystem::path& gameFolder);

// The folder whose AI files the game reads: the game folder, or, where Windows virtualizes
// the game and the player's store holds its AI files, the store's copy of the game folder.
// The menu names and opens this one, so that the player sees the files the game gets.
std::filesystem::path FolderTheGameReads(const std::filesystem::path& gameFolder);

// Game entities whose attitude one setting covers, in the order they are written.
// Loading reads the first of a group; saving writes all of them.
inline constexpr std::array<int, 24> kRacerIds = {2,  3,  4,  5,  14, 15, 16, 17, 18, 19, 20, 21,
                                                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
inline constexpr std::array<int, 1> kTrafficIds = {13};
inline constexpr std::array<int, 8> kPerpIds = {9, 10, 11, 12, 37, 38, 39, 40};
inline constexpr int kHelicopterId = 35;

// "entity" followed by the number in decimal: "entity2", "entity35".
std::string EntitySection(int entityNumber);

// Keys of AIRacers.ini.
inline constexpr std::string_view kAttitudeKey = "attitude";
inline constexpr std::string_view kSpeedKey = "speed";
inline constexpr std::string_view kMaxSpeedKey = "maxspeed";

// The difficulty sections of racetune.ini, in the order saving writes the keys that
// take one value in all of them.
inline constexpr std::array<std::string_view, 6> kDifficultySections = {
    "Beginner",         "Advanced",         "Intermediate",
    "Beginner_CopMode", "Advanced_CopMode", "Intermediate_CopMode"};

// Keys of racetune.ini; all values are factor texts.
inline constexpr std::string_view kSpreadAheadKey = "Racer.Glue.spread_ahead";
inline constexpr std::string_view kSpreadBehindKey = "Racer.Glue.spread_behind";
inline constexpr std::string_view kCloseLapFactorKey = "Racer.Glue.close_lap_factor";
inline constexpr std::string_view kClassFactorKey = "Racer.ClassFactor";
inline constexpr std::string_view kSkillSpeedRangeKey = "Racer.SkillSpeedRange";
inline constexpr std::string_view kOverallSpeedFactorKey = "Racer.OverallSpeedFactor";

}  // namespace rivalkit
