#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rivalkit {

// A game file's name that is a link is read and written through only when it leads,
// through any number of links, to a regular file of the game file's own name (compared
// ignoring case), as mod tools stage the game's files. A link to another name, a folder,
// a device or nothing would have Rivalkit read and write a file that is not the game's.
// path: this system's path of the game file (see ResolveGamePath).
struct GameFileLink {
  bool isLink = false;
  bool followed = true;  // the rule lets Rivalkit through; always for a name that is no link
  std::filesystem::path leadsTo;  // for a link: the end of its chain
};
GameFileLink GameFileLinkOf(const std::filesystem::path& path);

// Raised for a game file whose link the rule refuses, before anything is read or written:
// the file as the caller spelled it (".\AI\AIRacers.ini") and where the link leads.
class RefusedLink : public std::runtime_error {
 public:
  RefusedLink(std::string_view windowsPath, const std::filesystem::path& leadsTo,
              std::filesystem::path place = {});
  const std::string& Path() const { return path_; }
  // The link itself; empty when only its game path is known.
  const std::filesystem::path& Place() const { return place_; }
  const std::filesystem::path& LeadsTo() const { return leadsTo_; }

 private:
  std::string path_;
  std::filesystem::path leadsTo_;
  std::filesystem::path place_;
};

// A folder of the game folder on path's way that is a link (a mod tool's staged AI
// folder) is taken as the folder it ends at, when that is a folder of its own name,
// compared ignoring case, its folders' links followed once; any other link stays in the
// path, where no read or write follows it and CheckGameFileLink refuses it. Nothing deeper
// is followed: the kept set's folder is never a link.
std::filesystem::path WithGameFolderLinkFollowed(const std::filesystem::path& gameFolder,
                                                 const std::filesystem::path& path);

// Throws RefusedLink when the game file at path (spelled windowsPath) is a link the rule
// refuses.
void CheckGameFileLink(const std::filesystem::path& path, std::string_view windowsPath);

}  // namespace rivalkit
