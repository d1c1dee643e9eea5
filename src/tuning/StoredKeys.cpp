#include "tuning/StoredKeys.h"

#include <algorithm>

#include "tuning/FactorText.h"

namespace rivalkit {

std::string_view PathOf(GameFile file) {
  return file == GameFile::AiRacers ? kAiRacersPath : kRacetunePath;
}

std::vector<std::string> SectionsOf(const StoredKey& row) {
  std::vector<std::string> sections;
  for (int entity : row.entities) sections.push_back(EntitySection(entity));
  for (std::string_view section : row.sections) sections.emplace_back(section);
  return sections;
}

std::vector<StoredKey> RowsLoadedFrom(GameFile file) {
  std::vector<StoredKey> rows;
  for (const StoredKey& row : kStoredKeys) {
    if (row.file == file && row.loadStep != 0) rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const StoredKey& a, const StoredKey& b) { return a.loadStep < b.loadStep; });
  return rows;
}

int32_t StoredValue(const StoredNumber& number, const Settings& settings) {
  const int32_t less = number.lessSlider ? settings.Position(*number.lessSlider) : number.lessFixed;
  return settings.Position(number.from) - less;
}

std::string StoredText(StoredForm form, int32_t value) {
  switch (form) {
    case StoredForm::Integer:
      return std::to_string(value);
    case StoredForm::HelicopterSpeed:
      return FormatHelicopterSpeed(value);
    case StoredForm::PaddedFactor:
    case StoredForm::Factor:
      return FormatHundredths(value);
    case StoredForm::AttitudeWord:
      break;
  }
  return {};
}

}  // namespace rivalkit
