// Questions answered from the world, as far as the player knows it: what a
// fixture holds, what is here, where a room or a thing is, how much of a
// meter is left, and where the doors lead.
#include <cmath>
#include <deque>

#include "commands/reader.h"
#include "services/cp1250.h"

namespace raketa::reading {

namespace {

// A room counts as visited when it is the current one or its FirstVisit field is zero. Exits,
// WayTo and Beyond name only such rooms.
bool Visited(const TWorld& w, int room) { return room == w.CurrentRoom || w.Room(room).FirstVisit == 0; }

// The room's first name in the word table ("kabina").
std::string RoomName(const WordTable& t, int room) {
  // Returns the first table room whose room number matches. It is empty when none does, and
  // callers then leave the name out.
  for (const NounForms& n : t.rooms) {
    if (n.room == room) return n.name;
  }
  return {};
}

std::string Percent(float value) {
  // The value is clamped to 0..100 before rounding: 42.6 gives "43 %", 130 gives "100 %" and -5
  // gives "0 %".
  const long figure = std::lround(std::fmin(100.0f, std::fmax(0.0f, value)));
  return std::to_string(figure) + " %";
}

std::string Meter(const Game& g, const Words& words) {
  const TWorld& w = g.World;
  // Words are tried in the line's order, and for each word the meters are tried in the order
  // below. The first stem that any word starts with decides, so "kolik paliva a kysliku" answers
  // fuel only.
  for (const std::string& word : words) {
    const std::string p = PlainLetters(word);
    // Stems are matched as prefixes of the accent-free word, which covers the inflected endings.
    auto starts = [&](std::initializer_list<std::string_view> stems) {
      for (std::string_view s : stems) {
        if (p.rfind(s, 0) == 0) return true;
      }
      return false;
    };
    if (starts({"kyslik", "vzduch"})) {
      if (!w.SuitWorn) return "Kyslík se měří ve skafandru a ten nemáš na sobě.";
      return "Kyslíku ve skafandru máš " + Percent(w.SuitOxygen) + ".";
    }
    if (starts({"paliv", "benzin", "nadrz", "phm"})) return "Paliva je v nádrži " + Percent(w.Fuel) + ".";
    if (starts({"zdrav", "zivot", "krv"})) return "Zdraví máš " + Percent(w.Health) + ".";
    if (starts({"jidl", "jist", "hlad", "syt", "potrav"})) return "Sytý jsi na " + Percent(w.Nourishment) + ".";
    if (starts({"energi", "clank", "bateri", "proud", "elektr", "nabit"})) return "Články jsou nabité na " + Percent(w.CellCharge) + ".";
    // Time is clamped only below, at zero, and rounded to whole minutes.
    if (starts({"cas", "minut", "zbyva"})) return "Zbývá " + std::to_string(std::lround(std::fmax(0.0f, w.MinutesLeft))) + " minut.";
  }
  // An empty result means no meter was named, and AnswerQuestion goes on to its other kinds of
  // question.
  return {};
}

// What the player saw in a fixture, or why not.
std::string InFixture(const Game& g, const WordTable& t, const Words& words) {
  // FixtureNamed gives 1..3 or 0, so k - 1 indexes the room's fixtures.
  const int k = FixtureNamed(g, ThingsNamed(t, words));
  if (k == 0) return {};
  const TRoom& here = g.World.Current();
  const TFixture& f = here.Fixtures[k - 1];
  const std::string name = Capital(Cp1250ToUtf8(f.Name.view()));
  // In an unsearched room even a lock is unknown, so this test comes before Opened.
  if (!here.Searched) return "To nevíš. Prohledej ho: „prohledej " + Cp1250ToUtf8(f.Name.view()) + "“.";
  if (f.Opened == 0) return name + " je zamčený. Chybí ti " + Cp1250ToUtf8(f.KeyName.view()) + ".";
  std::vector<std::string> inside;
  for (const TItem& item : f.Items) {
    if (!item.Empty()) inside.push_back(Cp1250ToUtf8(item.Name.view()));
  }
  if (inside.empty()) return name + " je prázdný.";
  return name + ": " + Listed(inside) + ".";
}

std::string HereNow(const Game& g) {
  const TRoom& here = g.World.Current();
  std::vector<std::string> fixtures, things;
  // Fixture names are gathered before the search test, because fixtures are listed even in an
  // unsearched room. Unnamed slots are skipped.
  for (const TFixture& f : here.Fixtures) {
    if (!f.Name.view().empty()) fixtures.push_back(Cp1250ToUtf8(f.Name.view()));
  }
  if (!here.Searched) {
    std::string out = "Zatím nevíš. Rozhlédni se: „prohledej místnost“.";
    return fixtures.empty() ? out : "Vidíš " + Listed(fixtures) + ". Co v nich je, nevíš: „prohledej místnost“.";
  }
  for (const TItem& item : here.Items) {
    if (!item.Empty()) things.push_back(Cp1250ToUtf8(item.Name.view()));
  }
  for (const TFixture& f : here.Fixtures) {
    if (f.Opened == 0) continue;
    for (const TItem& item : f.Items) {
      if (!item.Empty()) things.push_back(Cp1250ToUtf8(item.Name.view()));
    }
  }
  if (things.empty()) return "Nic, co by se dalo vzít.";
  return "Je tu " + Listed(things) + ".";
}

std::string Exits(const Game& g, const WordTable& t) {
  static const char* const kWays[] = {"na sever", "na východ", "na jih", "na západ"};
  const TWorld& w = g.World;
  std::vector<std::string> ways;
  // Exit indices 0..3 stand for north, east, south and west, matching kWays. A target outside
  // 1..kRoomCount means there is no door.
  for (int e = 0; e < 4; ++e) {
    const int target = w.Current().Exits[e].Target;
    if (target < 1 || target > kRoomCount) continue;
    std::string way = kWays[e];
    // The room behind a door is named only when it was visited and the table has a name for it.
    if (Visited(w, target) && !RoomName(t, target).empty()) way += " (" + RoomName(t, target) + ")";
    ways.push_back(way);
  }
  if (ways.empty()) return "Odsud nevedou žádné dveře.";
  return "Můžeš jít " + Listed(ways) + ".";
}

// The way to a room through rooms the player has walked.
std::string WayTo(const Game& g, const NounForms& room) {
  static const char* const kDirs[] = {"sever", "východ", "jih", "západ"};
  const TWorld& w = g.World;
  if (room.room == w.CurrentRoom) return "Tady jsi.";
  if (!Visited(w, room.room)) return "Tam jsi ještě nebyl. Hledej dál.";
  // Breadth-first search from the current room. from[n] is the room n was reached from, with -1
  // meaning unreached, and by[n] is the exit taken. Rooms run 1..kRoomCount, so slot 0 is never a
  // room.
  std::vector<int> from(kRoomCount + 1, -1), by(kRoomCount + 1, -1);
  std::deque<int> queue{w.CurrentRoom};
  // Marking the start with 0 keeps it from being queued again.
  from[w.CurrentRoom] = 0;
  while (!queue.empty()) {
    const int r = queue.front();
    queue.pop_front();
    for (int e = 0; e < 4; ++e) {
      const int n = w.Room(r).Exits[e].Target;
      // Unvisited rooms are never crossed, so the route uses only rooms the player knows.
      // Breadth-first order makes it the route with the fewest doors.
      if (n < 1 || n > kRoomCount || from[n] >= 0 || !Visited(w, n)) continue;
      from[n] = r;
      by[n] = e;
      queue.push_back(n);
    }
  }
  // The target can be visited yet unreachable through visited rooms alone.
  if (from[room.room] < 0) return "Cestu tam nevíš. Hledej dál.";
  std::vector<std::string> steps;
  // The path is walked back from the target, inserting each step at the front. With room 1 north
  // to 2 and room 2 east to 5, from[5] is 2 by exit 1 and from[2] is 1 by exit 0, so the steps are
  // "sever" then "východ".
  for (int r = room.room; r != w.CurrentRoom; r = from[r]) steps.insert(steps.begin(), kDirs[by[r]]);
  return Capital(room.name) + ": " + Listed(steps) + ".";
}

std::string WhereIs(const Game& g, const WordTable& t, const Words& words) {
  const std::vector<const NounForms*> rooms = RoomsNamed(t, words);
  const std::vector<const NounForms*> things = ThingsNamed(t, words);
  // A named thing is answered first. Only when it is neither carried nor in a searched current
  // room, and a room was named too, does the answer fall through to the way there.
  if (!things.empty()) {
    auto [noun, found] = Nearest(g, things);
    if (found.place == Place::Carried) return Accusative(*noun) + " máš u sebe.";
    // A thing Nearest finds on the floor or in a fixture is reported as here only once the room
    // has been searched.
    if (found.place != Place::Nowhere && g.World.Current().Searched) return Capital(noun->name) + " je tady.";
    if (rooms.empty()) return "Kde je " + noun->name + ", nevíš. Prohledávej místnosti.";
  }
  if (!rooms.empty()) return WayTo(g, *rooms.front());
  return {};
}

// "co je na severu?", "kam vedou dveře na východ?"
std::string Beyond(const Game& g, const WordTable& t, const Words& words) {
  static const char* const kNames[] = {"sever", "východ", "jih", "západ"};
  static const std::string_view kStems[] = {"sever", "vychod", "jih", "zapad"};
  for (const std::string& word : words) {
    const std::string p = PlainLetters(word);
    for (int e = 0; e < 4; ++e) {
      // "jiz" is accepted for south besides "jih". The first word that names any direction decides
      // the answer.
      if (p.rfind(kStems[e], 0) != 0 && !(e == 2 && p.rfind("jiz", 0) == 0)) continue;
      const int target = g.World.Current().Exits[e].Target;
      const std::string way = std::string("Na ") + kNames[e];
      if (target < 1 || target > kRoomCount) return way + " odsud žádné dveře nevedou.";
      if (Visited(g.World, target) && !RoomName(t, target).empty()) return way + " je " + RoomName(t, target) + ".";
      return way + " vedou dveře tam, kde jsi ještě nebyl.";
    }
  }
  return {};
}

// "je ventil zavřený?", "je nádrž plná?": the state of a part of the rocket.
std::string StateOf(const Game& g, const Words& words) {
  const TWorld& w = g.World;
  for (const std::string& word : words) {
    const std::string p = PlainLetters(word);
    auto is = [&](std::string_view stem) { return p.rfind(stem, 0) == 0; };
    // The first word that starts with a known part's stem decides; later words are ignored.
    if (is("ventil") || is("kohout")) return w.ValveClosed ? "Ventil je zavřený." : "Ventil je otevřený, palivo teče.";
    if (is("tlakomer")) return w.GaugeReplaced ? "Tlakoměr je vyměněný." : "Tlakoměr na potrubí je prasklý.";
    if (is("kabel")) return w.CablesRepaired ? "Kabely jsou spravené." : "Kabely na trupu jsou přeseknuté.";
    // The tank counts as full only at 100 or more; below that the clamped percentage is given.
    if (is("nadrz")) return w.Fuel >= 100 ? "Nádrž je plná." : "Nádrž má " + Percent(w.Fuel) + ".";
    if (is("clank") || is("bateri")) return w.CellCharge >= 100 ? "Články jsou nabité." : "Články mají " + Percent(w.CellCharge) + ".";
    if (is("skafandr")) return w.SuitWorn ? "Skafandr máš na sobě." : "Skafandr na sobě nemáš.";
  }
  return {};
}

// "co s kabely?", "k čemu je izolačka?": what a thing is for, from what the
// repairs act on.
std::string UseOf(const WordTable& t, const Words& words) {
  for (const NounForms* n : ThingsNamed(t, words)) {
    // Each target pair is a thing and what it acts on, and pairs naming the same thing twice are
    // skipped. For each named thing, the first pair that mentions it on either side gives the
    // answer.
    for (const auto& [item, on] : t.targets) {
      if (on == n->name && item != on) {
        const NounForms* tool = t.Thing(item);
        // The tool is named with its table forms, or by its raw name when the table has no such
        // thing.
        return "Na to se hodí " + (tool ? tool->name : item) + ": „použij " + (tool ? tool->accusative : item) + "“.";
      }
      if (item == n->name && item != on) return Capital(n->name) + " se hodí na " + on + ".";
    }
  }
  return {};
}

}  // namespace

std::string AnswerQuestion(const Game& g, const WordTable& t, const Words& words) {
  // Questions are recognised by their first accent-free word. The checks run in this order and the
  // first non-empty answer wins; an empty result means the line was not answered here.
  if (words.empty()) return {};
  const std::string first = PlainLetters(words[0]);
  Words rest(words.begin() + 1, words.end());
  // "jak" alone is not a question. With more words it goes to the meters, then to where something
  // is.
  if (first == "kolik" || (first == "jak" && words.size() > 1)) {
    if (std::string m = Meter(g, rest); !m.empty()) return m;
    for (const std::string& w : rest) {
      if (!Said(w, {"unesu", "unest", "uneses", "pobrat", "poberu", "nest", "vejde"})) continue;
      int carried = 0;
      for (const TItem& item : g.World.Inventory) carried += !item.Empty();
      // The capacity of four is fixed text. The carried count is the number of non-empty inventory
      // slots.
      return "Uneseš čtyři věci, teď neseš " + std::to_string(carried) + ".";
    }
  }
  if (first == "co" || first == "kam") {
    if (std::string b = Beyond(g, t, rest); !b.empty()) return b;
  }
  if (first == "kde" || first == "kudy" || (first == "jak" && words.size() > 1)) {
    if (std::string a = WhereIs(g, t, rest); !a.empty()) return a;
  }
  // "kam" and "kudy" fall back to the list of doors when nothing more specific answered. So does
  // any line of three or more words that ends in a word for exits or doors.
  if (first == "kam" || first == "kudy" ||
      (words.size() > 2 && Said(words[words.size() - 1], {"vychody", "dvere", "vychodu", "cesty"}))) {
    return Exits(g, t);
  }
  if (first == "je" || first == "jsou") {
    for (const std::string& w : rest) {
      if (Said(w, {"tu", "tady", "zde"})) return HereNow(g);
    }
    if (std::string s = StateOf(g, rest); !s.empty()) return s;
  }
  // "co s kabely" is caught because the last-but-one word is "s" or "se"; rest.size() > 1 keeps
  // that index in range.
  if (first == "k" || first == "na" || (first == "co" && rest.size() > 1 && Said(rest[rest.size() - 2], {"s", "se"}))) {
    if (std::string u = UseOf(t, rest); !u.empty()) return u;
  }
  if (first == "co") {
    Words object;
    bool in = false;
    for (const std::string& w : rest) {
      // Every word after the first preposition joins the object; the prepositions themselves are
      // dropped.
      if (Said(w, {"v", "ve", "na", "uvnitr", "pod"})) in = true;
      else if (in) object.push_back(w);
    }
    if (!object.empty()) {
      if (std::string a = InFixture(g, t, object); !a.empty()) return a;
      // Naming the current room as the place asks what is here; other rooms get no answer from
      // this branch.
      for (const NounForms* n : RoomsNamed(t, object)) {
        if (n->room == g.World.CurrentRoom) return HereNow(g);
      }
    }
    for (const std::string& w : rest) {
      if (Said(w, {"tu", "tady", "zde", "kolem", "mistnosti", "vidim", "nachazi"})) return HereNow(g);
    }
  }
  return {};
}

}  // namespace raketa::reading
