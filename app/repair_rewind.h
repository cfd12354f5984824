// Going back to just before the cables were repaired.  The repair starts a
// countdown that a first-timer may lose by a few rooms; the 30-second steps
// back land in the same run with the same time, so the world is kept as it
// stood before the repair, and one key on the game-over screen returns to it.
#pragma once

#include <memory>

#include "world/data.h"

namespace raketa {

// Before a command that may repair the cables: a copy of the world, or
// nothing when the cables are repaired already or cannot be from here.
std::shared_ptr<const TWorld> WorldBeforeCommand(const Game& g);
// After that command: keeps the copy when the command repaired the cables.
void KeepIfRepaired(Game& g, std::shared_ptr<const TWorld> before);
// The game-over screen offers it: the game ended after the repair.
bool CanGoBackBeforeRepair(const Game& g);
// The world as before the repair, its room entered as a load enters it.
// False when there is nothing to go back to.
bool GoBackBeforeRepair(Game& g);

}  // namespace raketa
