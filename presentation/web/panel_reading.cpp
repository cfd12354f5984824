#include "presentation/web/panel_reading.h"

#include "services/cp1250.h"
#include "services/screen_layout.h"

namespace raketa {

void PanelReading::Text(int x, int y, std::string_view cp1250) {
  if (y == screen::kMeterStripTop) {
    for (std::size_t i = 0; i < std::size(kMeters); ++i) {
      if (kMeters[i].x == x) figures_[i] = std::string(cp1250);
    }
    return;
  }
  if (y == screen::kInventoryHeadingY && x == screen::kPanelX) {
    // The inventory is drawn whole: its slots follow the title.
    carried_.clear();
    return;
  }
  if (y != screen::kInventoryY || x < screen::kPanelX || (x - screen::kPanelX) % screen::kPanelColumn != 0) return;
  // "2) name ": the slot's number, then the name (none in an empty slot).
  const std::size_t from = cp1250.find(") ");
  if (from == std::string_view::npos) return;
  std::string_view name = cp1250.substr(from + 2);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (!name.empty()) carried_.emplace_back(name);
}

void PanelReading::Filled(int left, int top, int right, int bottom) {
  // The strip blanked: the figures drawn next are all it shows (the suit's
  // oxygen only while the suit is worn).
  if (left == screen::kMeterStripLeft && top == screen::kMeterStripTop && right == screen::kMeterStripRight &&
      bottom == screen::kMeterStripBottom) {
    figures_ = {};
  }
}

bool PanelReading::TakeChanged() {
  if (figures_ == shownFigures_ && carried_ == shownCarried_) return false;
  shownFigures_ = figures_;
  shownCarried_ = carried_;
  return true;
}

std::string PanelReading::MeterLines() const {
  std::string lines;
  for (std::size_t i = 0; i < std::size(kMeters); ++i) {
    if (shownFigures_[i].empty()) continue;
    lines += std::string(kMeters[i].said) + "\t" + Cp1250ToUtf8(shownFigures_[i]) + "\n";
  }
  return lines;
}

std::string PanelReading::CarriedLines() const {
  std::string lines;
  for (const std::string& name : shownCarried_) lines += Cp1250ToUtf8(name) + "\n";
  return lines;
}

}  // namespace raketa
