#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/CommandLine.h"

using namespace rivalkit;
using rivalkit::window::CommandLine;
using Action = rivalkit::window::CommandLine::Action;

namespace {

struct ParseCase {
  const char* name;
  std::vector<std::string_view> arguments;
  Action action;
  std::string gameFolder;
  bool fromDesktop;
  std::string tuningFile = {};
};

void PrintTo(const ParseCase& row, std::ostream* out) {
  *out << row.name;
}

class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, Reads) {
  const ParseCase& row = GetParam();
  const CommandLine line = window::ParseCommandLine(row.arguments);
  EXPECT_EQ(line.action, row.action);
  EXPECT_EQ(line.gameFolder, row.gameFolder);
  EXPECT_EQ(line.fromDesktop, row.fromDesktop);
  EXPECT_EQ(line.tuningFile, row.tuningFile);
  EXPECT_EQ(line.error.empty(), row.action != Action::Error) << line.error;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseCommandLine,
    ::testing::Values(
        ParseCase{"Nothing", {}, Action::Run, "", false},
        ParseCase{"Folder", {"/games/NFS HP2"}, Action::Run, "/games/NFS HP2", false},
        ParseCase{"FromDesktop", {"--from-desktop"}, Action::Run, "", true},
        ParseCase{"FromDesktopWithFolder", {"--from-desktop", "hp2"}, Action::Run, "hp2", true},
        ParseCase{"Help", {"--help"}, Action::Help, "", false},
        ParseCase{"ShortHelp", {"-h"}, Action::Help, "", false},
        ParseCase{"Version", {"--version"}, Action::Version, "", false},
        ParseCase{"HelpWinsOverVersion", {"--version", "--help"}, Action::Help, "", false},
        ParseCase{"VersionWinsOverAnError", {"--bogus", "--version"}, Action::Version, "", false},
        ParseCase{"UnknownOption", {"--bogus"}, Action::Error, "", false},
        ParseCase{"TwoFolders", {"a", "b"}, Action::Error, "a", false},
        ParseCase{"DashIsAFolder", {"-"}, Action::Run, "-", false},
        ParseCase{"FolderAfterDoubleDash", {"--", "--help"}, Action::Run, "--help", false},
        ParseCase{"Restore", {"--restore"}, Action::Restore, "", false},
        ParseCase{"RestoreAFolder", {"--restore", "hp2"}, Action::Restore, "hp2", false},
        ParseCase{"HelpWinsOverRestore", {"--restore", "--help"}, Action::Help, "", false},
        ParseCase{"Export", {"--export"}, Action::Export, "", false},
        ParseCase{"ExportAFolder", {"--export", "hp2"}, Action::Export, "hp2", false},
        ParseCase{"Apply", {"--apply", "calm.tuning"}, Action::Apply, "", false, "calm.tuning"},
        ParseCase{"ApplyToAFolder",
                  {"--apply", "calm.tuning", "hp2"},
                  Action::Apply,
                  "hp2",
                  false,
                  "calm.tuning"},
        ParseCase{"ApplyWithoutATuning", {"--apply"}, Action::Error, "", false},
        ParseCase{"ApplyToTwoFolders", {"--apply", "t", "a", "b"}, Action::Error, "a", false, "t"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A window opened from one in English opens in English, its folder after "--".
TEST(ParseCommandLineLanguage, EnglishOnLinuxOnly) {
  const std::vector<std::string_view> arguments = {"--english", "--", "/games/hp2"};
  const CommandLine linux = window::ParseCommandLine(arguments);
  EXPECT_EQ(linux.action, Action::Run);
  EXPECT_TRUE(linux.english);
  EXPECT_EQ(linux.gameFolder, "/games/hp2");
  EXPECT_FALSE(window::ParseCommandLine({}).english);
  EXPECT_EQ(window::ParseCommandLine(arguments, window::Program::Exe).action, Action::Error);
  EXPECT_NE(window::HelpText().find("--english"), std::string::npos);
}

TEST(LaunchTexts, VersionNamesTheVersions) {
  EXPECT_EQ(window::VersionText(),
            "Rivalkit 1.20\nfile version 1.1.2.22, product version 1.0.2.0\n");
}

TEST(LaunchTexts, HelpNamesEveryOption) {
  const std::string help = window::HelpText();
  for (std::string_view option : {"GAME_FOLDER", "--help", "--version", "--from-desktop"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

// Rivalkit.exe reads the same command line but has neither the finder nor a terminal to
// print a tuning in: those options are unknown there, and its help names only its own.
TEST(ExeCommandLine, KnowsOnlyWhatTheExeDoes) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
  };
  const Case cases[] = {
      {{}, Action::Run},
      {{"C:\\Games\\NFS HP2"}, Action::Run},
      {{"--restore"}, Action::Restore},
      {{"--apply", "calm.tuning", "hp2"}, Action::Apply},
      {{"--help"}, Action::Help},
      {{"--version"}, Action::Version},
      {{"--export"}, Action::Error},
      {{"--list-games"}, Action::Error},
      {{"--from-desktop"}, Action::Error},
  };
  for (const Case& c : cases) {
    const CommandLine line = window::ParseCommandLine(c.arguments, window::Program::Exe);
    EXPECT_EQ(line.action, c.action) << (c.arguments.empty() ? "" : c.arguments.front());
  }
  const std::string help = window::HelpText(window::Program::Exe);
  for (std::string_view option : {"Rivalkit.exe", "--restore", "--apply", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  for (std::string_view option : {"--export", "--list-games", "--from-desktop", "rivalkit "}) {
    EXPECT_EQ(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
