// What "ji", "ho", "to" and "je" stand for: the things the last lines named
// (what a search showed, what was taken or put down), as long as they are
// still at hand.
#include "commands/reader.h"
#include "services/cp1250.h"

namespace raketa::reading {

namespace {

// Czech nouns in -a are feminine ("ji"); the others of the game are not ("ho").
bool Feminine(const std::string& cp1250Name) { return !cp1250Name.empty() && cp1250Name.back() == 'a'; }

bool AtHand(const Game& g, const std::string& name) {
  const TWorld& w = g.World;
  for (const TItem& item : w.Inventory) {
    if (item.Name.str() == name) return true;
  }
  const TRoom& here = w.Current();
  for (const TItem& item : here.Items) {
    if (item.Name.str() == name) return true;
  }
  for (const TFixture& f : here.Fixtures) {
    for (const TItem& item : f.Items) {
      if (item.Name.str() == name) return true;
    }
  }
  return false;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> Referents(const Game& g, const std::string& pronoun) {
  std::vector<std::string> all, fitting;
  for (const std::string& name : g.Reading.mentioned) {
    if (AtHand(g, name)) AddOnce(all, name);
  }
  // Nothing named lately: what the player holds.
  if (all.empty()) {
    for (const TItem& item : g.World.Inventory) {
      if (!item.Empty()) AddOnce(all, item.Name.str());
    }
  }
  const bool her = Said(pronoun, {"ji", "ni", "ona"});
  const bool him = Said(pronoun, {"ho", "jej", "nej", "ono"});
  for (const std::string& name : all) {
    if ((her && Feminine(name)) || (him && !Feminine(name)) || (!her && !him)) AddOnce(fitting, name);
  }
  return fitting.empty() ? all : fitting;
}

}  // namespace raketa::reading

namespace raketa {

void RememberNamed(Game& g, const TWorld& before, const std::string& typed) {
  ReadingMemory& m = g.Reading;
  // A question waits for the very next line only.
  if (!m.askedNow) m.asked.clear();
  m.askedNow = false;
  std::vector<std::string> named;
  // What came into the hands or left them.
  for (const TItem& item : g.World.Inventory) {
    bool had = false;
    for (const TItem& old : before.Inventory) had = had || old.Name.str() == item.Name.str();
    if (!had) reading::AddOnce(named, item.Name.str());
  }
  for (const TItem& old : before.Inventory) {
    bool kept = false;
    for (const TItem& item : g.World.Inventory) kept = kept || old.Name.str() == item.Name.str();
    if (!kept) reading::AddOnce(named, old.Name.str());
  }
  // A look into a fixture names what it holds; a look round the room,
  // everything it showed.
  const TRoom& here = g.World.Current();
  const bool looked = g.Line() == "OK...." && named.empty();
  if (looked) {
    const std::string line = PlainLetters(Cp1250ToUtf8(typed));
    bool fixtureNamed = false;
    for (const TFixture& f : here.Fixtures) {
      const std::string fixture = PlainLetters(Cp1250ToUtf8(f.Name.view()));
      if (fixture.empty() || line.find(fixture.substr(0, fixture.size() > 3 ? fixture.size() - 1 : fixture.size())) == std::string::npos) {
        continue;
      }
      fixtureNamed = true;
      for (const TItem& item : f.Items) reading::AddOnce(named, item.Name.str());
    }
    if (!fixtureNamed) {
      for (const TItem& item : here.Items) reading::AddOnce(named, item.Name.str());
      for (const TFixture& f : here.Fixtures) {
        if (f.Opened == 0) continue;
        for (const TItem& item : f.Items) reading::AddOnce(named, item.Name.str());
      }
    }
  }
  if (!named.empty() || looked) m.mentioned = named;
  if (g.World.CurrentRoom != before.CurrentRoom) m.mentioned.clear();
}

}  // namespace raketa
