#pragma once

// windows.h comes first: the other system headers build on it.
#include <windows.h>
//
#include <filesystem>
#include <string>
#include <string_view>

namespace rivalkit::testing {

// A folder whose files lie deeper than MAX_PATH, below base, made and removed with the
// long-prefixed calls: std::filesystem of mingw-w64 goes through the C runtime, which does
// not reach there. Its path (path()) is given without the prefix, as a player would name it.
class DeepFolder {
 public:
  explicit DeepFolder(const std::filesystem::path& base) {
    std::wstring path = std::filesystem::absolute(base).wstring();
    top_ = path + L"\\" + std::wstring(100, L'd');
    for (int level = 0; level < 3; ++level) {
      path += L"\\" + std::wstring(100, static_cast<wchar_t>(L'd' + level));
      ::CreateDirectoryW(Long(path).c_str(), nullptr);
    }
    path_ = path;
  }
  ~DeepFolder() { Remove(Long(top_)); }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  const std::wstring& path() const { return path_; }

  // Makes the folder at relative, and the folders above it below this folder.
  void MakeFolder(std::wstring_view relative) const {
    std::wstring path = path_;
    for (const auto& part : std::filesystem::path(relative)) {
      path += L"\\" + part.wstring();
      ::CreateDirectoryW(Long(path).c_str(), nullptr);
    }
  }

  void Write(std::wstring_view relative, std::string_view bytes) const {
    const HANDLE file = ::CreateFileW(Long(path_ + L"\\" + std::wstring(relative)).c_str(),
                                      GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
  }

  // The file's bytes; empty when it cannot be read.
  std::string Read(std::wstring_view relative) const {
    const HANDLE file =
        ::CreateFileW(Long(path_ + L"\\" + std::wstring(relative)).c_str(), GENERIC_READ,
                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
      bytes.append(chunk, got);
    ::CloseHandle(file);
    return bytes;
  }

 private:
  static std::wstring Long(const std::wstring& path) { return L"\\\\?\\" + path; }

  static void Remove(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        const DWORD attributes = found.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
          Remove(path);
        } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
          ::RemoveDirectoryW(path.c_str());  // a link: the link, not what it names
        } else {
          ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
          ::DeleteFileW(path.c_str());
        }
      } while (::FindNextFileW(search, &found));
      ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
  }

  std::wstring top_;
  std::wstring path_;
};

}  // namespace rivalkit::testing
