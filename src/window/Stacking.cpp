#include "window/Stacking.h"

#include <algorithm>

namespace rivalkit::window {

std::vector<std::vector<Control>> StacksFromTop() {
  std::vector<const ControlDefinition*> rows;
  for (const ControlDefinition& row : ControlTable()) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
    const bool aOrdered = a->tabOrder >= 0;
    const bool bOrdered = b->tabOrder >= 0;
    if (aOrdered != bOrdered) return aOrdered;
    return aOrdered && a->tabOrder < b->tabOrder;
  });
  std::vector<std::vector<Control>> stacks(kControlCount);
  for (const ControlDefinition* row : rows) {
    if (row->kind == ControlKind::Window || row->kind == ControlKind::Page ||
        row->kind == ControlKind::PageControl || row->parent == Control::frmMain) {
      continue;
    }
    stacks[static_cast<size_t>(row->parent)].push_back(row->id);
  }
  stacks[static_cast<size_t>(Control::frmMain)] = {
      Control::SpeedButton1,       Control::SpeedButton2, Control::tabAttitude,
      Control::tabSpeed,           Control::TabSheet1,    Control::tabInfo,
      Control::pnlSpecialContents, Control::tabSpeedDiff};
  return stacks;
}

}  // namespace rivalkit::window
