#include "window/texts/KeptSetTexts.h"

#include "platform/Windows1252.h"
#include "window/texts/AddedTexts.h"

namespace rivalkit::window {

namespace {

std::string_view ProblemText(CopyProblem problem, WindowLanguage language) {
  switch (problem) {
    case CopyProblem::Missing:
      return Said(AddedText::CopyMissing, language);
    case CopyProblem::NotAFile:
      return Said(AddedText::CopyNotAFile, language);
    case CopyProblem::Unreadable:
      return Said(AddedText::CopyUnreadable, language);
    case CopyProblem::Empty:
      return Said(AddedText::CopyEmpty, language);
    case CopyProblem::Changed:
      return Said(AddedText::CopyChanged, language);
    case CopyProblem::NotAProfile:
      return Said(AddedText::CopyNotAProfile, language);
    case CopyProblem::Malformed:
      return Said(AddedText::CopyMalformed, language);
    case CopyProblem::TooLarge:
      return Said(AddedText::CopyTooLarge, language);
    case CopyProblem::Link:
      return Said(AddedText::CopyLink, language);
  }
  return {};
}

}  // namespace

std::string ShownCopyPath(std::string_view file, const std::filesystem::path& keptAt) {
  if (!keptAt.empty()) {
    return PathText(file.empty() ? keptAt : keptAt / std::string(file));
  }
#ifdef _WIN32
  constexpr char kSeparator = '\\';
#else
  constexpr char kSeparator = '/';
#endif
  std::string path = std::string("AI") + kSeparator + std::string(kKeptSetFolderName);
  if (!file.empty()) path += kSeparator + std::string(file);
  return path;
}

std::string KeptSetOfAnotherGameText(WindowLanguage language, const std::filesystem::path& keptAt,
                                     std::string_view otherGame) {
  const std::u8string game(otherGame.begin(), otherGame.end());
  return Said(AddedText::KeptSetOfAnotherGame, language,
              {ShownCopyPath({}, keptAt), PathText(std::filesystem::path(game))});
}

std::string KeptSetPlaceTakenText(WindowLanguage language, const std::filesystem::path& keptAt) {
  return Said(AddedText::KeptSetPlaceTaken, language, {ShownCopyPath({}, keptAt)});
}

std::string DamagedSetText(std::string_view file, CopyProblem problem, WindowLanguage language,
                           const std::filesystem::path& keptAt) {
  return Said(AddedText::DamagedSet, language,
              {ShownCopyPath(file, keptAt), ProblemText(problem, language)});
}

}  // namespace rivalkit::window
