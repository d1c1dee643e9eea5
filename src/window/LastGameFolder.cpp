#include "window/LastGameFolder.h"

#include <string_view>
#include <system_error>

#include "platform/ProfileDocument.h"
#include "platform/ReplaceFile.h"

namespace rivalkit::window {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSection = "Start";
constexpr std::string_view kKey = "LastGameFolder";

}  // namespace

fs::path SettingsFile(const char* xdgConfigHome, const fs::path& home) {
  // A relative $XDG_CONFIG_HOME is to be ignored, as desktops agree.
  const fs::path base = xdgConfigHome && fs::path(xdgConfigHome).is_absolute()
                            ? fs::path(xdgConfigHome)
                            : home / ".config";
  return base / "rivalkit" / "rivalkit.conf";
}

std::optional<fs::path> LastGameFolder(const fs::path& settingsFile) {
  std::string bytes;
  if (ReadFileBytes(settingsFile, bytes, kMaxGameFileBytes, Links::Followed) != ReadOutcome::Read)
    return std::nullopt;
  const std::optional<std::string> folder = ProfileDocument(std::move(bytes)).Find(kSection, kKey);
  if (!folder || folder->empty()) return std::nullopt;
  const fs::path named(std::u8string(folder->begin(), folder->end()));
  if (!named.is_absolute()) return std::nullopt;
  return named;
}

bool RememberGameFolder(const fs::path& settingsFile, const fs::path& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec).lexically_normal();
  if (ec) return false;
  std::string bytes;
  if (IsUnreadable(ReadFileBytes(settingsFile, bytes, kMaxGameFileBytes, Links::Followed))) {
    return false;
  }
  ProfileDocument document(std::move(bytes));
  const std::u8string utf8 = absolute.u8string();
  const std::string text(utf8.begin(), utf8.end());
  if (document.Find(kSection, kKey) == text) return true;
  if (!document.Write(kSection, kKey, text)) return false;
  fs::create_directories(settingsFile.parent_path(), ec);
  return ReplaceFileContents(WithFolderLinksFollowed(settingsFile), document.Bytes()).done;
}

}  // namespace rivalkit::window
