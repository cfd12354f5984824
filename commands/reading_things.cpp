// Things: taking, putting down, using (eating, drinking, healing), the
// suit, and looking into things.
#include "commands/reader.h"
#include "commands/normal_form.h"
#include "commands/reading_lexicon.h"
#include "commands/use_table.h"
#include "services/cp1250.h"
#include "world/game_roles.h"

namespace raketa::reading {

// Resolves one part of the line to a noun and to where the nearest thing of that name is. When
// nothing is named, `noun` stays null and `refusal` holds the answer, so each caller tests `noun`
// first. An empty part asks for the item; unknown words are named back through UnknownWord.
Reader::Object Reader::ObjectOf(const Part& part) {
  Object o;
  std::vector<const NounForms*> named = ThingsNamed(t_, part.words);
  if (named.empty()) {
    o.refusal = part.words.empty() ? Answer("Co? Napiš i předmět.") : Unknown(UnknownWord(t_, part.words));
    return o;
  }
  std::tie(o.noun, o.found) = Nearest(g_, named);
  return o;
}

NaturalReading Reader::Take(const std::vector<Part>& parts) {
  // An empty first part is refused here, before ObjectOf, so that the hint carries an example
  // instead of the bare "Co?".
  if (parts[0].words.empty()) return Answer("Co? Napiš, co vezmeš, třeba „vezmi kartu“.");
  Object o = ObjectOf(parts[0]);
  if (!o.noun) return o.refusal;
  if (o.found.place == Place::Carried) {
    // Another of the same kind may still lie here.
    const Found elsewhere = LocateOutsideHands(g_, *o.noun);
    if (elsewhere.place == Place::Nowhere) return Answer(Accusative(*o.noun) + " už máš u sebe.");
    o.found = elsewhere;
  }
  // Nowhere here means the nearest match is nowhere at all; a carried match has already been
  // swapped above for a copy outside the hands.
  if (o.found.place == Place::Nowhere) return NotHere(*o.noun);
  // "z pultu": the fixture's item, even when one of its name lies on the floor.
  if (const Part* from = PartAfter(parts, {"z", "ze", "od"})) {
    // FixtureNamed gives 0 when no fixture of the current room is named, and otherwise an index
    // from 1, hence the k - 1 below.
    const int k = FixtureNamed(g_, ThingsNamed(t_, from->words));
    if (k == 0) return Unknown(UnknownWord(t_, from->words));
    for (const TItem& item : g_.World.Current().Fixtures[k - 1].Items) {
      // The fixture's own item name is sent, not the nearest thing's, so a thing of the same kind
      // on the floor is not taken instead.
      if (Is(item, *o.noun)) return Send(W("vezmi ") + item.Name.str());
    }
    return NotHere(*o.noun);
  }
  return Send(W("vem ") + o.found.name);
}

NaturalReading Reader::Drop(const std::vector<Part>& parts) {
  Object o = ObjectOf(parts[0]);
  if (!o.noun) return o.refusal;
  // Only carried things can be put down; a thing that lies in the room gets this answer rather
  // than NotHere.
  if (o.found.place != Place::Carried) return Answer(Accusative(*o.noun) + " u sebe nemáš.");
  return Send(W("odloz ") + o.found.name);
}

// Using, eating, drinking, healing: the thing named, or the one thing
// carried that fits the verb; of several, the player is asked which.
NaturalReading Reader::Use(const std::vector<Part>& parts, std::initializer_list<const char*> fitting, const char* verb) {
  // "najez se", "obvaž si ránu", "napij se, mám žízeň": nothing named, so
  // the one thing carried that fits.
  // A word nothing knows ("sněz kámen") is named in the refusal instead.
  const bool onSelf = std::all_of(parts[0].words.begin(), parts[0].words.end(), [&](const std::string& w) {
    // A word counts toward onSelf only if it is known but names neither a thing nor a room, such
    // as "se" or "ránu". An empty first part also gives true, because all_of over no words is
    // true.
    return Known(t_, w) && ThingsNamed(t_, {w}).empty() && RoomsNamed(t_, {w}).empty();
  });
  if (onSelf && fitting.size() > 0) {
    std::vector<std::string> carried;
    // Inventory slots are walked in order and each fitting name is kept once, so two pieces of the
    // same food make one choice, not two.
    for (const TItem& item : g_.World.Inventory) {
      for (const char* name : fitting) {
        if (!item.Empty() && item.Name.str() == W(name) &&
            std::find(carried.begin(), carried.end(), item.Name.str()) == carried.end()) {
          carried.push_back(item.Name.str());
        }
      }
    }
    // With exactly one fitting kind carried, it is used at once with no question asked.
    if (carried.size() == 1) return Send(W("použij ") + carried[0]);
    if (carried.empty()) return Answer("Nic takového u sebe nemáš.");
    std::vector<std::string> names;
    for (const std::string& c : carried) names.push_back(AccusativeOf(t_, c));
    // With several kinds, the player is asked which, in the accusative. `asks` keeps the verb, and
    // ReadAgainInNormalForm stores it in g.Reading.asked.
    NaturalReading r = Info("Co? " + Capital(Choice(names)) + "?");
    r.asks = verb;
    return r;
  }
  Object o = ObjectOf(parts[0]);
  if (!o.noun) return o.refusal;
  if (o.found.place == Place::Nowhere) return NotHere(*o.noun);
  // A target after a preposition must be something the item acts on. Without such a part, the item
  // is simply used.
  if (const Part* on = PartAfter(parts, {"na", "do", "k", "ke", "v", "ve"})) {
    if (!ActsOn(o.noun->name, on->words)) return Answer(Capital(o.noun->name) + " se na to nehodí.");
  }
  return Send(W("použij ") + o.found.name);
}

// True when `words` name what the item acts on, the room the player is
// in, or the player.
bool Reader::ActsOn(const std::string& item, const Words& words) {
  // A single word for the player or a wound accepts any item. Said compares accent-free forms.
  if (words.size() == 1 && Said(words[0], {"sebe", "me", "mne", "ruku", "ranu", "zraneni"})) return true;
  for (const NounForms* n : ThingsNamed(t_, words)) {
    for (const auto& [what, on] : t_.targets) {
      // Item names are compared accent-free on both sides, since `item` may come with or without
      // accents. The target must equal the named noun exactly.
      if (PlainLetters(what) == PlainLetters(item) && on == n->name) return true;
    }
  }
  for (const NounForms* n : RoomsNamed(t_, words)) {
    // A named room counts only when it is the one the player stands in.
    if (n->room == g_.World.CurrentRoom) return true;
  }
  return false;
}

NaturalReading Reader::Wear(const std::vector<Part>& parts) {
  Object o;
  Words words;
  for (const Part& p : parts) words.insert(words.end(), p.words.begin(), p.words.end());
  // When no noun is named, or the words name no thing, the suit is assumed, so "obleč se" works.
  if (words.empty() || ThingsNamed(t_, words).empty()) {
    o.noun = t_.Thing(items::kSuit);
    if (!o.noun) return Answer("Nemáš co na sebe.");
    o.found = Locate(g_, *o.noun);
  } else {
    o = ObjectOf(Part{"", words});
    if (!o.noun) return o.refusal;
  }
  // NounForms pointers from the same table are compared, so any thing other than the suit is
  // refused, even if it lies here.
  if (o.noun != t_.Thing(items::kSuit)) return Answer(Accusative(*o.noun) + " si obléct nemůžeš.");
  if (o.found.place == Place::Nowhere) return NotHere(*o.noun);
  // The worn answer is given only when the located name is exactly the suit's.
  if (o.found.name == W(items::kSuit) && g_.World.SuitWorn) return Answer("Skafandr už máš na sobě.");
  return Send(W("použij ") + o.found.name);
}

NaturalReading Reader::TakeOff(const std::vector<Part>& parts) {
  const NounForms* suit = t_.Thing(items::kSuit);
  if (!parts[0].words.empty()) {
    Object o = ObjectOf(parts[0]);
    if (!o.noun) return o.refusal;
    if (o.noun != suit) return Answer(Accusative(*o.noun) + " na sobě nemáš.");
  }
  // Taking the suit off needs it both worn and carried. A missing suit entry in the table also
  // ends here.
  if (!suit || !g_.World.SuitWorn || Locate(g_, *suit).place != Place::Carried) {
    return Answer("Skafandr na sobě nemáš.");
  }
  return Send(W("odloz ") + W(items::kSuit));
}

NaturalReading Reader::Examine(const std::vector<Part>& parts) {
  Words words;
  for (const Part& p : parts) words.insert(words.end(), p.words.begin(), p.words.end());
  // When nothing is named, or only words for the surroundings such as "to" or "všude", the room is
  // searched.
  if (words.empty() || std::all_of(words.begin(), words.end(), [](const std::string& w) { return InList(w, kHereWords); })) {
    return Line("prohledej");
  }
  std::vector<const NounForms*> things = ThingsNamed(t_, words);
  // A named fixture of the room comes before carried things and rooms.
  if (int k = FixtureNamed(g_, things); k != 0) {
    return Send(W("prohledej ") + g_.World.Current().Fixtures[k - 1].Name.str());
  }
  for (const NounForms* n : RoomsNamed(t_, words)) {
    if (n->room == g_.World.CurrentRoom) return Line("prohledej");
  }
  if (!things.empty()) {
    auto [noun, found] = Nearest(g_, things);
    // A carried thing is shown through the inventory line; one lying within reach leads to a
    // search of the room.
    if (found.place == Place::Carried) return Line(std::string(comfort_line::Inventory));
    if (found.place != Place::Nowhere) return Line("prohledej");
    return NotHere(*noun);
  }
  // Rooms are looked up again here; a room named that is not the current one gets NotHere.
  if (!RoomsNamed(t_, words).empty()) return NotHere(*RoomsNamed(t_, words).front());
  return Unknown(UnknownWord(t_, words));
}

}  // namespace raketa::reading
