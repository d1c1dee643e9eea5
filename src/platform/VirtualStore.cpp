#include "platform/VirtualStore.h"

#include "platform/AsciiCase.h"

namespace rivalkit {

namespace {

std::wstring_view WithoutLongPrefix(std::wstring_view path) {
  constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\";
  constexpr std::wstring_view kLong = L"\\\\?\\";
  if (path.starts_with(kUnc)) return path.substr(kUnc.size() - 1);  // keep one "\" of "\\"
  if (path.starts_with(kLong)) return path.substr(kLong.size());
  return path;
}

std::wstring_view WithoutTrailingSeparators(std::wstring_view path) {
  while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.remove_suffix(1);
  return path;
}

// Windows compares names by its upper-case table; Latin letters and the accented
// letters of the Western code pages cover the folders that are protected.
wchar_t Folded(wchar_t c) {
  if (c == L'/') return L'\\';
  if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<wchar_t>(c - 32);
  return c;
}

bool SameName(std::wstring_view a, std::wstring_view b) {
  return EqualsFolded(a, b, Folded);
}

// Whether path is folder or lies below it.
bool IsBelow(std::wstring_view path, std::wstring_view folder) {
  if (folder.empty() || path.size() < folder.size()) return false;
  if (!SameName(path.substr(0, folder.size()), folder)) return false;
  return path.size() == folder.size() || folder.back() == L'\\' ||
         Folded(path[folder.size()]) == L'\\';
}

}  // namespace

std::optional<std::wstring> VirtualStorePlace(std::wstring_view fullPath,
                                              const VirtualStoreRule& rule) {
  if (!rule.active || rule.store.empty()) return std::nullopt;
  const std::wstring_view path = WithoutLongPrefix(fullPath);
  // Only files on a drive: "C:\...".
  if (path.size() < 4 || path[1] != L':' || Folded(path[2]) != L'\\') return std::nullopt;
  bool isProtected = false;
  for (const std::wstring& folder : rule.protectedFolders) {
    const std::wstring_view root = WithoutTrailingSeparators(WithoutLongPrefix(folder));
    if (IsBelow(path, root) && path.size() > root.size()) isProtected = true;
  }
  const std::wstring_view store = WithoutTrailingSeparators(WithoutLongPrefix(rule.store));
  // The store itself is the user's own, never virtualized.
  if (!isProtected || IsBelow(path, store)) return std::nullopt;
  // The path without its drive, below the store.
  std::wstring place(store);
  for (wchar_t c : path.substr(2)) place.push_back(c == L'/' ? L'\\' : c);
  return place;
}

FilePlace PlaceToRead(const FilePlaceFacts& facts) {
  return facts.virtualized && facts.copyInStore ? FilePlace::Store : FilePlace::GameFolder;
}

FilePlace PlaceToWrite(const FilePlaceFacts& facts) {
  if (!facts.virtualized) return FilePlace::GameFolder;
  if (facts.copyInStore) return FilePlace::Store;
  return facts.gameFolderRefusal == WriteRefusal::NoRight ? FilePlace::Store
                                                          : FilePlace::GameFolder;
}

}  // namespace rivalkit
