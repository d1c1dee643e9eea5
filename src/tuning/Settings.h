#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rivalkit {

// The ten sliders, in the order of the window's value labels.
enum class Slider {
  Traffic,           // speed of oncoming traffic, mp/h
  Heli,              // top speed of the police helicopter, mp/h
  Racer,             // speed factor of normal races, professional level, in hundredths
  Cop,               // speed factor of the cop mode, professional level, in hundredths
  DiffBeginner,      // hundredths the beginner level is slower than Racer
  DiffIntermediate,  // hundredths the intermediate level is slower than Racer
  SkillDiff,         // speed spread between the weakest and strongest AI driver, percent
  ClassFactor,       // speed difference between vehicle classes, hundredths
  LapFactor,         // lap-time closeness of the opponents behind the player, hundredths
  SpreadFactor,      // lap-time spread of the opponents, hundredths
};

// The three attitude lists.
enum class AttitudeList {
  Racer,    // opponents in normal races
  Perp,     // opponents in the "Sei ein Cop" mode
  Traffic,  // oncoming traffic
};

// Which caption handler a slider's change runs: the two speeds refresh their captions
// together, and so do the eight factors.
enum class CaptionGroup : uint8_t { None, Speeds, Factors };

// The one table of the thirteen settings, in the order a tuning names them: the lists
// in AttitudeList's order, then the sliders in Slider's. A slider has its range, the
// position the window opens with, the game's standard position, its caption group and
// the language file's key of its value label ("strNN"); a list has the text the window
// opens with and the game's standard text. A tuning's names never change their meaning.
// A new setting is a row here, its stored keys and its controls.
struct SettingDefinition {
  std::string_view tuningName;
  std::optional<Slider> slider = std::nullopt;
  std::optional<AttitudeList> list = std::nullopt;
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t initial = 0;
  int32_t standard = 0;
  CaptionGroup group = CaptionGroup::None;
  int captionKey = 0;
  std::string_view initialText = {};
  std::string_view standardText = {};
};

constexpr SettingDefinition ListSetting(std::string_view tuningName, AttitudeList list,
                                        std::string_view initialText,
                                        std::string_view standardText) {
  SettingDefinition row{tuningName};
  row.list = list;
  row.initialText = initialText;
  row.standardText = standardText;
  return row;
}

constexpr SettingDefinition SliderSetting(std::string_view tuningName, Slider slider,
                                          int32_t minimum, int32_t maximum, int32_t initial,
                                          int32_t standard, CaptionGroup group, int captionKey) {
  return {tuningName, slider, std::nullopt, minimum, maximum, initial, standard, group, captionKey};
}

// clang-format off
inline constexpr std::array<SettingDefinition, 13> kSettings = {{
    ListSetting("opponents_attitude", AttitudeList::Racer, "cbxRacer", "neutral"),
    // The cop-mode opponents take the opponents' standard line.
    ListSetting("cop_mode_opponents_attitude", AttitudeList::Perp, "cbxPerp", "neutral"),
    ListSetting("traffic_attitude", AttitudeList::Traffic, "cbxTraffic", "neutralneutral"),
    //             tuning name               slider                    min  max  open  standard
    SliderSetting("traffic_speed",           Slider::Traffic,           10, 200,  10,  35, CaptionGroup::Speeds, 9),
    SliderSetting("helicopter_top_speed",    Slider::Heli,              50, 250,  50, 230, CaptionGroup::Speeds, 10),
    SliderSetting("race_speed_factor",       Slider::Racer,             70, 120,  70,  97, CaptionGroup::Factors, 12),
    SliderSetting("cop_mode_speed_factor",   Slider::Cop,               70, 120, 120,  93, CaptionGroup::Factors, 13),
    SliderSetting("beginner_difference",     Slider::DiffBeginner,       0,  20,  20,  17, CaptionGroup::Factors, 15),
    SliderSetting("intermediate_difference", Slider::DiffIntermediate,   0,  20,  20,   7, CaptionGroup::Factors, 16),
    SliderSetting("skill_spread",            Slider::SkillDiff,          0,  20,  20,  10, CaptionGroup::Factors, 18),
    SliderSetting("class_factor",            Slider::ClassFactor,        0,  20,  20,   5, CaptionGroup::Factors, 20),
    SliderSetting("close_lap_factor",        Slider::LapFactor,          0, 100,  70,   0, CaptionGroup::Factors, 24),
    SliderSetting("spread_factor",           Slider::SpreadFactor,       0, 100,  70, 100, CaptionGroup::Factors, 22),
}};
// clang-format on

