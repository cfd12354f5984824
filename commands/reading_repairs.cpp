// The valve, the repairs, the exchanges and pouring the fuel.
#include "commands/reader.h"
#include "commands/use_table.h"
#include "services/cp1250.h"
#include "world/game_roles.h"

namespace raketa::reading {

// The valve lines; "otevři" with a fixture looks into it.
NaturalReading Reader::Valve(const std::vector<Part>& parts, bool close) {
  const Words& words = parts[0].words;
  std::vector<const NounForms*> things = ThingsNamed(t_, words);
  if (!close) {
    // "odemkni kontejner klíčkem": any noun of the line may be the fixture.
    for (const std::string& w : words) {
      if (int k = FixtureNamed(g_, ThingsNamed(t_, {w})); k != 0) {
        return Send(W("prohledej ") + g_.World.Current().Fixtures[k - 1].Name.str());
      }
    }
  }
  const bool valve = std::any_of(things.begin(), things.end(), [](const NounForms* n) { return n->name == "ventil"; });
  if (valve || (words.empty() && g_.World.CurrentRoom == kValveRoom)) {
    return Line(close ? "zastav ventil" : "otevri ventil");
  }
  if (words.empty()) return Answer(close ? "Co mám zavřít?" : "Co mám otevřít?");
  const NounForms* door = t_.Thing("dveře");
  if (door && std::any_of(words.begin(), words.end(), [&](const std::string& w) { return HasForm(door->forms, w); })) {
    return close ? Answer("Dveře se zavírají samy.") : Door();
  }
  if (!things.empty() || !RoomsNamed(t_, words).empty()) {
    return Answer(close ? "To se zavřít nedá." : "To se otevřít nedá.");
  }
  return Unknown(UnknownWord(t_, words));
}

// Repairs, exchanges and pouring: the item named, or the item that acts
// on what is named ("oprav kabely" is the tape), or for "natankuj" alone
// the fuel.
NaturalReading Reader::Repair(const std::vector<Part>& parts, Verb verb) {
  Words words = parts[0].words;
  if (words.empty()) {
    for (const Part& p : parts) words.insert(words.end(), p.words.begin(), p.words.end());
  }
  if (words.empty()) {
    if (verb != Verb::Pour) return Answer("Co mám opravit?");
    const NounForms* fuel = t_.Thing(items::kFuel);
    if (!fuel) return Answer("Nemáš co nalít.");
    Found f = Locate(g_, *fuel);
    return f.place == Place::Nowhere ? NotHere(*fuel) : Send(W("použij ") + f.name);
  }
  std::vector<const NounForms*> named = ThingsNamed(t_, words);
  if (named.empty()) return Unknown(UnknownWord(t_, words));
  // A thing that is an item of the use table is used itself.
  std::vector<const NounForms*> usable;
  for (const NounForms* n : named) {
    const std::vector<std::string>& table = UseTableItems();
    if (std::find(table.begin(), table.end(), W(n->name)) != table.end()) usable.push_back(n);
  }
  if (usable.empty()) {
    for (const NounForms* n : named) {
      for (const auto& [item, on] : t_.targets) {
        if (on == n->name && t_.Thing(item)) usable.push_back(t_.Thing(item));
      }
    }
  }
  if (usable.empty()) return Answer("To opravit neumím.");
  auto [noun, found] = Nearest(g_, usable);
  if (found.place == Place::Nowhere) return NotHere(*noun);
  return Send(W("použij ") + found.name);
}

}  // namespace raketa::reading
