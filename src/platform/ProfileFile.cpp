#include "platform/ProfileFile.h"

#include "platform/FileTooLarge.h"
#include "platform/GameFileLink.h"
#include "platform/GameFileWriter.h"
#include "platform/GamePath.h"
#include "platform/IntegerText.h"
#include "platform/ProfileDocument.h"
#include "platform/ReplaceFile.h"
#include "platform/UnreadableGameFile.h"

namespace rivalkit {

ProfileFile::ProfileFile(std::filesystem::path folder, std::string path)
    : folder_(std::move(folder)), path_(std::move(path)) {}

// Unflushed writes are dropped with the document: the file stays as it was.
ProfileFile::~ProfileFile() = default;

void ProfileFile::Load() {
  if (loaded_) return;
  loaded_ = true;
  std::string bytes;
  const std::filesystem::path place = ResolveGamePath(folder_, path_);
  loadedFrom_ = place;
  try {
    CheckGameFileLink(place, path_);
  } catch (const RefusedLink&) {
    loaded_ = false;
    throw;
  }
  if (adopted_) {
    Loaded adopted = std::move(*adopted_);
    adopted_.reset();
    const std::optional<std::string_view> asRead = adopted.document->AsRead();
    if (adopted.place == place && asRead && FileHolds(place, *asRead, Links::ToOwnName)) {
      document_ = std::move(adopted.document);
      return;
    }
  }
  const ReadOutcome read = ReadGameFile(place, bytes);
  if (read == ReadOutcome::TooLarge) {
    loaded_ = false;
    throw FileTooLarge(path_, FileSizeOf(place), place);
  }
  // A file that is there but unreadable is neither shown as values nor written over.
  if (IsUnreadable(read)) {
    loaded_ = false;
    throw UnreadableGameFile(path_, place, read);
  }
  document_ = std::make_unique<ProfileDocument>(std::move(bytes));
}

void ProfileFile::EnsureWritable() {
  if (writer_) return;
  Load();
  if (loadFailed_) throw UnableToWrite(path_);
  auto writer = std::make_unique<GameFileWriter>(folder_, path_);
  if (writer->Refusal()) throw UnableToWrite(path_, *writer->Refusal(), writer->Place());
  writer_ = std::move(writer);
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

FoundKey ProfileFile::Look(std::string_view section, std::string_view key) {
  Load();
  return document_->Look(section, key);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view text) {
  EnsureWritable();
  if (!document_->Write(section, key, text)) throw UnableToWrite(path_);
  dirty_ = true;
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

bool ProfileFile::UpdateFile(const std::function<void()>& beforeReplacing) {
  if (!dirty_) return false;
  if (!document_->ChangesBytes()) {
    dirty_ = false;
    return false;
  }
  if (beforeReplacing) beforeReplacing();
  writer_->Replace(document_->Pieces(), document_->AsRead());
  dirty_ = false;
  return true;
}

std::optional<ProfileFile::Loaded> ProfileFile::TakeLoaded() {
  if (!loaded_ || loadFailed_ || dirty_ || !document_) return std::nullopt;
  std::optional<Loaded> loaded = Loaded{loadedFrom_, std::move(document_)};
  loaded_ = false;
  return loaded;
}

std::optional<std::string_view> ProfileFile::AsRead() {
  Load();
  if (loadFailed_) return std::nullopt;
  return document_->AsRead();
}

void ProfileFile::Adopt(Loaded loaded) {
  if (!loaded_ && loaded.document) adopted_ = std::move(loaded);
}

void ProfileFile::RemoveLeftovers() {
  RemoveLeftoversOf(folder_, path_);
}

}  // namespace rivalkit
