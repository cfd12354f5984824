// A box over the room's text and contents that holds a whole page at once
// (the help, the map).  Play waits while it is open; Esc or Enter closes it
// and the room is drawn again.  A listener hears it line by line.
#pragma once

#include <string>
#include <vector>

#include "world/game.h"

namespace raketa {

// Where the box lies, over the room text and the contents panel (short of
// the command help on the background), and the height of its rows: the
// title's row on top, the closing keys' at the foot.
namespace screen_box {
inline constexpr int kLeft = 4, kTop = 4, kRight = 656, kBottom = 520;
inline constexpr int kRow = 19;
inline constexpr int kFirstRowY = kTop + 8 + kRow + 6;
inline constexpr int kClosingY = kBottom - 8 - kRow;
}  // namespace screen_box

// Draws the box with its title and lines (UTF-8) and says the lines in
// turn; the title goes into the command line as the answer.
void OpenScreenBox(Game& g, const std::string& title, const std::vector<std::string>& lines);
// In play, before anything else: true while the box is open (the frame
// ends there); Esc or Enter closes it.
bool ScreenBoxStep(Game& g);

}  // namespace raketa
