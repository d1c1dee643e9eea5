#pragma once

// A model of a power cut: every entry change whose folder was not synced is dropped. A
// folder's entries are as they were when the folder was last flushed (or as they were
// before the write); a file's bytes are what the file holds at the cut, since the system
// writes a file's data out whenever it likes, or, for a file no folder holds any more, what
// it held when it was last flushed (or before the write, or none).
// The test file system reports each sync (support/TestDisk.h); this records what it
// made durable, and lays the folder out again as the disk would hold it after the cut.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "support/ScratchFolder.h"
#include "support/TestDisk.h"

namespace rivalkit::testing {

class PowerCut {
 public:
  // Records from now on, starting from the trees below root's entries of these names as
  // they stand; the rest of root is no part of it.
  PowerCut(std::filesystem::path root, std::vector<std::string> names)
      : root_(std::move(root)), names_(std::move(names)) {
    rootId_ = IdOf(root_);
    Walk(root_);
    TestDisk().synced = [this](bool folder, const std::filesystem::path& path) {
      if (folder) {
        folders_[IdOf(path)] = EntriesOf(path);
      } else if (const std::optional<std::string> id = IdOf(path)) {
        files_[*id] = ReadBytes(path);
      }
    };
  }
  ~PowerCut() { TestDisk().synced = nullptr; }
  PowerCut(const PowerCut&) = delete;
  PowerCut& operator=(const PowerCut&) = delete;

  // Lays the tree below root out as the disk holds it after a cut now. A folder that is
  // there in both keeps its place on the disk, moved where the cut leaves it, so that what
  // is named after a folder's identity stays so.
  void LayOut() const {
    TestDisk().synced = nullptr;
    namespace fs = std::filesystem;
    const fs::path staging = root_ / ".power-cut";
    fs::create_directory(staging);
    // Every folder the cut keeps goes aside first, by a rename that keeps it what it is.
    for (bool moved = true; moved;) {
      moved = false;
      std::error_code ec;
      for (auto it = fs::recursive_directory_iterator(root_, ec);
           it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        if (it.depth() == 0 && !Modelled(it->path())) {
          it.disable_recursion_pending();
          continue;
        }
        if (!fs::is_directory(it->symlink_status(statusError)) ||
            it->path().parent_path() == staging) {
          continue;
        }
        const std::optional<std::string> id = IdOf(it->path());
        if (id && folders_.count(id)) {
          // Moving a folder takes the right to write in it and in the folder it leaves.
          fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
          fs::permissions(it->path().parent_path(), fs::perms::owner_all, fs::perm_options::add,
                          ec);
          std::error_code renamed;
          fs::rename(it->path(), staging / Staged(*id), renamed);
          if (renamed) throw fs::filesystem_error("the power cut cannot move", it->path(), renamed);
          moved = true;
          break;
        }
      }
    }
    std::error_code ec;
    // The bytes of every file at the cut.
    std::map<std::string, std::string> now = files_;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      std::error_code statusError;
      if (it.depth() == 0 && !Modelled(it->path()) && it->path() != staging) {
        it.disable_recursion_pending();
        continue;
      }
      if (!fs::is_regular_file(it->symlink_status(statusError))) continue;
      if (const std::optional<std::string> id = IdOf(it->path())) now[*id] = ReadBytes(it->path());
    }
    for (const auto& entry : fs::directory_iterator(root_, ec)) {
      if (Modelled(entry.path())) RemoveAll(entry.path());
    }
    if (rootId_) LayOutFolder(root_, *rootId_, staging, now);
    RemoveAll(staging);
  }

 private:
  struct Entry {
    std::string name;
    std::string id;
    bool folder;
  };

  // The inode and when it was made: an inode number comes again soon after its file goes.
  static std::optional<std::string> IdOf(const std::filesystem::path& path) {
    struct statx info;
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &info) != 0) {
      return std::nullopt;
    }
    return std::to_string(info.stx_ino) + "." + std::to_string(info.stx_btime.tv_sec) + "." +
           std::to_string(info.stx_btime.tv_nsec);
  }

  static std::vector<Entry> EntriesOf(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::optional<std::string> id = IdOf(entry.path());
      if (!id) continue;
      std::error_code statusError;
      entries.push_back({entry.path().filename().string(), *id,
                         std::filesystem::is_directory(entry.symlink_status(statusError))});
    }
    return entries;
  }

  bool Modelled(const std::filesystem::path& path) const {
    return path.parent_path() == root_ &&
           std::find(names_.begin(), names_.end(), path.filename().string()) != names_.end();
  }

  // What stands before the write counts as synced.
  void Walk(const std::filesystem::path& folder) {
    const std::vector<Entry> entries = EntriesOf(folder);
    folders_[IdOf(folder)] = entries;
    for (const Entry& entry : entries) {
      if (folder == root_ && !Modelled(folder / entry.name)) continue;
      if (entry.folder) {
        Walk(folder / entry.name);
      } else {
        files_[entry.id] = ReadBytes(folder / entry.name);
      }
    }
  }

  static std::string Staged(const std::string& id) {
    std::string name = id;
    for (char& c : name) {
      if (c == '.') c = '-';
    }
    return name;
  }

  static void RemoveAll(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path, ec);
  }

  void LayOutFolder(const std::filesystem::path& at, const std::string& id,
                    const std::filesystem::path& staging,
                    const std::map<std::string, std::string>& bytes) const {
    namespace fs = std::filesystem;
    const auto listed = folders_.find(std::optional<std::string>(id));
    // The files a kept folder holds now give way to what the cut leaves there.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(at, ec)) {
      if (entry.path() != staging && (at != root_ || Modelled(entry.path()))) {
        RemoveAll(entry.path());
      }
    }
    if (listed == folders_.end()) return;  // made, never flushed: empty
    for (const Entry& entry : listed->second) {
      const fs::path path = at / entry.name;
      if (at == root_ && !Modelled(path)) continue;
      if (entry.folder) {
        const fs::path kept = staging / Staged(entry.id);
        if (fs::exists(fs::symlink_status(kept, ec))) {
          fs::rename(kept, path);
        } else {
          fs::create_directory(path);
        }
        LayOutFolder(path, entry.id, staging, bytes);
        continue;
      }
      const auto held = bytes.find(entry.id);
      WriteBytes(path, held == bytes.end() ? std::string() : held->second);
    }
  }

  std::filesystem::path root_;
  std::vector<std::string> names_;
  std::optional<std::string> rootId_;
  std::map<std::optional<std::string>, std::vector<Entry>> folders_;
  std::map<std::string, std::string> files_;
};

}  // namespace rivalkit::testing
