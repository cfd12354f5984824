// Whatever the game did not expect (a failed allocation, a fault in its own
// logic) ends the program with a line saying so (app/main.cpp); the running
// game is kept for the next start first, as it is on every other way out.
#pragma once

#include <iosfwd>

#include "services/game_runner.h"

namespace raketa {

// The games `make` makes, each kept before an unexpected error leaves any of
// its calls; the error then goes on its way.  What became of the game is
// told on `log`, which must outlive the games.
GameFactory KeptOnFailure(GameFactory make, std::ostream& log);

}  // namespace raketa
