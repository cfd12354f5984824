// The reading's grammar: the verb wherever it stands, the little words
// gone, a pronoun for what was last named, a quantity, then the action's
// own rules (reading_going, reading_things, reading_repairs).
#include "commands/natural_reading.h"

#include "commands/normal_form.h"
#include "commands/reader.h"

#include <algorithm>
#include "commands/reading_lexicon.h"
#include "services/cp1250.h"
#include "world/data.h"
#include "world/game_roles.h"

namespace raketa::reading {

namespace {

bool QuestionWord(const std::string& w) { return Said(w, {"kolik", "kde", "kam", "kudy", "co", "jak"}); }

int QuantityOf(const std::string& w, bool& found) {
  const std::string plain = PlainLetters(w);
  for (const QuantityWord& q : kQuantityWords) {
    if (q.word == plain) {
      found = true;
      return q.count;
    }
  }
  return 0;
}

}  // namespace

// Words nothing knows, read as the known word they slip from.
Words Reader::Corrected(const Words& words, std::string& understood) {
  std::vector<std::string> atHand;
  const TRoom& here = g_.World.Current();
  auto note = [&](const TItem& item) {
    if (!item.Empty()) atHand.push_back(Cp1250ToUtf8(item.Name.view()));
  };
  for (const TItem& item : g_.World.Inventory) note(item);
  for (const TItem& item : here.Items) note(item);
  for (const TFixture& f : here.Fixtures) {
    if (!f.Name.view().empty()) atHand.push_back(Cp1250ToUtf8(f.Name.view()));
    for (const TItem& item : f.Items) note(item);
  }
  Words out = words;
  bool changed = false;
  for (std::string& w : out) {
    if (Known(t_, w)) continue;
    if (std::string c = reading::Corrected(t_, w, atHand, &w == &out.front()); !c.empty()) {
      w = c;
      changed = true;
    }
  }
  if (changed) understood = Joined(out);
  return out;
}

namespace {

// The reading found something to do or to say (not only "what is that?").
bool Understood(const NaturalReading& r) {
  if (!r.line.empty() || !r.lines.empty() || !r.info.empty()) return true;
  return !r.answer.empty() && r.answer.rfind(W("Nevím, co je"), 0) != 0;
}

}  // namespace

// The line as typed; if nothing comes of it, with its slips corrected.
NaturalReading Reader::Read(Words words) {
  if (words.empty()) return {};
  NaturalReading r = ReadWords(words);
  if (Understood(r)) return r;
  std::string understood;
  const Words fixed = Corrected(words, understood);
  if (understood.empty()) return r;
  NaturalReading c = ReadWords(fixed);
  if (!Understood(c)) return r;
  if (!c.line.empty() || !c.lines.empty()) c.understood = understood;
  return c;
}

NaturalReading Reader::ReadWords(Words words) {
  const std::string whole = Joined(words);
  if (IsStuck(words)) return Info(Hint(g_));
  if (InList(whole, kHelpLines)) return Line(std::string(comfort_line::Help));
  for (const KeyLine& k : kKeyLines) {
    if (PlainLetters(whole) == k.line) return Answer(std::string(k.answer));
  }
  // A question, also after a few words ("můžeš mi říct, kudy do kabiny").
  for (std::size_t i = 0; i < words.size() && i < 4; ++i) {
    // "podívám se, co je v kufru" is looking, not asking.
    if (VerbOf(t_, words[i]) != Verb::None && !IsNoun(t_, words[i])) break;
    if (!QuestionWord(words[i]) && !(i == 0 && Said(words[0], {"je", "jsou", "k", "na"}))) continue;
    if (std::string a = AnswerQuestion(g_, t_, Words(words.begin() + static_cast<std::ptrdiff_t>(i), words.end())); !a.empty()) {
      return Info(a);
    }
    break;
  }
  // A bare thing answers the question the last line asked ("Co? Tatranku,
  // nebo pivo?" - "pivo").
  const std::string asked = g_.Reading.asked;
  if (!asked.empty() && std::none_of(words.begin(), words.end(), [&](const std::string& w) { return VerbOf(t_, w) != Verb::None; })) {
    words.insert(words.begin(), asked);
  }
  // "vezmi špekáček a housku": the first now, the second after it, with its
  // own verb if it has one ("vezmi tatranku a sněz ji").
  std::string then;
  if (VerbOf(t_, words[0]) != Verb::None) {
    for (std::size_t i = 2; i + 1 < words.size(); ++i) {
      if (!Said(words[i], {"a", "i", "pak", "potom"})) continue;
      Words second(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      const bool ownVerb = std::any_of(second.begin(), second.end(), [&](const std::string& w) {
        return VerbOf(t_, w) != Verb::None && !IsNoun(t_, w);
      });
      if (!ownVerb) second.insert(second.begin(), words[0]);
      then = W(Joined(second));
      words.resize(i);
      break;
    }
  }
  NaturalReading r = Command(std::move(words));
  if (!r.line.empty()) r.then = then;
  return r;
}

NaturalReading Reader::Command(Words words) {
  // "dej si pivo" is eating or drinking; "dej mi" asks someone who is not here.
  if (words.size() > 1 && Said(words[0], {"dej"}) && !Said(words[1], {"si"})) return {};
  std::string pronoun;
  bool quantity = false;
  int count = 0;
  Words kept;
  for (const std::string& w : words) {
    if (InList(w, kFillers)) continue;
    if (InList(w, kPronouns) && pronoun.empty()) {
      pronoun = w;
      continue;
    }
    bool q = false;
    const int n = QuantityOf(w, q);
    if (q) {
      quantity = true;
      count = n;
      continue;
    }
    if (quantity && Said(w, {"veci", "vec", "predmety", "co", "je", "tu", "tady", "zde", "vidis", "lezi", "najdes"})) continue;
    kept.push_back(w);
  }
  words = kept;
  if (words.empty() && pronoun.empty() && !quantity) return {};
  const std::string rest = Joined(words);
  if (InList(rest, kHelpLines)) return Line(std::string(comfort_line::Help));
  if (InList(rest, kInventoryLines)) return Line(std::string(comfort_line::Inventory));
  if (InList(rest, kLookLines)) return Line(std::string(comfort_line::LookAround));

  // The verb wherever it stands: "tatranku vezmi", "na sever jdi".
  // A word that is only a verb goes before one that is also a thing
  // ("obvaz si vezmi": "obvaz" is the bandage, "vezmi" the verb).
  Verb verb = Verb::None;
  std::size_t at = words.size();
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (VerbOf(t_, words[i]) == Verb::None) continue;
    if (at == words.size()) at = i;
    if (!IsNoun(t_, words[i])) {
      at = i;
      break;
    }
  }
  if (at < words.size()) {
    verb = VerbOf(t_, words[at]);
    std::rotate(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at), words.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
  const std::size_t from = verb == Verb::None ? 0 : 1;
  if (verb == Verb::None || verb == Verb::Go) {
    if (NaturalReading r = Going(words, from); !r.line.empty() || !r.answer.empty()) return r;
    if (verb == Verb::None) return {};
  }
  std::vector<Part> parts = Parts(t_, words, from);
  if (quantity && verb != Verb::Go && verb != Verb::Examine && verb != Verb::Look) return Several(verb, parts, count);
  if (parts[0].words.empty() && !pronoun.empty() && verb != Verb::Examine && verb != Verb::Go) {
    const std::vector<std::string> referents = Referents(g_, pronoun);
    // "je", "oba": all of them.
    if (referents.size() > 1 && Said(pronoun, {"je", "ne", "oni"}) &&
        (verb == Verb::Take || verb == Verb::Drop)) {
      NaturalReading r;
      for (const std::string& name : referents) {
        r.lines.push_back(W(verb == Verb::Take ? "vem " : "odloz ") + name);
      }
      return r;
    }
    // "vezmi je" of two canisters: the name twice.
    if (Said(pronoun, {"je", "ne", "oni"}) && referents.size() == 1 && (verb == Verb::Take || verb == Verb::Drop)) {
      parts[0].words.push_back(Cp1250ToUtf8(referents[0]));
      return Several(verb, parts, 0);
    }
    if (referents.size() > 1) {
      std::vector<std::string> names;
      for (const std::string& r : referents) names.push_back(AccusativeOf(t_, r));
      const char* which = Said(pronoun, {"ji", "ni"}) ? "Kterou" : Said(pronoun, {"ho", "jej", "nej"}) ? "Který" : "Co";
      NaturalReading r = Info(std::string(which) + ": " + Choice(names) + "?");
      r.asks = words[0];
      return r;
    }
    if (referents.size() == 1) parts[0].words.push_back(Cp1250ToUtf8(referents[0]));
  }
  switch (verb) {
    case Verb::Go: return GoesTo(parts, words);
    case Verb::Take: return Take(parts);
    case Verb::Drop: return Drop(parts);
    case Verb::Use: return Use(parts, {}, "použij");
    case Verb::Eat: return Use(parts, {items::kSnack, items::kSausage, items::kRoll, items::kBeer, items::kMineralWater}, "sněz");
    case Verb::Drink: return Use(parts, {items::kMineralWater, items::kBeer}, "vypij");
    case Verb::Heal:
      return Use(parts, {items::kPlaster, items::kBandage, items::kPenicillin, items::kPenicillinInFixture}, "použij");
    case Verb::Wear: return Wear(parts);
    case Verb::TakeOff: return TakeOff(parts);
    case Verb::Examine: return Examine(parts);
    case Verb::Look: return Line(std::string(comfort_line::LookAround));
    case Verb::Open: return Valve(parts, false);
    case Verb::Close: return Valve(parts, true);
    case Verb::Turn: return Valve(parts, g_.World.ValveClosed == 0);
    case Verb::Repair:
    case Verb::Replace:
    case Verb::Pour: return Repair(parts, verb);
    case Verb::None: break;
  }
  return {};
}

}  // namespace raketa::reading

namespace raketa {

NaturalReading ReadNaturally(Game& g, const std::string& typed) {
  const reading::Words words = reading::Tokens(Cp1250ToUtf8(typed));
  return reading::Reader(g, WorldWords(g)).Read(words);
}

}  // namespace raketa
