// Going: directions, "ven", "zpět", a room by its name, and a door.
#include "commands/reader.h"
#include <algorithm>

#include "world/game_roles.h"
#include "world/room_rules.h"

namespace raketa::reading {

namespace {

std::string DirectionOf(const std::string& w) {
  const std::string plain = PlainLetters(w);
  for (const DirectionWord& d : kDirections) {
    if (d.word == plain) return std::string(d.meant);
  }
  return "";
}

// Words of a way that say nothing more ("projdi dveřmi na jih", "jdi
// směrem na sever").
bool WayWord(const std::string& w) {
  return Said(w, {"na", "k", "ke", "smerem", "smer", "dvermi", "dverma", "dvere", "dveri", "cestou", "chodbou"});
}

}  // namespace

NaturalReading Reader::Going(const Words& words, std::size_t from) {
  Words rest(words.begin() + static_cast<std::ptrdiff_t>(from), words.end());
  // "zpátky do chodby", "na sever zpátky" name where to; "zpátky" alone is
  // the way back.
  if (rest.size() > 1) {
    rest.erase(std::remove_if(rest.begin(), rest.end(), [](const std::string& w) { return Said(w, {"zpet", "zpatky", "nazpet"}); }),
               rest.end());
  }
  // A direction among words of the way: "projdi dveřmi na jih".
  if (rest.size() > 1 && from > 0) {
    std::string direction;
    bool plain = true;
    for (const std::string& w : rest) {
      if (std::string d = DirectionOf(w); !d.empty() && w.size() > 1) {
        direction = d;
      } else if (!WayWord(w)) {
        plain = false;
      }
    }
    if (plain && !direction.empty()) return Line(direction);
  }
  if (rest.size() == 2 && Said(rest[0], {"na", "k", "ke", "smerem", "smer"})) rest.erase(rest.begin());
  if (rest.size() != 1) return from == 0 && !rest.empty() && Said(rest[0], {"do", "ke", "k"}) ? Room(rest) : NaturalReading{};
  // A room's name alone: "kabina", "jídelna".
  if (from == 0 && ThingsNamed(t_, rest).empty() && !RoomsNamed(t_, rest).empty()) return Room(rest);
  if (std::string d = DirectionOf(rest[0]); !d.empty()) return Line(d);
  if (Said(rest[0], {"ven", "venku", "pryc"})) return Outwards(true);
  if (Said(rest[0], {"dovnitr"})) return Outwards(false);
  if (Said(rest[0], {"zpet", "zpatky", "nazpet", "zpatecni"})) return Back();
  return {};
}

NaturalReading Reader::GoesTo(const std::vector<Part>& parts, const Words& words) {
  // "vrať se" alone is the way back.
  if (words.size() == 1 && Said(words[0], {"vrat", "vratit", "vracim", "vratim"})) return Back();
  // "vlez do skafandru" puts the suit on.
  if (const NounForms* suit = t_.Thing(items::kSuit)) {
    for (const Part& p : parts) {
      for (const NounForms* n : ThingsNamed(t_, p.words)) {
        if (n == suit) return Wear(parts);
      }
    }
  }
  for (const Part& p : parts) {
    if (Said(p.preposition, {"do", "k", "ke", "na"}) && !p.words.empty()) {
      Words room{p.preposition};
      room.insert(room.end(), p.words.begin(), p.words.end());
      return Room(room);
    }
  }
  if (parts.size() == 1 && !parts[0].words.empty()) return Room(parts[0].words);
  return words.size() == 1 ? Answer("Kam? Napiš směr, třeba „sever“, nebo kam, třeba „do chodby“.") : NaturalReading{};
}

NaturalReading Reader::Room(Words words) {
  if (!words.empty() && Said(words[0], {"do", "k", "ke", "na"})) words.erase(words.begin());
  std::vector<const NounForms*> named = RoomsNamed(t_, words);
  if (named.empty()) {
    if (ThingsNamed(t_, words).empty()) return Unknown(UnknownWord(t_, words));
    return Answer("Tam se odsud nedostaneš.");
  }
  const TRoom& here = g_.World.Current();
  for (const NounForms* n : named) {
    if (n->room == g_.World.CurrentRoom) return Answer("Tady už jsi.");
  }
  for (int e = 0; e < 4; ++e) {
    for (const NounForms* n : named) {
      if (here.Exits[e].Target == n->room) return Line(DirectionWordOf(e));
    }
  }
  return Answer("Tam se odsud přímo nedostaneš.");
}

// Out onto the hull (or in again): the door to a room outside, the
// airlock last, since it holds air.  A room with one door has one way out.
NaturalReading Reader::Outwards(bool out) {
  const TWorld& w = g_.World;
  int best = -1;
  std::vector<int> doors;
  for (int e = 0; e < 4; ++e) {
    const int target = w.Current().Exits[e].Target;
    if (target < 1 || target > kRoomCount) continue;
    doors.push_back(e);
    const bool outside = Vacuum(w, target);
    const bool shelter = target == kShelterRoom;
    if (out ? outside : !outside && !(shelter && w.Current().Outside == 0)) return Line(DirectionWordOf(e));
    if (out && shelter && best < 0) best = e;
  }
  if (best >= 0) return Line(DirectionWordOf(best));
  if (out && doors.size() == 1) return Line(DirectionWordOf(doors[0]));
  if (out && doors.size() > 1) {
    static const char* const kWays[] = {"na sever", "na východ", "na jih", "na západ"};
    std::vector<std::string> ways;
    for (int e : doors) ways.push_back(kWays[e]);
    return Answer("Dveře vedou " + Choice(ways) + ". Napiš směr.");
  }
  return Answer(out ? "Ven se odsud nedostaneš." : "Dovnitř se odsud nedostaneš.");
}

NaturalReading Reader::Back() {
  const int from = g_.CameInto == g_.World.CurrentRoom ? g_.CameFrom : 0;
  const TRoom& here = g_.World.Current();
  for (int e = 0; e < 4; ++e) {
    if (from != 0 && here.Exits[e].Target == from) return Line(DirectionWordOf(e));
  }
  return Answer("Nevím, odkud jsi přišel. Napiš směr, třeba „jih“.");
}

// A locked door of the room whose key is carried opens as the player
// walks through it.
NaturalReading Reader::Door() {
  const TWorld& w = g_.World;
  bool locked = false;
  for (int e = 0; e < 4; ++e) {
    const TExit& exit = w.Current().Exits[e];
    if (exit.Target == 0 || exit.Opened != 0 || exit.KeyName.view().empty()) continue;
    locked = true;
    for (const TItem& item : w.Inventory) {
      if (!item.Empty() && item.Name.str() == exit.KeyName.str()) return Line(DirectionWordOf(e));
    }
  }
  return Answer(locked ? "Klíč od těch dveří u sebe nemáš." : "Dveřmi projdeš, když napíšeš směr, třeba „jih“.");
}

}  // namespace raketa::reading
