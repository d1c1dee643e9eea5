#include "window/CloseWithoutSaving.h"

#include "window/AddedTexts.h"
#include "window/ErrorBoxText.h"
#include "window/KeptCopiesTexts.h"

namespace rivalkit::window {

std::string WriteRefusalText(WriteRefusal refusal, WindowLanguage language) {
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
    case WriteRefusal::CopyFolderTaken:
      return CopyFolderTakenText(language);
    case WriteRefusal::Unknown:
      break;
  }
  return {};
}

std::string RefusedWriteText(std::string_view error, WriteRefusal refusal,
                             WindowLanguage language) {
  std::string text = ErrorBoxText(error);
  const std::string cause = WriteRefusalText(refusal, language);
  if (!cause.empty()) text += " " + cause;
  return text;
}

std::string CloseWithoutSavingText(WriteRefusal refusal, WindowLanguage language) {
  std::string text = WriteRefusalText(refusal, language);
  if (!text.empty()) text += "\n\n";
  return text + std::string(Said(AddedText::CloseWithoutSaving, language));
}

std::string_view CloseWithoutSavingCaption(WindowLanguage language) {
  return Said(AddedText::CloseWithoutSavingCaption, language);
}

}  // namespace rivalkit::window
