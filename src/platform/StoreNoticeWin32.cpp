// The facts behind a store notice, as Windows keeps them; see StoreNotice.h.
#include <windows.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/ReplaceFile.h"
#include "platform/StoreNotice.h"
#include "platform/SystemFile.h"
#include "platform/UnderWine.h"
#include "platform/VirtualStore.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

// Windows compares these names by its upper-case table; the game's paths are Latin.
std::wstring Folded(std::wstring text) {
  for (wchar_t& c : text) {
    if (c == L'/') c = L'\\';
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
  }
  return text;
}

// Whether the layers of a value name RUNASADMIN among others, as "~ RUNASADMIN WIN98".
bool NamesRunAsAdministrator(const std::wstring& layers) {
  const std::wstring folded = Folded(layers);
  size_t start = 0;
  while (start < folded.size()) {
    const size_t end = std::min(folded.find(L' ', start), folded.size());
    if (folded.compare(start, end - start, L"RUNASADMIN") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<fs::path> ExeSetToRunAsAdministrator(const fs::path& gameFolder) {
  // "Run this program as an administrator" on an exe's Compatibility page, for the user or
  // for all users, written in the 64-bit or the 32-bit view of the registry.
  const std::wstring inside = Folded(gameFolder.native() + L"\\");
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
      HKEY layers = nullptr;
      if (::RegOpenKeyExW(
              root, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers", 0,
              KEY_QUERY_VALUE | view, &layers) != ERROR_SUCCESS) {
        continue;
      }
      std::optional<fs::path> found;
      for (DWORD index = 0; !found; ++index) {
        std::wstring name(32768, L'\0');
        std::wstring data(2048, L'\0');
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataBytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(layers, index, name.data(), &nameLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data.data()), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        name.resize(nameLength);
        data.resize(dataBytes / sizeof(wchar_t));
        while (!data.empty() && data.back() == L'\0') data.pop_back();
        if (Folded(name).starts_with(inside) && NamesRunAsAdministrator(data)) found = name;
      }
      ::RegCloseKey(layers);
      if (found) return found;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> StoreCopiesOf(const fs::path& gameFolder, const VirtualStoreRule& places) {
  const std::optional<std::wstring> store =
      VirtualStorePlace((gameFolder / L"AI").native(), places);
  if (!store) return std::nullopt;
  for (const wchar_t* file : {L"AIRacers.ini", L"racetune.ini"}) {
    if (KindOf(fs::path(*store) / file) != EntryKind::None) {
      return fs::path(*store).parent_path();
    }
  }
  return std::nullopt;
}

std::optional<fs::path> CopiesDifferingFromTheGameFolder(const fs::path& gameFolder,
                                                         const VirtualStoreRule& places) {
  const std::optional<std::wstring> store =
      VirtualStorePlace((gameFolder / L"AI").native(), places);
  if (!store) return std::nullopt;
  for (const wchar_t* file : {L"AIRacers.ini", L"racetune.ini"}) {
    std::string copy;
    std::string own;
    // Both there, both read whole, and not the same: a file missing on either side is no
    // other file an elevated game would read.
    if (ReadFileBytes(fs::path(*store) / file, copy, kMaxGameFileBytes, Links::Followed) ==
            ReadOutcome::Read &&
        ReadFileBytes(gameFolder / L"AI" / file, own, kMaxGameFileBytes, Links::Followed) ==
            ReadOutcome::Read &&
        copy != own) {
      return fs::path(*store).parent_path();
    }
  }
  return std::nullopt;
}

StoreFacts StoreFactsOf(const fs::path& gameFolder) {
  StoreFacts facts;
  const VirtualStoreRule& rule = CurrentVirtualStoreRule();
  facts.virtualized = VirtualStorePlace((gameFolder / L"AI").native(), rule).has_value();
  // Below a folder Windows protects, elevated or not, the account decides which copies are
  // read; elsewhere every account reads the game folder.
  const bool protectedFolder =
      VirtualStorePlace((gameFolder / L"AI").native(), StorePlaces()).has_value();
  if (protectedFolder && !UnderWine()) facts.otherAccount = AccountsIfNotTheDesktops();
  if (facts.virtualized) {
    facts.gameRunsAsAdministrator = ExeSetToRunAsAdministrator(gameFolder);
    facts.copiesDiffer = CopiesDifferingFromTheGameFolder(gameFolder, rule);
  }
  // Under Wine nothing is virtualized: a game there never reads the store.
  facts.elevated = !UnderWine() && TokenIsElevated();
  if (facts.elevated) {
    facts.storeCopies = StoreCopiesOf(gameFolder, StorePlaces());
    facts.storeInForce = SystemVirtualizesLimitedPrograms();
  }
  return facts;
}

}  // namespace rivalkit
