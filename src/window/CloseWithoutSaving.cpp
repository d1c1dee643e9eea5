#include "window/CloseWithoutSaving.h"

#include "platform/GamePath.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemFile.h"
#include "platform/UnderWine.h"
#include "platform/Windows1252.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/ErrorBoxText.h"
#include "window/texts/KeptSetTexts.h"

namespace rivalkit::window {

namespace {

// The cause at its place: the folder for a right to write in it, else the file.
std::string WriteRefusalTextAt(WriteRefusal refusal, WindowLanguage language,
                               const std::filesystem::path& where) {
  const std::string file = PathText(where);
  switch (refusal) {
    case WriteRefusal::NoRight: {
      const std::filesystem::path folder = where.parent_path();
#ifdef _WIN32
      // Wine has no Security page and no administrator: the Linux side decides.
      // Defender's guard refuses programs it does not know, whatever the rights say.
      if (ControlledFolderAccessGuards(folder)) {
        return Said(AddedText::ControlledFolderAccessRefuses, language, {PathText(folder)});
      }
      if (UnderWine())
        return Said(AddedText::NoRightToWriteInUnderWine, language, {PathText(folder)});
#endif
      const std::string owner = OwnedByThisAccount(folder) ? std::string() : OwnerNameOf(folder);
      return owner.empty()
                 ? Said(AddedText::NoRightToWriteIn, language, {PathText(folder)})
                 : Said(AddedText::NoRightToWriteInOwned, language, {PathText(folder), owner});
    }
    case WriteRefusal::ReadOnlyFile:
      return Said(AddedText::ReadOnlyFileAt, language, {file});
    case WriteRefusal::ReadOnlyVolume:
      return Said(AddedText::ReadOnlyVolumeAt, language, {file});
    case WriteRefusal::DiskFull:
      return Said(AddedText::DiskFullAt, language, {file});
    case WriteRefusal::HeldByAnotherProgram:
      return Said(AddedText::HeldByAnotherProgramAt, language, {file});
    case WriteRefusal::KeptSetPlaceTaken:
      return KeptSetPlaceTakenText(language, where);
    case WriteRefusal::TooLarge:
      return Said(AddedText::SaveTooLargeAt, language, {file, SizeText(kMaxGameFileBytes)});
    case WriteRefusal::Unknown:
      break;
  }
  return {};
}

}  // namespace

std::string WriteRefusalText(WriteRefusal refusal, WindowLanguage language,
                             const std::filesystem::path& where) {
  if (!where.empty()) return WriteRefusalTextAt(refusal, language, where);
  switch (refusal) {
    case WriteRefusal::NoRight:
#ifdef _WIN32
      return std::string(Said(AddedText::WindowsDeniesWriting, language));
#else
      return std::string(Said(AddedText::NoRightToWrite, language));
#endif
    case WriteRefusal::ReadOnlyFile:
      return std::string(Said(AddedText::ReadOnlyFile, language));
    case WriteRefusal::ReadOnlyVolume:
      return std::string(Said(AddedText::ReadOnlyVolume, language));
    case WriteRefusal::DiskFull:
      return std::string(Said(AddedText::DiskFull, language));
    case WriteRefusal::HeldByAnotherProgram:
      return std::string(Said(AddedText::HeldByAnotherProgram, language));
    case WriteRefusal::KeptSetPlaceTaken:
      return KeptSetPlaceTakenText(language);
    case WriteRefusal::TooLarge:  // always named with its place
    case WriteRefusal::Unknown:
      break;
  }
  return {};
}

std::string RefusedWriteText(std::string_view error, WriteRefusal refusal, WindowLanguage language,
                             const std::filesystem::path& where) {
  std::string text = ErrorBoxText(error);
  const std::string cause = WriteRefusalText(refusal, language, where);
  if (!cause.empty()) text += " " + cause;
  return text;
}

std::string CloseWithoutSavingText(WriteRefusal refusal, WindowLanguage language,
                                   const std::filesystem::path& where, bool changed) {
  std::string text = WriteRefusalText(refusal, language, where);
  if (!text.empty()) text += "\n\n";
  return text + std::string(Said(changed ? AddedText::CloseWithoutSaving
                                         : AddedText::CloseWithoutSavingUnchanged,
                                 language));
}

std::string FailedSaveText(const std::string& error, const std::filesystem::path& gameFolder) {
#ifdef _WIN32
  (void)gameFolder;
  return error;
#else
  constexpr std::string_view kUnableToWrite = "Unable to write to ";
  if (!error.starts_with(kUnableToWrite)) return error;
  const std::string_view windowsPath = std::string_view(error).substr(kUnableToWrite.size());
  return std::string(kUnableToWrite) + PathText(ResolveGamePath(gameFolder, windowsPath));
#endif
}

std::string_view CloseWithoutSavingCaption(WindowLanguage language) {
  return Said(AddedText::CloseWithoutSavingCaption, language);
}

}  // namespace rivalkit::window
