// A player who is stuck ("nevím", "co teď", "poraď mi") hears what to do
// next, as a friend looking over the shoulder would say it: first a nudge,
// asked again about the same step, plainly.
#include "commands/reader.h"
#include "services/cp1250.h"
#include "world/game_roles.h"

namespace raketa::reading {

// Any single word from the first list settles it; otherwise the line needs both a question word
// and a word of "next".
bool IsStuck(const Words& words) {
  bool what = false, now = false;
  for (const std::string& w : words) {
    if (Said(w, {"nevim", "porad", "poradte", "poradis", "poradit", "pomoz", "pomozte", "pomuzes", "napovez", "napovezte",
                 "zasekl", "zasekla", "zaseknuty", "hint", "netusim", "bezradny", "ztraceny", "ztracenej", "ztracena",
                 "vyhraju", "vyhrat", "vyhrajes"})) {
      return true;
    }
    what = what || Said(w, {"co", "jak", "kam", "kudy", "a"});
    now = now || Said(w, {"ted", "dal", "dale", "potom", "pak"});
  }
  // A line of at most three words that opens with "nejde" counts as stuck, such as "nejde to".
  if (words.size() <= 3 && Said(words[0], {"nejde", "nevim"})) return true;
  if (words.size() == 3 && Said(words[0], {"co"}) && Said(words[1], {"s", "se"}) && Said(words[2], {"tim", "tema"})) return true;
  // A question word plus a "next" word within six words, as in "co teď" or "a co dál dělat".
  return what && now && words.size() <= 6;
}

namespace {

// Item names are held in code page 1250, so the UTF-8 name is converted with W before comparing.
bool Carries(const TWorld& w, const char* utf8) {
  for (const TItem& item : w.Inventory) {
    if (!item.Empty() && item.Name.str() == W(utf8)) return true;
  }
  return false;
}

// The nudge is said the first time a step is hinted, the plain line on every repeat.
struct Step {
  const char* nudge;
  const char* plain;
};

// The next step of the rocket and what to say about it.
std::pair<int, Step> NextStep(const TWorld& w) {
  // Each sentence fits the command line, where it is shown.
  if (w.SuitWorn && w.SuitOxygen < 25) {
    // The checks go in order of urgency, so low oxygen in a worn suit comes before every task of
    // the rocket.
    return {0, {"Dochází ti kyslík. Doplň ho z kyslíkové láhve.",
                "Napiš „použij kyslík“. Láhve jsou v přechodové komoře."}};
  }
  if (!w.ValveClosed && !w.GaugeReplaced) {
    return {1, {"Z rakety uniká palivo. Najdi ventil, kterým se zastaví.",
                "Ventil je ve ventilové komoře. Napiš tam „zavři ventil“."}};
  }
  if (!w.GaugeReplaced) {
    // Both branches of the gauge share step 2, so picking up the spare after a nudge keeps the
    // count and the next hint is the plain one for the new branch.
    if (Carries(w, "tlakoměr")) {
      return {2, {"Náhradní tlakoměr máš. Prasklý je na palivovém potrubí.",
                  "V palivovém potrubí napiš „vyměň tlakoměr“."}};
    }
    return {2, {"Na palivovém potrubí praskl tlakoměr. Najdi náhradní.",
                "Náhradní tlakoměr je v kartonu ve skladu dílů."}};
  }
  // With the gauge replaced and the tank below 100, the valve closed earlier must be opened before
  // fuelling (step 3).
  if (w.Fuel < 100) {
    if (w.ValveClosed) {
      return {3, {"Tlakoměr je vyměněný. Před tankováním otevři ventil.",
                  "Ve ventilové komoře napiš „otevři ventil“."}};
    }
    if (Carries(w, "palivo")) {
      return {4, {"Kanystr máš. Nádrž se plní v plnicí komoře.",
                  "V plnicí komoře vedle nádrže napiš „natankuj“."}};
    }
    return {4, {"Nádrž ještě není plná. Najdi kanystr s palivem.",
                "Kanystry jsou v zadním nákladu a ve strojovně."}};
  }
  // The cables take three steps in order: the tape, then the suit, then going out.
  if (!w.CablesRepaired) {
    if (!Carries(w, "izolačka")) {
      return {5, {"Kabely na trupu jsou přeseknuté. Potřebuješ izolačku.",
                  "Izolačka je v dílně, dveře odemkne klíč od čerpadel."}};
    }
    if (!w.SuitWorn) {
      return {6, {"Izolačku máš. Ven na trup ale musíš ve skafandru.",
                  "Skafandr je v šatně, kontejner otevře klíček z ubikací."}};
    }
    return {7, {"Jsi připravený. Kabely jsou venku na trupu.",
                "Projdi přechodovou komorou ven a napiš „zaizoluj kabely“."}};
  }
  if (w.CellCharge < 100) {
    return {8, {"Kabely jsou spravené. Teď vyměň vybité články.",
                "V energetické komoře napiš „vyměň článek“. Dveře otevře čip."}};
  }
  // With every task done, only the run to the cabin is left.
  return {9, {"Raketa je připravená. Rychle do kabiny!", "Běž do kabiny, než raketa spadne! Je až na severu."}};
}

}  // namespace

// The step and the level live in g.Reading, so they carry over from one command to the next.
std::string Hint(Game& g) {
  const auto [step, words] = NextStep(g.World);
  ReadingMemory& m = g.Reading;
  // The same step asked again raises the level, and any level above 0 gives the plain line. With
  // the valve leaking, asking once gives the nudge and asking twice gives the plain line. Reaching
  // a new step resets the level to 0, so it starts again with a nudge.
  m.hintLevel = step == m.hintStep ? m.hintLevel + 1 : 0;
  m.hintStep = step;
  return m.hintLevel == 0 ? words.nudge : words.plain;
}

}  // namespace raketa::reading
