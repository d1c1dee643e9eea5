#include "window/texts/SharingTexts.h"

#include "platform/Windows1252.h"
#include "window/CloseWithoutSaving.h"
#include "window/EscapedErrors.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/ErrorBoxText.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::window {

std::string TuningProblemShown(const TuningProblem& problem, WindowLanguage language) {
  const std::string line = std::to_string(problem.line);
  switch (problem.kind) {
    case TuningProblem::Kind::TooLarge:
      return std::string(Said(AddedText::TuningTooLarge, language));
    case TuningProblem::Kind::Malformed:
      return Said(AddedText::TuningMalformed, language, {line});
    case TuningProblem::Kind::NamedTwice:
      return Said(AddedText::TuningNamedTwice, language, {line, problem.name});
    case TuningProblem::Kind::UnknownAttitude:
      return Said(AddedText::TuningUnknownAttitude, language, {line, problem.name});
    case TuningProblem::Kind::NotANumber:
    case TuningProblem::Kind::OutOfRange:
      break;
  }
  return Said(
      AddedText::TuningOutOfRange, language,
      {line, problem.name, std::to_string(problem.minimum), std::to_string(problem.maximum)});
}

namespace {

std::string InBoth(AddedText text, std::initializer_list<std::string_view> parts = {}) {
  return Said(text, WindowLanguage::German, parts) + " / " +
         Said(text, WindowLanguage::English, parts);
}

}  // namespace

RestoreBox TuningAppliedBox(const TuningApplied& applied) {
  const std::string_view caption = Said(AddedText::TuningCaption, WindowLanguage::German);
  switch (applied.outcome) {
    case TuningApplied::Outcome::BadTuning:
      return {InBothLanguages(
                  [&](WindowLanguage in) { return TuningProblemShown(applied.problem, in); }),
              kStartErrorCaption};
    case TuningApplied::Outcome::NothingKnown:
      return {InBoth(AddedText::TuningSetsNothing), kStartErrorCaption};
    case TuningApplied::Outcome::NotAGameFolder:
      return {std::string(kNotInGameFolder), kStartErrorCaption};
    case TuningApplied::Outcome::SaveRefused: {
      std::string text = ErrorBoxText(applied.failure.text);
      for (WindowLanguage language : {WindowLanguage::German, WindowLanguage::English}) {
        const std::string cause =
            WriteRefusalText(applied.failure.refusal, language, applied.failure.place);
        if (!cause.empty()) text += "\n\n" + cause;
      }
      return {text, kStartErrorCaption};
    }
    case TuningApplied::Outcome::Escaped:
      return {InBothLanguages([&](WindowLanguage in) {
                return ErrorBoxText(EscapedErrorText(applied.failure, in));
              }),
              kStartErrorCaption};
    case TuningApplied::Outcome::Applied:
      break;
  }
  // Said as it is: written, or nothing written, and which keys kept their text.
  std::string text =
      InBoth(applied.written ? AddedText::TuningWrittenToTheGame : AddedText::TuningAlreadyHeld);
  if (!applied.notWritten.empty()) {
    std::string keys;
    for (const std::string& key : applied.notWritten) keys += (keys.empty() ? "" : ", ") + key;
    const std::string kept = InBothLanguages(
        [&](WindowLanguage in) { return Said(AddedText::TuningKeysNotWritten, in, {keys}); });
    text = applied.written ? text + "\n\n" + kept : kept;
  }
  if (!applied.unknownNames.empty()) {
    std::string names;
    for (const std::string& name : applied.unknownNames)
      names += (names.empty() ? "" : ", ") + name;
    text += "\n\n" + InBoth(AddedText::TuningUnknownNames, {names});
  }
  if (!applied.setKeptAt.empty()) {
    text += "\n\n" + InBothLanguages([&](WindowLanguage in) {
              return Said(AddedText::SetKeptInDataFolder, in, {PathText(applied.setKeptAt)});
            });
  }
  return {text, caption};
}

RestoreBox TuningFileBox(const std::string& file, bool isAFile) {
  return {InBoth(isAFile ? AddedText::TuningUnreadable : AddedText::TuningNotAFile, {file}),
          kStartErrorCaption};
}

}  // namespace rivalkit::window
