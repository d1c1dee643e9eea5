#include "window/EscapedErrors.h"

#include "platform/ReplaceFile.h"
#include "platform/Windows1252.h"
#include "window/texts/AddedTexts.h"

namespace rivalkit::window {

namespace {

// A game file by its full path where that is known, so that the player sees which game.
std::string Named(const std::string& windowsPath, const std::filesystem::path& place) {
  return place.empty() ? windowsPath : PathText(place);
}

AddedText UnreadableText(ReadOutcome read) {
  switch (read) {
    case ReadOutcome::Denied:
      return AddedText::GameFileNoRightToRead;
    case ReadOutcome::Held:
      return AddedText::GameFileHeldOpen;
    default:
      return AddedText::GameFileReadFailed;
  }
}

}  // namespace

std::string EscapedErrorText(const Failure& failure, WindowLanguage language) {
  switch (failure.kind) {
    case Failure::Kind::TooLarge:
      return Said(AddedText::GameFileTooLarge, language,
                  {Named(failure.file, failure.place), SizeText(failure.size),
                   SizeText(kMaxGameFileBytes)});
    case Failure::Kind::Link:
      return Said(AddedText::GameFileLinkRefused, language,
                  {Named(failure.file, failure.place), PathText(failure.leadsTo)});
    case Failure::Kind::Unreadable:
      return Said(UnreadableText(failure.read), language, {PathText(failure.place)});
    case Failure::Kind::OutOfMemory:
      return std::string(Said(AddedText::NotEnoughMemory, language));
    case Failure::Kind::WriteRefused:
    case Failure::Kind::Other:
      break;
  }
  return failure.text;
}

}  // namespace rivalkit::window
