#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ReplaceFile.h"

namespace rivalkit {

// What a write in place is about to do, made durable before the file is touched: the
// file's name and its bytes before and after. A write in place puts the new bytes over
// the old ones from the start and then cuts the file to length, so a kill on the way
// leaves a mix of the two; the next reader finds this record and finishes the write.
struct UnfinishedWrite {
  std::string name;  // the file's name, without its folder
  std::string oldBytes;
  std::string newBytes;

  // The largest record: the header's four lines, then the old and new text of a game file
  // each at most kMaxGameFileBytes. A larger file is not one of ours and is not read.
  static constexpr size_t kMaxRecordBytes = 4 * 1024 + 2 * kMaxGameFileBytes;

  // The record as stored: a header of text lines with the sizes and SHA-256 digests,
  // then both texts.
  std::string Encode() const;
  // The header alone, for a writer that streams both texts after it: their sizes and
  // digests.
  static std::string Header(std::string_view name, size_t oldSize, std::string_view oldDigest,
                            size_t newSize, std::string_view newDigest);
  // A stored record, or nothing when it is not one whole: wrong header, sizes or digests.
  static std::optional<UnfinishedWrite> Decode(std::string_view stored);

  // Whether bytes are what the file may hold while this write is under way: the old
  // bytes, the new ones, or the new ones' start over the old ones' rest. Anything else
  // was written by someone else since, and is not ours to finish.
  bool MayHaveLeft(std::string_view bytes) const;
};

}  // namespace rivalkit
