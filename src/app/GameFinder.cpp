#include "app/GameFinder.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/ReplaceFile.h"

namespace rivalkit::app {

namespace fs = std::filesystem;

namespace {

// How deep below drive_c a game folder may lie: "Program Files (x86)/EA GAMES/Need For
// Speed Hot Pursuit 2" is three.
constexpr int kDepthBelowDriveC = 6;
// How deep below a folder of prefixes (~/Games, Heroic's) a prefix may lie.
constexpr int kPrefixDepth = 3;

// The entry of folder named name in any case; the smallest spelling when several.
std::optional<fs::path> Child(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec)) return folder / name;
  std::optional<fs::path> best;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (EqualsIgnoringAsciiCase(entry, name) && (!best || entry < best->filename().string())) {
      best = it->path();
    }
  }
  return best;
}

bool IsFile(const std::optional<fs::path>& path) {
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

fs::path Canonical(const fs::path& path) {
  std::error_code ec;
  fs::path canonical = fs::canonical(path, ec);
  return ec ? path.lexically_normal() : canonical;
}

bool IsInside(const fs::path& path, const fs::path& root) {
  const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

class Search {
 public:
  Search(std::chrono::steady_clock::time_point deadline) : deadline_(deadline) {}

  bool TimeUp() const { return std::chrono::steady_clock::now() >= deadline_; }

  // Every prefix (a folder with drive_c) at folder or up to depth levels below it.
  void Prefixes(const fs::path& folder, int depth, const std::string& where) {
    if (TimeUp()) return;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    if (const std::optional<fs::path> driveC = Child(folder, "drive_c")) {
      Prefix(folder, *driveC, where);
      return;
    }
    if (depth == 0) return;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (TimeUp()) return;
      std::error_code status;
      // Folders of prefixes hold the prefixes themselves, not links to them.
      if (it->is_directory(status) && !it->is_symlink(status)) {
        Prefixes(it->path(), depth - 1, where);
      }
    }
  }

  // A folder the player chose: prefixes below it, and game folders a few levels down.
  void Below(const fs::path& folder, const std::string& where) {
    Prefixes(folder, kPrefixDepth, where);
    const fs::path root = Canonical(folder);
    std::vector<FoundGame> games;
    std::set<fs::path> visited;
    Walk(folder, root, kPrefixDepth + 1, visited, games, where, true);
    std::sort(games.begin(), games.end(),
              [](const FoundGame& a, const FoundGame& b) { return a.folder < b.folder; });
    for (FoundGame& game : games) {
      const bool known = std::any_of(found_.begin(), found_.end(), [&](const FoundGame& other) {
        return Canonical(other.folder) == Canonical(game.folder);
      });
      if (!known) found_.push_back(std::move(game));
    }
  }

  std::vector<FoundGame> Found() { return std::move(found_); }

 private:
  void Prefix(const fs::path& prefix, const fs::path& driveC, const std::string& where) {
    const fs::path root = Canonical(prefix);
    if (!prefixes_.insert(root).second) return;  // reached by another name
    std::vector<FoundGame> games;
    std::set<fs::path> visited;
    Walk(driveC, root, kDepthBelowDriveC, visited, games, where, true);
    std::sort(games.begin(), games.end(),
              [](const FoundGame& a, const FoundGame& b) { return a.folder < b.folder; });
    for (FoundGame& game : games) found_.push_back(std::move(game));
  }

  void Walk(const fs::path& folder, const fs::path& root, int depth, std::set<fs::path>& visited,
            std::vector<FoundGame>& games, const std::string& where, bool isDriveC = false) {
    if (TimeUp() || !visited.insert(Canonical(folder)).second) return;
    if (IsGameFolder(folder)) games.push_back({folder, where});
    if (depth == 0) return;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code status;
      if (!it->is_directory(status)) continue;
      // Windows' own folder, the bulk of a prefix, holds no game.
      if (isDriveC && EqualsIgnoringAsciiCase(it->path().filename().string(), "windows")) continue;
      // A link is followed only while it stays inside its prefix.
      if (it->is_symlink(status) && !IsInside(Canonical(it->path()), root)) continue;
      Walk(it->path(), root, depth - 1, visited, games, where);
    }
  }

  std::chrono::steady_clock::time_point deadline_;
  std::set<fs::path> prefixes_;
  std::vector<FoundGame> found_;
};

