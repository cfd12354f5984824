// The word table beside the world (the noun forms the commands read) is
// looked at once at start-up: a file there that the game refuses (a device,
// one far too large) is told then, and the game plays on with only the
// names the world itself gives.  A missing table is no fault: an older data
// folder has none.
#pragma once

#include <optional>

#include "services/file_errors.h"
#include "services/game_files.h"

namespace raketa {

// Why the word table in the data folder cannot be read; nothing when it can
// or when there is none.
std::optional<IoError> WordTableRefused(GameFiles& files);

}  // namespace raketa
