#include "platform/UnfinishedWrite.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/Sha256.h"

namespace rivalkit {

namespace {

constexpr std::string_view kHeader = "Rivalkit unfinished write 1\n";
// A name, two sizes and two digests: the header never needs more.
constexpr size_t kMaxHeaderLine = 1024;

// Takes one line (without its LF) off the front of text.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos || end > kMaxHeaderLine) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

struct Part {
  size_t size = 0;
  std::string_view digest;
};

// "<label> <size> <digest>"
std::optional<Part> ParsePart(std::optional<std::string_view> line, std::string_view label) {
  if (!line || !line->starts_with(label) || line->size() < label.size() + 1 + 1 + 1 + 64) {
    return std::nullopt;
  }
  std::string_view rest = line->substr(label.size() + 1);
  Part part;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), part.size);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  if (rest.size() != 65 || rest.front() != ' ') return std::nullopt;
  part.digest = rest.substr(1);
  return part;
}

std::string PartLine(std::string_view label, size_t size, std::string_view digest) {
  return std::string(label) + " " + std::to_string(size) + " " + std::string(digest) + "\n";
}

// Of the old and the new bytes, side by side.
std::vector<std::string> DigestsOf(std::string_view oldBytes, std::string_view newBytes) {
  const std::string_view texts[] = {oldBytes, newBytes};
  return Sha256HexEach(texts);
}

}  // namespace

std::string UnfinishedWrite::Header(std::string_view name, size_t oldSize,
                                    std::string_view oldDigest, size_t newSize,
                                    std::string_view newDigest) {
  std::string header(kHeader);
  header += "name " + std::string(name) + "\n";
  header += PartLine("old", oldSize, oldDigest);
  header += PartLine("new", newSize, newDigest);
  return header;
}

std::string UnfinishedWrite::Encode() const {
  const std::vector<std::string> digests = DigestsOf(oldBytes, newBytes);
  std::string stored = Header(name, oldBytes.size(), digests[0], newBytes.size(), digests[1]);
  stored += oldBytes;
  stored += newBytes;
  return stored;
}

std::optional<UnfinishedWrite> UnfinishedWrite::Decode(std::string_view stored) {
  if (!stored.starts_with(kHeader)) return std::nullopt;
  stored.remove_prefix(kHeader.size());
  const std::optional<std::string_view> nameLine = TakeLine(stored);
  if (!nameLine || !nameLine->starts_with("name ") || nameLine->size() == 5) return std::nullopt;
  const std::optional<Part> old = ParsePart(TakeLine(stored), "old");
  const std::optional<Part> fresh = ParsePart(TakeLine(stored), "new");
  if (!old || !fresh || old->size > stored.size() || fresh->size != stored.size() - old->size) {
    return std::nullopt;
  }
  UnfinishedWrite write{std::string(nameLine->substr(5)), std::string(stored.substr(0, old->size)),
                        std::string(stored.substr(old->size))};
  if (DigestsOf(write.oldBytes, write.newBytes) !=
      std::vector<std::string>{std::string(old->digest), std::string(fresh->digest)}) {
    return std::nullopt;
  }
  return write;
}

bool UnfinishedWrite::MayHaveLeft(std::string_view bytes) const {
  if (bytes == newBytes) return true;
  // Longer than the old text: only the new one's start can have made it so.
  if (bytes.size() > oldBytes.size()) return std::string_view(newBytes).starts_with(bytes);
  if (bytes.size() < oldBytes.size()) return false;
  // The same length as the old text: the new text's first k bytes, then the old text's
  // rest, for some k no longer than the new text.
  const size_t reach = std::min(newBytes.size(), bytes.size());
  size_t samePrefix = 0;
  while (samePrefix < reach && bytes[samePrefix] == newBytes[samePrefix]) ++samePrefix;
  size_t oldFrom = bytes.size();
  while (oldFrom > 0 && bytes[oldFrom - 1] == oldBytes[oldFrom - 1]) --oldFrom;
  return oldFrom <= samePrefix;
}

}  // namespace rivalkit
