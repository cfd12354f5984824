// The intro's line about a kept game: what it is (the room it was kept in,
// how long ago) and the keys, so that a player is not surprised where the
// game goes on.
#pragma once

#include <cstdint>
#include <string>

#include "world/game.h"

namespace raketa {

// "před chvílí", "před 5 minutami", "před 2 dny": how long ago, in seconds,
// the game was kept (code page 1250).
std::string KeptAgo(std::int64_t seconds);

// The line for the kept game in the save folder's file `name`; `rewind`
// when it is the world before a death (code page 1250).
std::string KeptGameOffer(Game& g, const char* name, bool rewind);

}  // namespace raketa
