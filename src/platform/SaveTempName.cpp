#include "platform/SaveTempName.h"

#include <atomic>
#include <random>
#include <type_traits>

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

using Units = fs::path::string_type;
using Unit = Units::value_type;

constexpr size_t kMaxNameUnits = 255;
constexpr size_t kDigits = 16;
const Units kMark = fs::path(".rivalkit-").native();

// The file's name cut so that the temp name fits, never inside a character: a UTF-8
// sequence on POSIX systems, a surrogate pair on Windows.
Units ShortName(const fs::path& path) {
  Units name = path.filename().native();
  const size_t room = kMaxNameUnits - 1 - kMark.size() - kDigits;
  if (name.size() <= room) return name;
  size_t cut = room;
  if constexpr (sizeof(Unit) == 1) {
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  } else {
    const uint32_t last = static_cast<std::make_unsigned_t<Unit>>(name[cut - 1]);
    if (last >= 0xD800 && last <= 0xDBFF) --cut;
  }
  name.resize(cut);
  return name;
}

Units Prefix(const fs::path& path) {
  Units prefix(1, Unit('.'));
  prefix += ShortName(path);
  prefix += kMark;
  return prefix;
}

bool IsHexDigit(Unit c) {
  return (c >= Unit('0') && c <= Unit('9')) || (c >= Unit('a') && c <= Unit('f'));
}

}  // namespace

fs::path SaveTempName(const fs::path& path, uint64_t unique) {
  Units name = Prefix(path);
  for (int shift = 60; shift >= 0; shift -= 4) {
    name += Unit("0123456789abcdef"[(unique >> shift) & 0xF]);
  }
  return fs::path(name);
}

uint64_t NewSaveTempNumber() {
  static const uint64_t base = [] {
    std::random_device device;
    return (uint64_t{device()} << 32) ^ device();
  }();
  static std::atomic<uint64_t> counter{0};
  // A different odd step for every process spreads the numbers of one process apart.
  return base + counter++ * 0x9E3779B97F4A7C15ull;
}

namespace {

// Whether entry ends in the mark and the digits.
bool EndsAsSaveTempName(const Units& entry) {
  if (entry.size() < kMark.size() + kDigits) return false;
  const size_t digitsAt = entry.size() - kDigits;
  if (entry.compare(digitsAt - kMark.size(), kMark.size(), kMark) != 0) return false;
  for (size_t i = digitsAt; i < entry.size(); ++i) {
    if (!IsHexDigit(entry[i])) return false;
  }
  return true;
}

}  // namespace

bool IsSaveTempName(const fs::path& path, const fs::path& entryName) {
  const Units& entry = entryName.native();
  const Units prefix = Prefix(path);
  return entry.size() == prefix.size() + kDigits && entry.compare(0, prefix.size(), prefix) == 0 &&
         EndsAsSaveTempName(entry);
}

bool IsAnySaveTempName(const fs::path& entryName) {
  const Units& entry = entryName.native();
  // A dot, at least one unit of the file's name, the mark and the digits.
  return entry.size() > 1 + kMark.size() + kDigits && entry.front() == Unit('.') &&
         EndsAsSaveTempName(entry);
}

}  // namespace rivalkit
