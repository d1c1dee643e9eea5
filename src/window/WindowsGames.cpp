#include "window/WindowsGames.h"

#include <algorithm>
#include <system_error>

#include "platform/AsciiCase.h"
#include "tuning/GameFiles.h"

namespace rivalkit::window {

namespace fs = std::filesystem;

namespace {

// How many entries of a usual folder are looked at, at most: a folder of games, not a drive.
constexpr size_t kMaxEntriesLookedAt = 512;

bool NamesTheGame(std::string_view displayName) {
  // "Need for Speed(TM) Hot Pursuit 2", "Need For Speed Hot Pursuit 2", "NFS HP2".
  const auto has = [&](std::string_view part) {
    if (part.size() > displayName.size()) return false;
    for (size_t i = 0; i + part.size() <= displayName.size(); ++i) {
      if (EqualsIgnoringAsciiCase(displayName.substr(i, part.size()), part)) return true;
    }
    return false;
  };
  return has("Hot Pursuit 2") || has("NFS HP2") || has("NFSHP2");
}

void AddIfGame(const fs::path& folder, std::string_view where, std::vector<FoundGame>& found) {
  if (folder.empty() || !HoldsGameFiles(folder)) return;
  std::error_code ec;
  for (const FoundGame& earlier : found) {
    if (fs::equivalent(earlier.folder, folder, ec) ||
        earlier.folder.lexically_normal() == folder.lexically_normal()) {
      return;
    }
  }
  found.push_back({folder, std::string(where)});
}

// The folders in folder, by name, at most kMaxEntriesLookedAt.
std::vector<fs::path> FoldersIn(const fs::path& folder) {
  std::vector<fs::path> children;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (children.size() >= kMaxEntriesLookedAt) break;
    std::error_code status;
    if (it->is_directory(status) && !it->is_symlink(status)) children.push_back(it->path());
  }
  std::sort(children.begin(), children.end());
  return children;
}

}  // namespace

fs::path IconFolder(const fs::path& displayIcon) {
  std::u8string text = displayIcon.u8string();
  // "C:\Games\NFS\nfshp2.exe",0 or C:\Games\NFS\nfshp2.exe,0
  if (const size_t comma = text.find_last_of(u8','); comma != std::u8string::npos) {
    const std::u8string index = text.substr(comma + 1);
    if (std::all_of(index.begin(), index.end(), [](char8_t c) {
          return (c >= u8'0' && c <= u8'9') || c == u8'-' || c == u8' ';
        })) {
      text.resize(comma);
    }
  }
  std::erase(text, u8'"');
  if (text.empty()) return {};
  return fs::path(text).parent_path();
}

std::vector<FoundGame> FindWindowsGames(const WindowsGameSources& sources) {
  std::vector<FoundGame> found;
  for (const InstalledProgram& program : sources.installed) {
    if (!NamesTheGame(program.displayName)) continue;
    const fs::path folder =
        program.installLocation.empty() ? IconFolder(program.displayIcon) : program.installLocation;
    AddIfGame(folder, program.displayName, found);
  }
  for (const fs::path& drive : sources.fixedDrives) {
    for (const char* parent : kUsualGameParents) {
      const fs::path usual = drive / fs::path(parent).make_preferred();
      for (const fs::path& child : FoldersIn(usual)) AddIfGame(child, usual.string(), found);
    }
  }
  return found;
}

std::vector<FoundGame> FindWindowsGamesBelow(const fs::path& folder) {
  std::vector<FoundGame> found;
  for (const fs::path& child : FoldersIn(folder)) {
    AddIfGame(child, folder.string(), found);
    for (const fs::path& grandchild : FoldersIn(child))
      AddIfGame(grandchild, child.string(), found);
  }
  return found;
}

}  // namespace rivalkit::window
