#include "platform/GamePath.h"

#include <string>
#include <system_error>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/GameFileLink.h"
#include "platform/GamePlaces.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

bool EntryExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::optional<fs::path> ResolveGameFolder(const fs::path& given, std::string& error) {
  std::error_code ec;
  fs::path folder = fs::canonical(given, ec);
  if (!ec && !fs::is_directory(folder, ec) && !ec) {
    ec = std::make_error_code(std::errc::not_a_directory);
  }
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  return folder;
}

fs::path ResolveGamePath(const fs::path& gameFolder, std::string_view windowsPath) {
  fs::path result = gameFolder;
  // Windows takes "/" as a separator too; a "." part names the folder it is in.
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= windowsPath.size()) {
    size_t end = windowsPath.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = windowsPath.size();
    const std::string_view part = windowsPath.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }

  // Mostly the name is spelled as the folder spells it: one look settles that.
  fs::path exactPath = result;
  for (std::string_view part : parts) exactPath /= std::string(part);
  if (EntryExists(exactPath)) return WithGameFolderLinkFollowed(gameFolder, exactPath);

  bool matching = true;  // once a part is missing, nothing below it exists
  for (std::string_view part : parts) {
    const fs::path exact = result / std::string(part);
    if (!matching || part == ".." || EntryExists(exact)) {
      result = exact;
      continue;
    }
    // The smallest of several spellings, so every run picks the same file.
    std::string best;
    std::error_code ec;
    const fs::path& folder = result;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (EqualsIgnoringAsciiCase(name, part) && (best.empty() || name < best)) best = name;
    }
    if (best.empty()) {
      matching = false;
      result = exact;
    } else {
      result /= best;
    }
  }
  return WithGameFolderLinkFollowed(gameFolder, result);
}

bool GameFileExists(const fs::path& gameFolder, std::string_view windowsPath) {
  return EntryExists(ResolveGamePath(gameFolder, windowsPath));
}

}  // namespace rivalkit
