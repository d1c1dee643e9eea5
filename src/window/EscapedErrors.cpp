#include "window/EscapedErrors.h"

#include <new>

#include "platform/FileTooLarge.h"
#include "platform/GameFileLink.h"
#include "platform/UnreadableGameFile.h"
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

std::string EscapedErrorText(const std::exception_ptr& error, WindowLanguage language) {
  try {
    std::rethrow_exception(error);
  } catch (const FileTooLarge& tooLarge) {
    return Said(AddedText::GameFileTooLarge, language,
                {Named(tooLarge.Path(), tooLarge.Place()), SizeText(tooLarge.Size()),
                 SizeText(kMaxGameFileBytes)});
  } catch (const RefusedLink& link) {
    return Said(AddedText::GameFileLinkRefused, language,
                {Named(link.Path(), link.Place()), PathText(link.LeadsTo())});
  } catch (const UnreadableGameFile& unreadable) {
    return Said(UnreadableText(unreadable.Read()), language, {PathText(unreadable.Place())});
  } catch (const std::bad_alloc&) {
    return std::string(Said(AddedText::NotEnoughMemory, language));
  } catch (const std::exception& other) {
    return other.what();
  } catch (...) {
    // Rivalkit raises nothing but standard exceptions; another has nothing to tell.
  }
  return {};
}

bool RefusesTheGameFolder(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const FileTooLarge&) {
    return true;
  } catch (const RefusedLink&) {
    return true;
  } catch (const UnreadableGameFile&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace rivalkit::window
