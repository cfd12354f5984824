// How many: "vezmi všechno", "vezmi dva kanystry", "polož všechno", "vyměň
// všechny články".  The reading lists one line for each thing; they are
// carried out one after another while the rules allow, and the answer says
// what was really done.
#include "commands/reader.h"
#include "services/cp1250.h"
#include "world/game_roles.h"

namespace raketa::reading {

namespace {

struct Seen {
  std::string line;  // code page 1250
  std::string name;  // the item's name, code page 1250
};

// What lies here for the taking, as the handlers would name it: the floor
// and the open fixtures of a searched room.
std::vector<Seen> ToTake(const Game& g, const NounForms* only) {
  std::vector<Seen> out;
  const TRoom& here = g.World.Current();
  for (const TItem& item : here.Items) {
    if (!item.Empty() && (!only || Is(item, *only))) out.push_back({W("vem ") + item.Name.str(), item.Name.str()});
  }
  for (const TFixture& f : here.Fixtures) {
    if (f.Opened == 0) continue;
    for (const TItem& item : f.Items) {
      if (!item.Empty() && (!only || Is(item, *only))) out.push_back({W("vezmi ") + item.Name.str(), item.Name.str()});
    }
  }
  return out;
}

}  // namespace

NaturalReading Reader::Several(Verb verb, const std::vector<Part>& parts, int count) {
  const NounForms* only = nullptr;
  if (!parts[0].words.empty()) {
    Object o = ObjectOf(parts[0]);
    if (!o.noun) return o.refusal;
    only = o.noun;
  }
  NaturalReading r;
  r.wanted = count;
  r.wantedName = only ? only->accusative : "";
  if (verb == Verb::Take) {
    if (!g_.World.Current().Searched) return Answer("Nejdřív se tu porozhlédni: „prohledej místnost“.");
    const std::vector<Seen> seen = ToTake(g_, only);
    if (seen.empty()) return only ? NotHere(*only) : Answer("Tady není nic, co by se dalo vzít.");
    for (const Seen& s : seen) {
      if (count > 0 && static_cast<int>(r.lines.size()) == count) break;
      r.lines.push_back(s.line);
    }
    return r;
  }
  if (verb == Verb::Drop) {
    for (const TItem& item : g_.World.Inventory) {
      if (item.Empty() || (only && !Is(item, *only))) continue;
      if (count > 0 && static_cast<int>(r.lines.size()) == count) break;
      r.lines.push_back(W("odloz ") + item.Name.str());
    }
    if (r.lines.empty()) return only ? Answer(Accusative(*only) + " u sebe nemáš.") : Answer("Nic u sebe nemáš.");
    return r;
  }
  // Eating, drinking or healing with everything of its kind that is carried.
  std::vector<const char*> fitting;
  if (verb == Verb::Eat) fitting = {items::kSnack, items::kSausage, items::kRoll, items::kBeer, items::kMineralWater};
  if (verb == Verb::Drink) fitting = {items::kMineralWater, items::kBeer};
  if (verb == Verb::Heal) fitting = {items::kPlaster, items::kBandage, items::kPenicillin};
  if (!only && !fitting.empty()) {
    for (const TItem& item : g_.World.Inventory) {
      for (const char* name : fitting) {
        if (!item.Empty() && item.Name.str() == W(name)) r.lines.push_back(W("použij ") + item.Name.str());
      }
    }
    if (r.lines.empty()) return Answer("Nic takového u sebe nemáš.");
    return r;
  }
  // Using again and again what stays in place (the cells in their stand):
  // as many times as there are of it here, the rules stop it sooner.
  if (!only) return Answer("Co? Napiš, co mám použít.");
  const Found f = Locate(g_, *only);
  if (f.place == Place::Nowhere) return NotHere(*only);
  int times = 0;
  for (const TItem& item : g_.World.Inventory) times += Is(item, *only);
  times += static_cast<int>(ToTake(g_, only).size());
  if (count > 0) times = std::min(times, count);
  for (int i = 0; i < std::max(times, 1); ++i) r.lines.push_back(W("použij ") + f.name);
  return r;
}

}  // namespace raketa::reading
