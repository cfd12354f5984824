/*
 * Hands back an Enter's line only when it matches the player's last typed line and is not blank.
 */
#include "presentation/web/player_lines.h"

namespace raketa {

std::optional<std::string> PlayerLines::Sent(const std::string& line) {
  const bool mine = line == typed_;
  // Cleared on every Enter, so a second Enter without new typing records nothing.
  typed_.clear();
  if (!mine || line.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return line;
}

}  // namespace raketa
