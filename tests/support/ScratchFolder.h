#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rivalkit {

// The working folder in full: the game folder of a test that laid the game out there.
inline std::filesystem::path WorkingFolder() {
  return std::filesystem::current_path();
}

}  // namespace rivalkit

namespace rivalkit::testing {

// A fresh folder under the system's temporary folder, made the working folder for the
// object's life and removed afterwards. The game files are found relative to the
// working folder, as in the game's installation folder.
class ScratchFolder {
 public:
  // base: where the folder is made, the system's temporary folder unless given.
  explicit ScratchFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path())
      : previous_(std::filesystem::current_path()) {
    std::random_device random;
    path_ = base / ("rivalkit-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // Give back write permission that a test took away, so everything can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
      std::filesystem::permissions(
          it->path(), std::filesystem::perms::owner_all,
          std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted; std::wstring gives them in Windows' own characters.
template <class Name = std::string>
std::vector<Name> FolderEntries(const std::filesystem::path& folder) {
  std::vector<Name> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if constexpr (std::is_same_v<Name, std::wstring>) {
      names.push_back(entry.path().filename().wstring());
    } else {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace rivalkit::testing
