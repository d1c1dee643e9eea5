#include "platform/GameFileLink.h"

#include <iterator>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemFile.h"
#include "platform/Windows1252.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

std::string NameOf(const fs::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

GameFileLink GameFileLinkOf(const fs::path& path) {
  GameFileLink link;
  if (!IsLink(path)) return link;
  link.isLink = true;
  link.leadsTo = FollowLinks(path);
  std::error_code ec;
  // The end of the chain must be no link itself (a loop ends at one) and a regular file.
  link.followed = !IsLink(link.leadsTo) &&
                  fs::is_regular_file(fs::symlink_status(link.leadsTo, ec)) &&
                  EqualsIgnoringAsciiCase(NameOf(link.leadsTo), NameOf(path));
  return link;
}

fs::path WithGameFolderLinkFollowed(const fs::path& gameFolder, const fs::path& path) {
  const fs::path relative = path.lexically_relative(gameFolder);
  if (std::distance(relative.begin(), relative.end()) < 2) return path;
  const fs::path first = gameFolder / *relative.begin();
  if (!IsLink(first)) return path;
  const fs::path end = WithFolderLinksFollowed(FollowLinks(first));
  std::error_code ec;
  if (!fs::is_directory(end, ec) || !EqualsIgnoringAsciiCase(NameOf(end), NameOf(first))) {
    return path;
  }
  fs::path followed = end;
  for (auto part = std::next(relative.begin()); part != relative.end(); ++part) followed /= *part;
  return followed;
}

RefusedLink::RefusedLink(std::string_view windowsPath, const fs::path& leadsTo, fs::path place)
    : std::runtime_error(std::string(windowsPath) + " is a link to " + PathText(leadsTo) +
                         "; Rivalkit reads and writes a game file only through a link to a file "
                         "of its own name"),
      path_(windowsPath),
      leadsTo_(leadsTo),
      place_(std::move(place)) {}

void CheckGameFileLink(const fs::path& path, std::string_view windowsPath) {
  // A folder on the way that is a link ResolveGamePath did not follow: the folder is named.
  if (const fs::path folder = path.parent_path(); !folder.empty() && IsLink(folder)) {
    const size_t slash = windowsPath.find_last_of('\\');
    throw RefusedLink(windowsPath.substr(0, slash == std::string_view::npos ? 0 : slash),
                      FollowLinks(folder), folder);
  }
  const GameFileLink link = GameFileLinkOf(path);
  if (!link.followed) throw RefusedLink(windowsPath, link.leadsTo, path);
}

}  // namespace rivalkit
