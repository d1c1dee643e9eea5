// Every GoogleTest program under Wine shares the prefix's %LOCALAPPDATA%: each gives itself a
// data folder of its own for its life, so that no test meets another program's records and
// sets, and none is left behind. On Linux each test moves $HOME instead (PlayerHome.h).
#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/UserDataFolder.h"

namespace {

class OwnDataFolder {
 public:
  OwnDataFolder() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("rivalkit-data-" + std::to_string(::GetCurrentProcessId()) + "-" +
               std::to_string(random()));
    std::filesystem::create_directories(folder_);
    rivalkit::SetUserDataFolderForTests(folder_);
  }
  ~OwnDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  OwnDataFolder(const OwnDataFolder&) = delete;
  OwnDataFolder& operator=(const OwnDataFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

const OwnDataFolder ownDataFolder;

}  // namespace
#endif
