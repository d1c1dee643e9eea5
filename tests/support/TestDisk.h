#pragma once

// The file system the tests' writes go through: the system's own calls, each step counted,
// so that a test can end writing at a step as a kill ends the process, change an entry
// right before a step as another program would, see what each sync made durable, and give
// the answers of Windows that Wine cannot give.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#endif

#include "platform/FileSystem.h"

namespace rivalkit::testing {

class StepDisk final : public system::SystemFileSystem {
 public:
  StepDisk() = default;
  ~StepDisk() override { system::InstallFileSystem(nullptr); }
  StepDisk(const StepDisk&) = delete;
  StepDisk& operator=(const StepDisk&) = delete;

  // From the step-th step from now on nothing more reaches the disk, and every step fails,
  // as a dead process's would; nothing: writing never ends. A write is two steps, so that it
  // can end halfway through, as a kill in the middle of a large write leaves it.
  void EndAtStep(std::optional<uint64_t> step) {
    steps_ = 0;
    end_ = step.value_or(kNever);
  }
  // The steps counted since EndAtStep or BeforeStep, and whether writing has ended.
  uint64_t Steps() const { return steps_; }
  bool Ended() const { return end_ != kNever && steps_ >= end_; }
  // Runs action once, right before the step-th step from now, as another program at work
  // on the same folders would change them at that moment; no step ends. kNever clears it.
  void BeforeStep(uint64_t step, std::function<void()> action) {
    steps_ = 0;
    action_ = std::move(action);
    actionAt_ = step;
  }
  static constexpr uint64_t kNever = UINT64_MAX;

  // Told of every sync that succeeded: a file's bytes, or a folder's entries, made durable.
  std::function<void(bool folder, const std::filesystem::path& path)> synced;
  // Runs in a write in place once its record is durable, before the file is touched; what
  // it throws ends the write there, as a kill would.
  std::function<void()> beforeWritingInPlace;
#ifdef _WIN32
  // What Windows answers where Wine cannot: the error a POSIX rename gives without running
  // (0: it runs), the reparse tag of an entry, whether an access is granted, whether
  // Controlled folder access guards a folder. Empty: the system answers.
  std::function<unsigned long()> posixRenameRefusal;
  std::function<unsigned long(const std::wstring& path)> reparseTags;
  std::function<bool(const std::wstring& path, unsigned long access)> access;
  std::function<bool(const std::filesystem::path& folder)> controlledFolders;
#endif

#ifdef _WIN32
  bool Write(HANDLE file, std::span<const std::string_view> parts) override {
    return WriteBounded(parts, [&](std::span<const std::string_view> bounded) {
      return SystemFileSystem::Write(file, bounded);
    });
  }
  bool Flush(HANDLE file, const std::filesystem::path& path) override {
    return Step() && SystemFileSystem::Flush(file, path);
  }
  bool Cut(HANDLE file) override {
    return Step() && SystemFileSystem::Cut(file);
  }
  HANDLE MakeFile(HANDLE folder, const std::filesystem::path& path) override {
    return Step() ? SystemFileSystem::MakeFile(folder, path) : INVALID_HANDLE_VALUE;
  }
  bool SetAttributes(HANDLE file, DWORD attributes) override {
    return Step() && SystemFileSystem::SetAttributes(file, attributes);
  }
  bool RenameOver(HANDLE file, HANDLE folder, const std::wstring& from, const std::wstring& to,
                  const std::wstring& name) override {
    return Step() && SystemFileSystem::RenameOver(file, folder, from, to, name);
  }
  bool MoveAsNew(const std::wstring& from, const std::wstring& to) override {
    return Step() && SystemFileSystem::MoveAsNew(from, to);
  }
  bool RenameInto(HANDLE entry, HANDLE folder, const std::wstring& name) override {
    return Step() && SystemFileSystem::RenameInto(entry, folder, name);
  }
  bool Delete(HANDLE entry) override {
    return Step() && SystemFileSystem::Delete(entry);
  }
  bool DeleteByPath(const std::wstring& path) override {
    return Step() && SystemFileSystem::DeleteByPath(path);
  }
  bool MakeFolder(const std::wstring& path) override {
    return Step() && SystemFileSystem::MakeFolder(path);
  }
  DWORD PosixRenameRefusal() override {
    return posixRenameRefusal ? posixRenameRefusal() : 0;
  }
  DWORD ReparseTag(const std::wstring& path, DWORD attributes, DWORD tag, bool listed) override {
    return reparseTags ? reparseTags(path)
                       : SystemFileSystem::ReparseTag(path, attributes, tag, listed);
  }
  bool Grants(const std::wstring& path, DWORD wanted, DWORD flags) override {
    return access ? access(path, wanted) : SystemFileSystem::Grants(path, wanted, flags);
  }
  // A test that gives the access rule gives the whole answer of the access lists.
  bool FolderTakesNewFile(const std::filesystem::path& path) override {
    return access || SystemFileSystem::FolderTakesNewFile(path);
  }
  bool ControlledFolderAccessGuards(const std::filesystem::path& folder) override {
    return controlledFolders ? controlledFolders(folder)
                             : SystemFileSystem::ControlledFolderAccessGuards(folder);
  }
#else
  bool Write(int file, std::span<const std::string_view> parts) override {
    return WriteBounded(parts, [&](std::span<const std::string_view> bounded) {
      return SystemFileSystem::Write(file, bounded);
    });
  }
  bool Sync(int file, bool folder, const std::filesystem::path& path) override {
    if (!Step() || !SystemFileSystem::Sync(file, folder, path)) return false;
    if (synced) synced(folder, path);
    return true;
  }
  bool Cut(int file, off_t size) override {
    return Step() && SystemFileSystem::Cut(file, size);
  }
  int CreateIn(int folder, const char* name, mode_t mode) override {
    return Step() ? SystemFileSystem::CreateIn(folder, name, mode) : -1;
  }
  bool KeepOwnerAndMode(int file, int folder, const char* old) override {
    return Step() && SystemFileSystem::KeepOwnerAndMode(file, folder, old);
  }
  bool RenameOver(int fromFolder, const char* from, int toFolder, const char* to) override {
    return Step() && SystemFileSystem::RenameOver(fromFolder, from, toFolder, to);
  }
  bool RenameAsNew(int fromFolder, const char* from, int toFolder, const char* to,
                   bool& linked) override {
    linked = false;
    return Step() && SystemFileSystem::RenameAsNew(fromFolder, from, toFolder, to, linked);
  }
  bool Remove(int folder, const char* name) override {
    return Step() && SystemFileSystem::Remove(folder, name);
  }
  bool MakeFolder(int folder, const char* name) override {
    return Step() && SystemFileSystem::MakeFolder(folder, name);
  }
#endif
  void BeforeWritingInPlace() override {
    if (beforeWritingInPlace) beforeWritingInPlace();
  }

