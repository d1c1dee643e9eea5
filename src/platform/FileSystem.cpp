#include "platform/FileSystem.h"

#include <atomic>

namespace rivalkit::system {

namespace {

std::atomic<FileSystem*> installed{nullptr};

}  // namespace

FileSystem& Disk() {
  static SystemFileSystem systems;
  FileSystem* fileSystem = installed.load();
  return fileSystem ? *fileSystem : systems;
}

void InstallFileSystem(FileSystem* fileSystem) {
  installed = fileSystem;
}

}  // namespace rivalkit::system
