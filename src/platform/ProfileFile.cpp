#include "platform/ProfileFile.h"

#include "platform/GamePath.h"
#include "platform/IntegerText.h"
#include "platform/ProfileDocument.h"
#include "platform/ReplaceFile.h"

namespace rivalkit {

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

// Unflushed writes are dropped with the document: the file stays as it was.
ProfileFile::~ProfileFile() = default;

ProfileWriteError ProfileFile::WriteError() const {
  return ProfileWriteError("Unable to write to " + path_);
}

void ProfileFile::Load() {
  if (loaded_) return;
  loaded_ = true;
  std::string bytes;
  try {
    resolved_ = ResolveGamePath(path_);
    const ReadOutcome outcome = ReadFileBytes(resolved_, bytes);
    // A file that is there but unreadable must not be overwritten by what we know.
    loadFailed_ = outcome == ReadOutcome::Failed;
  } catch (...) {
    bytes = {};
    loadFailed_ = true;
  }
  document_ = std::make_unique<ProfileDocument>(std::move(bytes));
}

void ProfileFile::EnsureWritable() {
  if (writableChecked_) return;
  Load();
  if (loadFailed_) throw WriteError();
  target_ = FollowLinks(resolved_);
  if (!CanReplaceFile(target_)) throw WriteError();
  writableChecked_ = true;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultText) {
  try {
    Load();
    return document_->ReadString(section, key, defaultText);
  } catch (...) {
    // Reads never fail; only running out of memory gets here.
    size_t end = defaultText.find_last_not_of(' ');
    return std::string(defaultText.substr(0, end == std::string_view::npos ? 0 : end + 1));
  }
}

int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) {
  return TryParseProfileInteger(ReadString(section, key, "")).value_or(defaultValue);
}

std::optional<std::string> ProfileFile::Find(std::string_view section, std::string_view key) {
  Load();
  return document_->Find(section, key);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view text) {
  if (!ProfileDocument::IsWritableText(section) || !ProfileDocument::IsWritableKey(key) ||
      !ProfileDocument::IsWritableText(text)) {
    throw WriteError();
  }
  EnsureWritable();
  document_->Write(section, key, text);
  dirty_ = true;
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void ProfileFile::UpdateFile() {
  if (!dirty_) return;
  // First, so that the space a killed save held is free for this one.
  RemoveSaveLeftovers(target_);
  if (!ReplaceFileContents(target_, document_->Bytes())) throw WriteError();
  dirty_ = false;
}

}  // namespace rivalkit
