#include "platform/GamePath.h"

#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/GamePlaces.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

bool EntryExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A folder of the game folder that is a link (a mod tool's staged AI folder) is taken as
// the folder it ends at, free of links, when that is a folder of its own name, compared
// ignoring case; any other link stays in the path, where no read or write follows it.
// Nothing deeper is followed: the kept set's folder is never a link.
fs::path WithOwnNameFolderFollowed(const fs::path& gameFolder, const fs::path& path) {
  const fs::path relative = path.lexically_relative(gameFolder);
  if (relative.empty() || std::distance(relative.begin(), relative.end()) < 2) return path;
  const fs::path first = gameFolder / *relative.begin();
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(first, ec))) return path;
  const fs::path end = fs::canonical(first, ec);
  if (ec || !fs::is_directory(end, ec) ||
      !EqualsIgnoringAsciiCase(end.filename().string(), first.filename().string())) {
    return path;
  }
  fs::path followed = end;
  for (auto part = std::next(relative.begin()); part != relative.end(); ++part) followed /= *part;
  return followed;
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
  if (EntryExists(exactPath)) return WithOwnNameFolderFollowed(gameFolder, exactPath);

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
  return WithOwnNameFolderFollowed(gameFolder, result);
}

bool GameFileExists(const fs::path& gameFolder, std::string_view windowsPath) {
  return EntryExists(ResolveGamePath(gameFolder, windowsPath));
}

}  // namespace rivalkit
