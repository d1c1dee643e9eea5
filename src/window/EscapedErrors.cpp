#include "window/EscapedErrors.h"

#include <new>

#include "platform/FileTooLarge.h"
#include "platform/GameFileLink.h"
#include "platform/Windows1252.h"
#include "window/AddedTexts.h"

namespace rivalkit::window {

std::string EscapedErrorText(const std::exception_ptr& error, WindowLanguage language) {
  try {
    std::rethrow_exception(error);
  } catch (const FileTooLarge& tooLarge) {
    return Said(AddedText::GameFileTooLarge, language,
                {tooLarge.Path(), SizeText(tooLarge.Size()), SizeText(kMaxGameFileBytes)});
  } catch (const RefusedLink& link) {
    return Said(AddedText::GameFileLinkRefused, language, {link.Path(), PathText(link.LeadsTo())});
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
  } catch (...) {
  }
  return false;
}

}  // namespace rivalkit::window
