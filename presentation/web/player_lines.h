// The player's own lines for the page's record of the game: what the
// player sent with Enter, told apart from the game's answers, which stand
// on the same command line until the next key.  A line counts as the
// player's when it is what the player's own keys (or the text field, or a
// paste) left there.
#pragma once

#include <optional>
#include <string>

namespace raketa {

class PlayerLines {
 public:
  // The line as the player's keys left it (code page 1250).
  void Typed(const std::string& line) { typed_ = line; }
  // Enter pressed on `line`: the player's line to record, if it is one.
  // Spaces alone are no line.
  std::optional<std::string> Sent(const std::string& line);

 private:
  std::string typed_;
};

}  // namespace raketa
