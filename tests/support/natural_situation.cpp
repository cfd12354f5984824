/*
 * Builds and drives situations of the shipped world for tests of lines typed the way players type
 * them. SetSituation installs the game data, reads the world, starts play in a room, opens that
 * room's text, then fills the inventory and sets the rocket's state from short strings. The query
 * helpers match item names after converting UTF-8 to CP1250, since the world stores its names in
 * CP1250. SendLine lowercases a line, dispatches it, then sends each line it left queued in
 * SentLines and collects every answer in order.
 */
#include "support/natural_situation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/hlavni.h"
#include "services/cp1250.h"
#include "world/data.h"

namespace raketa::test {

namespace fs = std::filesystem;

// Only leading blanks are stripped, so trailing ones stay. For example, SplitOn("a, b,,c", ",")
// gives "a", " b" trimmed to "b", an empty part that is dropped, and "c".
std::vector<std::string> SplitOn(const std::string& text, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  // The <= lets the part after the last separator be read. Empty text yields one empty part, which
  // is dropped, so the result is empty.
  while (from <= text.size()) {
    std::size_t at = text.find(sep, from);
    if (at == std::string::npos) at = text.size();
    std::string part = text.substr(from, at - from);
    // Blanks after a separator go; an answer may end in one ("Ok..článek
    // vyměněn ").
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    if (!part.empty()) out.push_back(part);
    from = at + sep.size();
  }
  return out;
}

void InstallGameData() {
  const fs::path data = fs::path(RAKETA_BINARY_DIR) / "gamedata";
  // With default options, copy_file throws if the file already exists, so this expects a fresh
  // working folder.
  fs::copy_file(data / "mistnosti.dat", "mistnosti.dat");
  fs::copy_file(data / "slova.txt", "slova.txt");
  // Linked rather than copied where the system allows it: a table opens a
  // fresh world for every row.
  std::error_code linked;
  fs::create_directory_symlink(data / "texty", "texty", linked);
  // If no symlink can be made, the folder is copied recursively instead.
  if (linked) fs::copy(data / "texty", "texty", fs::copy_options::recursive);
}

namespace {

// An item of the shipped world by its name, with its AltName.
TItem ShippedItem(const TWorld& w, const std::string& utf8) {
  const std::string name = Utf8ToCp1250(utf8);
  for (const TRoom& room : w.Rooms) {
    for (const TItem& item : room.Items) {
      // The first match wins: rooms in order, and within a room the floor before its fixtures. The
      // whole item is returned, AltName included.
      if (item.Name.str() == name) return item;
    }
    for (const TFixture& f : room.Fixtures) {
      for (const TItem& item : f.Items) {
        if (item.Name.str() == name) return item;
      }
    }
  }
  // A missing name is a non-fatal failure, and an empty item is returned in its place.
  ADD_FAILURE() << "no item " << utf8 << " in the shipped world";
  return {};
}

}  // namespace

// The world must be read before play starts in the room, and the room text is opened only after
// that.
void SetSituation(Rig& rig, int room, const std::string& carried, const std::string& state) {
  InstallGameData();
  rig.g.WorldFile.Read(rig.files, "mistnosti.dat", rig.w);
  rig.StartPlay(room);
  OpenRoomText(rig.g, RoomTextPath(rig.g, room));
  TWorld& w = rig.w;
  int slot = 1;
  for (const std::string& name : SplitOn(carried, ",")) {
    // Slots are numbered from 1. Names beyond kInventorySlots are dropped without notice.
    if (slot <= kInventorySlots) w.Slot(slot++) = ShippedItem(w, name);
  }
  // Only the text before "came" is read as flags; otherwise the 'c' in "came" would set
  // CablesRepaired.
  const std::string flags = state.substr(0, state.find("came"));
  TRoom& here = w.Current();
  // Searched and Opened apply only to the current room.
  if (flags.find('s') != std::string::npos) here.Searched = 1;
  if (flags.find('o') != std::string::npos) {
    for (TFixture& f : here.Fixtures) f.Opened = 1;
  }
  // These four flags are assigned either way, so a letter that is absent clears its flag.
  w.ValveClosed = flags.find('v') != std::string::npos;
  w.GaugeReplaced = flags.find('g') != std::string::npos;
  w.CablesRepaired = flags.find('c') != std::string::npos;
  w.SuitWorn = flags.find('w') != std::string::npos;
  if (const std::size_t came = state.find("came "); came != std::string::npos) {
    // For "so came 12", CameFrom becomes 12 and CameInto becomes the room. stoi throws if no
    // number follows "came ".
    rig.g.CameFrom = std::stoi(state.substr(came + 5));
    rig.g.CameInto = room;
  }
}

bool Carries(const TWorld& w, const std::string& utf8) { return CarriedCount(w, utf8) > 0; }

int CarriedCount(const TWorld& w, const std::string& utf8) {
  int n = 0;
  // Each match adds 1 through the bool, so duplicates are counted.
  for (const TItem& item : w.Inventory) n += item.Name.str() == Utf8ToCp1250(utf8);
  return n;
}

// Looks only at items lying loose in the room, not at those inside its fixtures.
bool OnFloor(const TRoom& room, const std::string& utf8) {
  for (const TItem& item : room.Items) {
    if (item.Name.str() == Utf8ToCp1250(utf8)) return true;
  }
  return false;
}

std::vector<std::string> SendLine(Rig& rig, const std::string& utf8) {
  std::vector<std::string> answers;
  std::string line = Utf8ToCp1250(utf8);
  // Lowercased byte by byte in CP1250, as the command line would hold it.
  for (char& c : line) c = static_cast<char>(LowerCp1250(static_cast<unsigned char>(c)));
  // Cleared so that lines queued earlier are not sent after this one.
  rig.g.SentLines.clear();
  rig.edit.SetText(line);
  DispatchCommand(rig.g);
  answers.push_back(rig.LineUtf8());
  // A line may leave others waiting ("vezmi špekáček a housku"); the
  // frames send them one by one.
  for (int n = 0; n < 12 && !rig.g.SentLines.empty(); ++n) {
    // Queued lines are taken from the front, in the order they were left.
    rig.edit.SetText(rig.g.SentLines.front());
    rig.g.SentLines.pop_front();
    DispatchCommand(rig.g);
    answers.push_back(rig.LineUtf8());
  }
  return answers;
}

}  // namespace raketa::test
