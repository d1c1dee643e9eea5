#include <future>

#include "platform/Sha256.h"

namespace rivalkit {

std::vector<std::string> Sha256HexEach(std::span<const std::string_view> texts) {
  std::vector<std::future<std::string>> others;
  for (size_t i = 1; i < texts.size(); ++i) {
    others.push_back(std::async(std::launch::async, [text = texts[i]] { return Sha256Hex(text); }));
  }
  std::vector<std::string> digests;
  digests.reserve(texts.size());
  if (!texts.empty()) digests.push_back(Sha256Hex(texts[0]));
  // A future left waiting joins its thread when it goes; get() hands on what it threw.
  for (std::future<std::string>& other : others) digests.push_back(other.get());
  return digests;
}

}  // namespace rivalkit