// The libraries a Steam root lists in steamapps/libraryfolders.vdf ("path" lines), the
// root itself first.
std::vector<fs::path> SteamLibraries(const fs::path& steamRoot) {
  std::vector<fs::path> libraries = {steamRoot};
  const fs::path list = steamRoot / "steamapps" / "libraryfolders.vdf";
  // A list of libraries is a few kilobytes: a larger file is passed over unread.
  constexpr size_t kMaxListBytes = size_t{1} << 20;
  std::string text;
  if (ReadFileBytes(list, text, kMaxListBytes, Links::Followed) != ReadOutcome::Read)
    return libraries;
  // Lines of the form:   "path"    "/data/SteamLibrary"
  size_t at = 0;
  while ((at = text.find("\"path\"", at)) != std::string::npos) {
    at += 6;
    const size_t open = text.find('"', at);
    if (open == std::string::npos) break;
    std::string path;
    size_t i = open + 1;
    for (; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) ++i;  // "\\" stands for "\"
      path += text[i];
    }
    at = i;
    if (!path.empty()) libraries.push_back(path);
  }
  return libraries;
}

struct Place {
  fs::path folder;
  int depth;  // how deep below folder the prefixes lie at most
  std::string where;
};

std::vector<Place> PlacesOf(const SearchRoots& roots) {
  const fs::path& home = roots.home;
  const fs::path flatpak = home / ".var" / "app";
  std::vector<Place> places;
  places.push_back({home / ".wine", 0, "Wine, default prefix"});
  if (roots.winePrefix) places.push_back({*roots.winePrefix, 0, "Wine, $WINEPREFIX"});
  const std::pair<fs::path, std::string> steamRoots[] = {
      {home / ".local" / "share" / "Steam", "Steam (Proton)"},
      {home / ".steam" / "steam", "Steam (Proton)"},
      {home / ".steam" / "root", "Steam (Proton)"},
      {flatpak / "com.valvesoftware.Steam" / ".local" / "share" / "Steam",
       "Steam (Proton, Flatpak)"},
      {flatpak / "com.valvesoftware.Steam" / "data" / "Steam", "Steam (Proton, Flatpak)"}};
  std::set<fs::path> libraries;
  for (const auto& [root, name] : steamRoots) {
    for (const fs::path& library : SteamLibraries(root)) {
      if (!libraries.insert(Canonical(library)).second) continue;
      places.push_back({library / "steamapps" / "compatdata", 2,
                        name + ", library " + library.lexically_normal().string()});
    }
  }
  places.push_back({home / "Games" / "Heroic" / "Prefixes", 2, "Heroic"});
  places.push_back({flatpak / "com.heroicgameslauncher.hgl" / "config" / "heroic" / "Prefixes", 2,
                    "Heroic (Flatpak)"});
  places.push_back({home / ".local" / "share" / "bottles" / "bottles", 1, "Bottles"});
  places.push_back({flatpak / "com.usebottles.bottles" / "data" / "bottles" / "bottles", 1,
                    "Bottles (Flatpak)"});
  places.push_back({home / ".local" / "share" / "lutris" / "prefixes", 1, "Lutris"});
  places.push_back(
      {flatpak / "net.lutris.Lutris" / "data" / "lutris" / "prefixes", 1, "Lutris (Flatpak)"});
  // Lutris puts its prefixes here by default; so do many players.
  places.push_back({home / "Games", kPrefixDepth, "Games folder"});
  return places;
}

}  // namespace

bool IsGameFolder(const fs::path& folder) {
  const std::optional<fs::path> ai = Child(folder, "AI");
  return ai && IsFile(Child(*ai, "AIRacers.ini")) && IsFile(Child(*ai, "racetune.ini"));
}

std::vector<FoundGame> FindGames(const SearchRoots& roots, std::chrono::milliseconds limit) {
  Search search(std::chrono::steady_clock::now() + limit);
  for (const Place& place : PlacesOf(roots)) {
    if (search.TimeUp()) break;
    search.Prefixes(place.folder, place.depth, place.where);
  }
  return search.Found();
}

std::vector<FoundGame> FindGamesBelow(const fs::path& folder, std::chrono::milliseconds limit) {
  Search search(std::chrono::steady_clock::now() + limit);
  const std::string where = folder.lexically_normal().string();
  // A Steam library, or Steam's own folder, which names its other libraries: the prefixes
  // lie in steamapps/compatdata/<id>/pfx, deeper than a look below the folder reaches.
  for (const fs::path& library : SteamLibraries(folder)) {
    if (const std::optional<fs::path> steamapps = Child(library, "steamapps")) {
      if (const std::optional<fs::path> compatdata = Child(*steamapps, "compatdata")) {
        search.Prefixes(*compatdata, 2, where);
      }
    }
  }
  search.Below(folder, where);
  return search.Found();
}

std::string SearchedPlaces() {
  return "~/.wine, $WINEPREFIX, Steam's compatdata in every Steam library, the prefixes of "
         "Lutris, Heroic and Bottles, and ~/Games";
}

}  // namespace rivalkit::app
