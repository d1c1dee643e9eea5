#include <system_error>

#include "platform/Sha256.h"

namespace rivalkit {

Sha256UnderWay::Sha256UnderWay(std::span<const std::string_view> texts) {
  for (std::string_view text : texts) Add(text);
}

void Sha256UnderWay::Add(std::string_view text) {
  Add(std::span(&text, 1));
}

void Sha256UnderWay::Add(std::span<const std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  // A thread costs about what the digest of a few hundred kilobytes does: a shorter text
  // is hashed when its digest is asked for, on the asking thread.
  constexpr size_t kLongText = size_t{256} << 10;
  const auto policy = size >= kLongText ? std::launch::async : std::launch::deferred;
  auto digest = [pieces = std::vector<std::string_view>(pieces.begin(), pieces.end())] {
    return Sha256Hex(pieces);
  };
  try {
    underWay_.push_back(std::async(policy, digest).share());
  } catch (const std::system_error&) {
    // No thread to be had (a limit on processes, say): the digest is still taken, later.
    underWay_.push_back(std::async(std::launch::deferred, digest).share());
  }
}

// The last future of a std::async joins its thread when it goes.
Sha256UnderWay::~Sha256UnderWay() = default;

const std::vector<std::string>& Sha256UnderWay::Digests() {
  // get() hands on what a digest threw, again at each call.
  for (size_t i = digests_.size(); i < underWay_.size(); ++i) {
    digests_.push_back(underWay_[i].get());
  }
  return digests_;
}

std::vector<std::string> Sha256HexEach(std::span<const std::string_view> texts) {
  Sha256UnderWay digests(texts);
  return digests.Digests();
}

}  // namespace rivalkit
