#include "tuning/Tuning.h"

#include <algorithm>
#include <charconv>

#include "platform/AsciiCase.h"
#include "tuning/Attitudes.h"

namespace rivalkit {

namespace {

// A line loses its blanks, and a carriage return of a Windows line end at its end.
std::string_view Trimmed(std::string_view text) {
  return TrimmedOf(text.substr(0, text.find_last_not_of(" \t\r") + 1), " \t");
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

const SettingDefinition* KnownName(std::string_view name) {
  for (const SettingDefinition& known : kSettings) {
    if (EqualsIgnoringAsciiCase(known.tuningName, name)) return &known;
  }
  return nullptr;
}

TuningRead Refused(TuningProblem::Kind kind, size_t line, std::string_view name = {},
                   int32_t minimum = 0, int32_t maximum = 0) {
  return {std::nullopt, {kind, line, std::string(name), minimum, maximum}};
}

}  // namespace

TuningRead ReadTuning(std::string_view bytes) {
  if (bytes.size() > kMaxTuningBytes) return Refused(TuningProblem::Kind::TooLarge, 0);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  Tuning tuning;
  std::vector<std::string_view> seen;
  size_t lineNumber = 0;
  while (!bytes.empty() || lineNumber == 0) {
    ++lineNumber;
    const size_t end = bytes.find('\n');
    std::string_view line = Trimmed(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // A comment after the value: no name or value holds either mark.
    line = Trimmed(line.substr(0, line.find_first_of("#;")));
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || !IsPlainAscii(line)) {
      return Refused(TuningProblem::Kind::Malformed, lineNumber);
    }
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (name.empty() || value.empty() || !std::all_of(name.begin(), name.end(), IsNameCharacter)) {
      return Refused(TuningProblem::Kind::Malformed, lineNumber);
    }
    if (std::any_of(seen.begin(), seen.end(),
                    [&](std::string_view earlier) { return EqualsIgnoringAsciiCase(earlier, name); })) {
      return Refused(TuningProblem::Kind::NamedTwice, lineNumber, name);
    }
    seen.push_back(name);
    const SettingDefinition* known = KnownName(name);
    if (!known) {
      tuning.unknownNames.emplace_back(name);
      continue;
    }
    if (known->list) {
      if (!IsAttitudeWord(value)) {
        return Refused(TuningProblem::Kind::UnknownAttitude, lineNumber, name);
      }
      tuning.texts[static_cast<size_t>(*known->list)] = std::string(value);
      continue;
    }
    const SliderDefinition& slider = DefinitionOf(*known->slider);
    int64_t number = 0;
    // One sign at most: "+5", "-5" and "5" are numbers, "+-5" is not.
    const bool plus = value.front() == '+';
    const std::string_view digits = plus ? value.substr(1) : value;
    const auto [rest, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || (plus && digits.front() == '-') || error == std::errc::invalid_argument ||
        rest != digits.data() + digits.size()) {
      return Refused(TuningProblem::Kind::NotANumber, lineNumber, name, slider.minimum,
                     slider.maximum);
    }
    if (error == std::errc::result_out_of_range || number < slider.minimum ||
        number > slider.maximum) {
      return Refused(TuningProblem::Kind::OutOfRange, lineNumber, name, slider.minimum,
                     slider.maximum);
    }
    tuning.positions[static_cast<size_t>(*known->slider)] = static_cast<int32_t>(number);
  }
  return {std::move(tuning), {}};
}

namespace {

// A game file's text as a tuning's comment may carry it: printable ASCII, anything else a "?".
std::string PlainText(std::string_view text) {
  std::string plain;
  for (char c : text) plain += c >= 0x20 && c < 0x7F ? c : '?';
  return plain;
}

}  // namespace

std::string_view TuningNameOf(Slider slider) {
  for (const SettingDefinition& known : kSettings) {
    if (known.slider == slider) return known.tuningName;
  }
  return {};
}

std::string WriteTuning(const Settings& settings, std::string_view version,
                        const UnloadedValues& leftOut) {
  std::string text =
      "# Rivalkit " + std::string(version) + " tuning for Need for Speed: Hot Pursuit 2\n";
  for (const SettingDefinition& known : kSettings) {
    if (known.list && !IsAttitudeWord(settings.Text(*known.list))) {
      // A list that shows no attitude word (the game files hold none) saves nothing,
      // and a tuning names only what it can set.
      text += "# " + std::string(known.tuningName) + " is left out: it holds no attitude word\n";
      continue;
    }
    if (known.slider) {
      const auto value = std::find_if(leftOut.begin(), leftOut.end(), [&](const UnloadedValue& v) {
        return v.slider == *known.slider;
      });
      if (value != leftOut.end()) {
        // The setting holds no value of the game's, and a tuning names only what is.
        text += "# " + std::string(known.tuningName) + " is left out: " + value->file + " [" +
                value->section + "] " + value->key + " holds \"" + PlainText(value->stored) +
                "\", which is no value\n";
        continue;
      }
    }
    text += std::string(known.tuningName) + " = ";
    text +=
        known.list ? settings.Text(*known.list) : std::to_string(settings.Position(*known.slider));
    text += '\n';
  }
  return text;
}

void ApplyTuning(const Tuning& tuning, Settings& settings, PlayerChoices& choices) {
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    if (const auto& text = tuning.texts[static_cast<size_t>(list.list)]) {
      settings.SetText(list.list, *text);
      choices.Set(list.list);
    }
  }
  for (const SliderDefinition& slider : kSliderDefinitions) {
    if (const auto& position = tuning.positions[static_cast<size_t>(slider.slider)]) {
      settings.SetPosition(slider.slider, *position);
      choices.Set(slider.slider);
    }
  }
}

}  // namespace rivalkit
