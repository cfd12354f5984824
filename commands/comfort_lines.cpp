#include "commands/comfort_lines.h"

#include <algorithm>
#include <vector>

#include "commands/map_box.h"
#include "commands/normal_form.h"
#include "commands/screen_box.h"
#include "world/word_table.h"
#include "world/data.h"

namespace raketa {

namespace {

// "Neseš kartu, tatranku a pivo.": the things in the accusative, as the
// word table has them; a world without the table lists its names
// ("Neseš: klic a karta.").
std::string Carried(Game& g) {
  const WordTable& table = WorldWords(g);
  std::vector<std::string> names, accusatives;
  for (const TItem& item : g.World.Inventory) {
    if (item.Empty()) continue;
    const std::string name = Cp1250ToUtf8(item.Name.view());
    const NounForms* n = table.Thing(name);
    names.push_back(name);
    accusatives.push_back(n && n->declined ? n->accusative : "");
  }
  if (names.empty()) return W("Nic u sebe nemáš.");
  const bool declined = std::find(accusatives.begin(), accusatives.end(), "") == accusatives.end();
  const std::vector<std::string>& shown = declined ? accusatives : names;
  std::string list;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) list += i + 1 == shown.size() ? " a " : ", ";
    list += shown[i];
  }
  return W((declined ? "Neseš " : "Neseš: ") + list + ".");
}

// Every command and key on one page.
const std::vector<std::string> kHelp = {
    "Chůze: sever, jih, východ, západ, ven, zpět (háčky a čárky psát nemusíš).",
    "Věci: prohledej, prohledej pult, vezmi kartu, polož kartu.",
    "Použití: sněz tatranku, obleč si skafandr, použij článek.",
    "Ventil: zavři ventil, otevři ventil. Vyměň tlakoměr.",
    "Dál: rozhlédni se (text místnosti znovu), inventář, mapa.",
    "Tab ukáže celý text hned, šipky nahoru a dolů vrátí poslané řádky.",
    "F1 nová hra, F2 nahrát hru, F3 uložit hru, F4 pauza, F5 zvuk.",
    "F6 rychle uložit, F7 rychle nahrát, F8 řeč, F9 stav, F10 konec.",
    "F12 přečte příkazový řádek. Úvod přeskočí klávesa Esc.",
};

}  // namespace

void ComfortLineCommand(Game& g) {
  const std::string& line = g.Line();
  if (line == W(comfort_line::LookAround)) {
    // Looking around is the way to hear the room again.
    g.Spoken.roomTextSaid = false;
    ShowWholeText(g);
    g.Answer(W("Rozhlížíš se."));
  } else if (line == W(comfort_line::Inventory)) {
    g.Answer(Carried(g));
  } else if (line == W(comfort_line::Help)) {
    OpenScreenBox(g, "Nápověda", kHelp);
  } else if (line == W(kMapLine)) {
    ShowMap(g);
  } else {
    g.CommandHandled = false;
    return;
  }
  g.CommandHandled = true;
}

}  // namespace raketa