inline constexpr size_t kListCount = 3;
inline constexpr size_t kSliderCount = kSettings.size() - kListCount;

// The lists first, each at its own index, then the sliders; each slider's range holds
// both of its positions and it names a caption.
constexpr bool SettingsInOrder() {
  for (size_t i = 0; i < kSettings.size(); ++i) {
    const SettingDefinition& row = kSettings[i];
    if (i < kListCount) {
      if (!row.list || row.slider || static_cast<size_t>(*row.list) != i) return false;
      continue;
    }
    if (row.list || !row.slider || static_cast<size_t>(*row.slider) != i - kListCount) return false;
    if (row.minimum > row.maximum || row.initial < row.minimum || row.initial > row.maximum ||
        row.standard < row.minimum || row.standard > row.maximum) {
      return false;
    }
    if (row.group == CaptionGroup::None || row.captionKey <= 0) return false;
  }
  return true;
}
static_assert(SettingsInOrder());

// The sliders' and the lists' rows, indexed by Slider and by AttitudeList.
struct SliderDefinition {
  Slider slider;
  int32_t minimum;
  int32_t maximum;
  int32_t initial;
  int32_t standard;
  CaptionGroup group;
  int captionKey;
};

struct AttitudeListDefinition {
  AttitudeList list;
  std::string_view initialText;
  std::string_view standardText;
};

inline constexpr std::array<SliderDefinition, kSliderCount> kSliderDefinitions = [] {
  std::array<SliderDefinition, kSliderCount> sliders{};
  for (size_t i = 0; i < kSliderCount; ++i) {
    const SettingDefinition& row = kSettings[kListCount + i];
    sliders[i] = {*row.slider,  row.minimum, row.maximum,   row.initial,
                  row.standard, row.group,   row.captionKey};
  }
  return sliders;
}();

inline constexpr std::array<AttitudeListDefinition, kListCount> kAttitudeListDefinitions = [] {
  std::array<AttitudeListDefinition, kListCount> lists{};
  for (size_t i = 0; i < kListCount; ++i) {
    lists[i] = {*kSettings[i].list, kSettings[i].initialText, kSettings[i].standardText};
  }
  return lists;
}();

constexpr const SliderDefinition& DefinitionOf(Slider slider) {
  return kSliderDefinitions[static_cast<size_t>(slider)];
}
constexpr const AttitudeListDefinition& DefinitionOf(AttitudeList list) {
  return kAttitudeListDefinitions[static_cast<size_t>(list)];
}

// The slider rule: a position is clamped into the slider's range.
constexpr int32_t ClampToRange(Slider slider, int64_t position) {
  const SliderDefinition& definition = DefinitionOf(slider);
  if (position < definition.minimum) return definition.minimum;
  if (position > definition.maximum) return definition.maximum;
  return static_cast<int32_t>(position);
}

// The slider rule for an assignment: the position clamped into the slider's range, when
// that differs from the current one; nothing when the slider keeps its position and no
// change event fires.
constexpr std::optional<int32_t> AssignedPosition(Slider slider, int32_t current,
                                                  int64_t position) {
  const int32_t clamped = ClampToRange(slider, position);
  if (clamped == current) return std::nullopt;
  return clamped;
}

// The thirteen settings as the tuning passes reach them. The window implements this
// over its sliders and lists, which stay the only copy of the settings; SettingValues
// holds them as values. Texts are the game files' 8-bit Windows-1252 bytes.
class Settings {
 public:
  virtual ~Settings() = default;

  virtual int32_t Position(Slider slider) const = 0;
  // Clamps position into the slider's range; only when the clamped value differs
  // from the current position is it changed and the slider's change event fired.
  virtual void SetPosition(Slider slider, int32_t position) = 0;

  virtual std::string Text(AttitudeList list) const = 0;
  virtual void SetText(AttitudeList list, std::string_view text) = 0;
};

}  // namespace rivalkit
