#include "window/Focus.h"

#include <algorithm>

namespace rivalkit::window {

Control FirstFocus() {
  return TabStops().front();
}

std::vector<Control> TabStopsShown(Control page) {
  std::vector<Control> stops;
  for (Control stop : TabStops()) {
    const std::optional<Control> on = PageOf(stop);
    if (!on || *on == page) stops.push_back(stop);
  }
  return stops;
}

Control NextTabStop(Control focused, Control page, bool backwards) {
  const std::vector<Control> stops = TabStopsShown(page);
  const auto at = std::find(stops.begin(), stops.end(), focused);
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const size_t index = static_cast<size_t>(at - stops.begin());
  return stops[backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size()];
}

size_t NextPage(size_t shown, bool backwards) {
  return (shown + (backwards ? kPageCount - 1 : 1)) % kPageCount;
}

Control FocusAfterPageTurn(Control focused, Control page) {
  const std::optional<Control> on = PageOf(focused);
  if (!on || *on == page) return focused;
  for (Control stop : TabStopsShown(page)) {
    if (PageOf(stop) == page) return stop;
  }
  return Control::tabSpeedDiff;
}

}  // namespace rivalkit::window