 private:
  // A step refused, with the error a dead process's call would leave.
  static bool Refused() {
#ifdef _WIN32
    ::SetLastError(ERROR_GEN_FAILURE);
#else
    errno = EIO;
#endif
    return false;
  }

  // Counts a step: whether it may change the disk.
  bool MayTakeStep() {
    if (actionAt_ != kNever) {
      if (++steps_ == actionAt_) {
        actionAt_ = kNever;
        std::function<void()> action = std::move(action_);
        action_ = nullptr;
        action();
      }
      return true;
    }
    if (end_ == kNever) return true;
    if (steps_ >= end_) return false;
    return ++steps_ < end_;
  }
  bool Step() {
    return MayTakeStep() || Refused();
  }

  // The parts as far as they reach the disk: all of them, or, where writing ends at the
  // write's second step, the first half of their bytes, or none.
  template <class WriteParts>
  bool WriteBounded(std::span<const std::string_view> parts, WriteParts write) {
    size_t total = 0;
    for (std::string_view part : parts) total += part.size();
    size_t left = !MayTakeStep() ? 0 : !MayTakeStep() ? total / 2 : total;
    const bool whole = left == total && !Ended();
    std::vector<std::string_view> bounded;
    for (std::string_view part : parts) {
      if (left == 0) break;
      bounded.push_back(part.substr(0, left));
      left -= bounded.back().size();
    }
    if (!write(std::span<const std::string_view>(bounded))) return false;
    return whole || Refused();
  }

  std::atomic<uint64_t> steps_{0};
  std::atomic<uint64_t> end_{kNever};
  std::atomic<uint64_t> actionAt_{kNever};
  std::function<void()> action_;
};

// The test program's file system: installed at its first use, for the rest of the program.
// The one place a test puts its own file system in.
inline StepDisk& TestDisk() {
  static StepDisk disk;
  static const bool installed = (system::InstallFileSystem(&disk), true);
  (void)installed;
  return disk;
}

}  // namespace rivalkit::testing
