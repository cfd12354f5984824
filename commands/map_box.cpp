/*
 * Draws a map of the rooms in the screen box and speaks the exits of the current room. LayOutRooms
 * places the rooms on a grid, breadth-first from room 1. DrawMap draws only the rooms already seen
 * and their doors. Names caches each room's short name, which MapRoomName takes from the first
 * sentence of that room's text file.
 */
#include "commands/map_box.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "commands/screen_box.h"
#include "services/file_errors.h"
#include "world/data.h"
#include "world/room_text_name.h"
#include "world/spoken_form.h"

namespace raketa {

namespace {

// Indexed by exit direction; one step moves a single cell, with y growing southward.
constexpr int kDx[4] = {0, 1, 0, -1};  // north, east, south, west
constexpr int kDy[4] = {-1, 0, 1, 0};
const char* const kWay[4] = {"Na sever", "Na východ", "Na jih", "Na západ"};

// Czech capitals in UTF-8 and their small letters.
std::string Lowered(const std::string& utf8) {
  static const char* const kPairs[][2] = {{"Á", "á"}, {"Č", "č"}, {"Ď", "ď"}, {"É", "é"}, {"Ě", "ě"}, {"Í", "í"},
                                          {"Ň", "ň"}, {"Ó", "ó"}, {"Ř", "ř"}, {"Š", "š"}, {"Ť", "ť"}, {"Ú", "ú"},
                                          {"Ů", "ů"}, {"Ý", "ý"}, {"Ž", "ž"}};
  std::string out;
  // Two-byte capitals are tried before the single byte at i. Any other byte is copied as it is,
  // with only ASCII A–Z lowered.
  for (std::size_t i = 0; i < utf8.size();) {
    bool done = false;
    for (const auto& p : kPairs) {
      const std::string big = p[0];
      if (utf8.compare(i, big.size(), big) == 0) {
        out += p[1];
        i += big.size();
        done = true;
        break;
      }
    }
    if (done) continue;
    const char c = utf8[i++];
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// Each room's short name for a map cell, once per map.
struct Names {
  Game& g;
  // Index 0 is unused. An empty entry means the name is not read yet, and MapRoomName never
  // returns "".
  std::vector<std::string> known = std::vector<std::string>(kRoomCount + 1);
  const std::string& operator()(int room) {
    if (known[room].empty()) known[room] = MapRoomName(g, room);
    return known[room];
  }
};

// The gaps between rooms are 8 px across and 12 px down, and the doors are drawn into them.
constexpr int kCellW = 127, kCellH = 36, kRoomW = 119, kRoomH = 24;
constexpr std::uint32_t kRoomFill = 0x383838, kDoor = colour::Aqua;

// The map's cells fill the box between its title and its closing line,
// the layout's leftmost column at the left.
struct Placing {
  // Both start at 0 because room 1 sits at (0,0), so every shifted offset is zero or more.
  int minX = 0, minY = 0;
  int Left(const MapCell& c) const { return screen_box::kLeft + 10 + (c.x - minX) * kCellW; }
  int Top(const MapCell& c) const { return screen_box::kFirstRowY + (c.y - minY) * kCellH; }
};

void DrawDoor(Canvas& canvas, const Placing& at, const MapCell& from, int d, int length) {
  // This starts as a 4×4 square at the room's centre; only the branch for d then stretches it out
  // from that side by length pixels.
  const int cx = at.Left(from) + kRoomW / 2, cy = at.Top(from) + kRoomH / 2;
  int l = cx - 2, t = cy - 2, r = cx + 2, b = cy + 2;
  if (d == North) t = at.Top(from) - length, b = at.Top(from);
  if (d == South) t = at.Top(from) + kRoomH, b = at.Top(from) + kRoomH + length;
  if (d == West) l = at.Left(from) - length, r = at.Left(from);
  if (d == East) l = at.Left(from) + kRoomW, r = at.Left(from) + kRoomW + length;
  canvas.Rectangle(l, t, r, b);
}

void DrawMap(Game& g) {
  const TWorld& w = g.World;
  const std::vector<MapCell> cells = LayOutRooms(w);
  Placing at;
  for (const MapCell& c : cells) {
    if (!c.placed) continue;
    at.minX = std::min(at.minX, c.x);
    at.minY = std::min(at.minY, c.y);
  }
  Names names{g};
  Display& d = g.services.display;
  Canvas& canvas = d.GetCanvas();
  canvas.SetFontSize(10);
  // The doors first, under the rooms: whole between two rooms seen, a stub
  // into a room not seen yet.
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColour(kDoor);
  for (int room = 1; room <= kRoomCount; ++room) {
    if (!cells[room].placed || !RoomSeen(w, room)) continue;
    for (int dir = 0; dir < 4; ++dir) {
      const int to = w.Room(room).Exits[dir].Target;
      if (to < 1 || to > kRoomCount) continue;
      const bool both = RoomSeen(w, to);
      // A door between two seen rooms fills the gap (12 or 8 px); a stub into an unseen room fills
      // half of it (6 or 4 px).
      const int gap = dir == North || dir == South ? kCellH - kRoomH : kCellW - kRoomW;
      DrawDoor(canvas, at, cells[room], dir, both ? gap : gap / 2);
    }
  }
  for (int room = 1; room <= kRoomCount; ++room) {
    if (!cells[room].placed || !RoomSeen(w, room)) continue;
    const bool here = room == w.CurrentRoom;
    const int left = at.Left(cells[room]), top = at.Top(cells[room]);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // The current room is yellow with black text; other rooms are grey with near-white text.
    canvas.SetBrushColour(here ? colour::Yellow : kRoomFill);
    canvas.Rectangle(left, top, left + kRoomW, top + kRoomH);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColour(here ? colour::Black : colour::NearWhite);
    const std::string name = W(names(room));
    canvas.TextOut(left + (kRoomW - canvas.TextWidth(name)) / 2, top + 5, name);
  }
  d.ReleaseCanvas();
  d.Present();
}

}  // namespace

std::vector<MapCell> LayOutRooms(const TWorld& w) {
  std::vector<MapCell> cells(kRoomCount + 1);
  auto taken = [&](int x, int y) {
    return std::any_of(cells.begin(), cells.end(), [&](const MapCell& c) { return c.placed && c.x == x && c.y == y; });
  };
  // Room 1 is the origin. Rooms no exit leads to from it are never placed, and DrawMap skips them.
  cells[1] = {true, 0, 0};
  std::deque<int> next{1};
  while (!next.empty()) {
    const int room = next.front();
    next.pop_front();
    for (int d = 0; d < 4; ++d) {
      const int to = w.Room(room).Exits[d].Target;
      if (to < 1 || to > kRoomCount || cells[to].placed) continue;
      int x = cells[room].x + kDx[d], y = cells[room].y + kDy[d];
      while (taken(x, y)) x += d == West ? -1 : 1;
      cells[to] = {true, x, y};
      next.push_back(to);
    }
  }
  return cells;
}

// A room counts as seen once its first visit is over, and the room the player is in always counts.
bool RoomSeen(const TWorld& w, int room) { return room == w.CurrentRoom || w.Room(room).FirstVisit == 0; }

std::string MapRoomName(Game& g, int room) {
  std::string name = "místnost " + std::to_string(room);
  GameFiles& files = g.services.files;
  const std::string path = RoomTextName(room, "", ".dat");
  const std::string host = HostPath(path, files.Folders().data);
  // Without the text the name is "místnost N", for example "místnost 7".
  if (g.TextsMissing || !files.IsFile(host)) return name;
  try {
    const std::vector<unsigned char> bytes = files.ReadWhole(host, path);
    std::string first = RoomName(SpokenParagraph(std::string(bytes.begin(), bytes.end())));
    while (!first.empty() && (first.back() == '.' || first.back() == ' ')) first.pop_back();
    if (first.empty()) return name;
    std::string lowered = Lowered(Cp1250ToUtf8(first));
    // The first letter stays a capital (all of them are ASCII or two bytes).
    const std::string big = Cp1250ToUtf8(first).substr(0, static_cast<unsigned char>(first[0]) < 0x80 ? 1 : 2);
    return big + lowered.substr(big.size());
  } catch (const IoError&) {
    return name;
  }
}

std::string SpokenExits(Game& g) {
  const TWorld& w = g.World;
  Names names{g};
  std::string said = "Jsi v místnosti " + names(w.CurrentRoom) + ".";
  for (int d = 0; d < 4; ++d) {
    const int to = w.Current().Exits[d].Target;
    if (to < 1 || to > kRoomCount) continue;
    said += std::string(" ") + kWay[d] + ": ";
    // Rooms not yet visited are not named, matching the map, which does not draw them.
    said += RoomSeen(w, to) ? names(to) : "tam jsi ještě nebyl";
    said += ".";
  }
  return said;
}

void ShowMap(Game& g) {
  // Drawn below; the box's own lines are the exits, for the ear.
  OpenScreenBox(g, "Mapa", {});
  DrawMap(g);
  Say(g, W(SpokenExits(g)));
}

}  // namespace raketa
