#include "platform/ProfileFile.h"

#include "platform/GamePath.h"
#include "platform/IntegerText.h"
#include "platform/ProfileDocument.h"
#include "platform/ReplaceFile.h"

namespace rivalkit {

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

// Unflushed writes are dropped with the document: the file stays as it was.
ProfileFile::~ProfileFile() = default;

ProfileWriteError ProfileFile::WriteError(WriteRefusal refusal) const {
  return ProfileWriteError("Unable to write to " + path_, refusal);
}

void ProfileFile::Load() {
  if (loaded_) return;
  loaded_ = true;
  std::string bytes;
  places_ = GamePlacesOf(path_);
  resolved_ = PlaceToReadOf(places_);
  // A file that is there but unreadable must not be overwritten by what we know.
  loadFailed_ = ReadFileBytes(resolved_, bytes) == ReadOutcome::Failed;
  document_ = std::make_unique<ProfileDocument>(std::move(bytes));
}

void ProfileFile::EnsureWritable() {
  if (writableChecked_) return;
  Load();
  if (loadFailed_) throw WriteError();
  const WritePlace place = PlaceToWriteOf(places_);
  if (place.refusal) throw WriteError(*place.refusal);
  target_ = place.path;
  inPlace_ = place.inPlace;
  writableChecked_ = true;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultText) {
  Load();
  return document_->ReadString(section, key, defaultText);
}

int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) {
  return TryParseProfileInteger(ReadString(section, key, "")).value_or(defaultValue);
}

std::optional<std::string> ProfileFile::Find(std::string_view section, std::string_view key) {
  Load();
  return document_->Find(section, key);
}

bool ProfileFile::HasOnlyForWine(std::string_view section, std::string_view key) {
  Load();
  return document_->HasOnlyForWine(section, key);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view text) {
  EnsureWritable();
  if (!document_->Write(section, key, text)) throw WriteError();
  dirty_ = true;
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void ProfileFile::UpdateFile(const std::function<void()>& beforeReplacing) {
  if (!dirty_) return;
  if (!document_->ChangesBytes()) {
    dirty_ = false;
    return;
  }
  if (beforeReplacing) beforeReplacing();
  // First, so that the space a killed save held is free for this one.
  rivalkit::RemoveSaveLeftovers(target_);
  WriteRefusal refusal = WriteRefusal::Unknown;
  const bool written = inPlace_ ? OverwriteFileContents(target_, document_->Bytes(), &refusal)
                                : ReplaceFileContents(target_, document_->Bytes(), {}, &refusal);
  if (!written) throw WriteError(refusal);
  dirty_ = false;
}

void ProfileFile::RemoveSaveLeftovers() {
  Load();
  rivalkit::RemoveSaveLeftovers(FollowLinks(resolved_));
}

}  // namespace rivalkit
