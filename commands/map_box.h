// The map: the rooms the player has been in, with their names and the doors
// between them, the current room marked; a door into a room not yet seen is
// a stub.  By ear: where each door of this room leads, as far as the player
// has walked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/game.h"

namespace raketa {

inline constexpr std::string_view kMapLine = "mapa";

// Where each room lies on the map: one cell a door, north up, laid out from
// room 1 by its doors (a room whose cell is taken moves to the next free
// one on its row).  Index = room number; cell (0, 0) is room 1's.
struct MapCell {
  bool placed = false;
  int x = 0, y = 0;
};
std::vector<MapCell> LayOutRooms(const TWorld& w);

// A room has been in: its text was shown, or the player stands in it.
bool RoomSeen(const TWorld& w, int room);

// The room's name as its text opens ("KAJUTA INŽENÝRKY." gives "Kajuta
// inženýrky"), UTF-8; "místnost N" without a text.
std::string MapRoomName(Game& g, int room);

// The exits of the current room and where they lead, as said (UTF-8).
std::string SpokenExits(Game& g);

// The `mapa` line: the box, and the exits said.
void ShowMap(Game& g);

}  // namespace raketa
