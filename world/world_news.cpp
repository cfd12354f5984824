#include "world/world_news.h"

#include <cctype>
#include <cmath>

#include "services/cp1250.h"
#include "services/meters.h"
#include "world/countdown_words.h"
#include "world/meter_rules.h"
#include "world/room_rules.h"
#include "world/spoken_form.h"
#include "world/world_record.h"

namespace raketa {

namespace {

// A meter that the panel now shows at a multiple of ten, having shown
// more before: the step to tell.
bool ReachedTen(float before, float after) {
  const double shown = MeterWhole(after);
  return shown > 0 && std::fmod(shown, 10.0) == 0 && shown < MeterWhole(before);
}

std::string Said(const std::string& utf8) { return W(utf8); }

// Where a key stays once it has opened its lock: a card or a chip in the
// reader the texts speak of, anything else in the lock.
std::string LockKept(const std::string& key) {
  return key == W("karta") || key == W("čip") ? W(" zůstává ve čtečce.") : W(" zůstává v zámku.");
}

}  // namespace

WorldGlance Glance(const TWorld& w) { return Glance(w, w.CurrentRoom); }

WorldGlance Glance(const TWorld& w, int roomNumber) {
  WorldGlance g;
  g.valid = true;
  g.room = roomNumber;
  const TRoom& room = w.Room(roomNumber);
  for (int i = 0; i < 4; ++i) g.doorKeys[i] = room.Exits[i].KeyName.str();
  for (int i = 0; i < 3; ++i) {
    g.fixtureKeys[i] = room.Fixtures[i].KeyName.str();
    g.fixtureNames[i] = room.Fixtures[i].Name.str();
  }
  g.cells = w.CellCharge;
  g.fuel = w.Fuel;
  g.oxygen = w.SuitOxygen;
  g.minutes = w.MinutesLeft;
  g.leaking = FuelLeaks(w);
  g.suit = w.SuitWorn != 0;
  g.harmful = !g.suit && HarmsWithoutSuit(w, roomNumber);
  g.draining = CellsDrain(w);
  g.cablesRepaired = w.CablesRepaired != 0;
  return g;
}

void WorldNews(const WorldGlance& before, const TWorld& w, bool arrived, std::vector<std::string>& told,
               std::vector<std::string>& warnings) {
  if (!before.valid) return;
  const WorldGlance after = Glance(w);
  // The locks of the room the player stood in, wherever the player is now.
  const WorldGlance stood = Glance(w, before.room);
  // Locks opened in the room the player stood in; their key is gone.  A
  // door that lets the player through at once is heard as the new room's
  // name, then this.
  {
    for (int i = 0; i < 4; ++i) {
      if (!before.doorKeys[i].empty() && stood.doorKeys[i].empty()) {
        told.push_back(W("Dveře jsou odemčené, ") + before.doorKeys[i] + LockKept(before.doorKeys[i]));
      }
    }
    for (int i = 0; i < 3; ++i) {
      if (!before.fixtureKeys[i].empty() && stood.fixtureKeys[i].empty()) {
        std::string name = before.fixtureNames[i];
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        told.push_back(name + W(" je odemčený, ") + before.fixtureKeys[i] + LockKept(before.fixtureKeys[i]));
      }
    }
  }
  // A cell exchanged: its charge, as the panel will show it.
  if (after.cells > before.cells + 1.0f) {
    const float shown = after.cells > 100.0f ? 100.0f : after.cells;
    told.push_back(Said("Články mají " + MeterPercent(shown) + "."));
  } else if (after.draining && after.cells < before.cells) {
    if (before.cells > 0.0f && after.cells <= 0.0f) {
      told.push_back(Said("Články jsou vybité."));
    } else if (ReachedTen(before.cells, after.cells)) {
      told.push_back(Said("Články se vybíjejí, mají " + MeterPercent(after.cells) + "."));
    }
  }
  if (before.leaking && after.leaking && ReachedTen(before.fuel, after.fuel)) {
    told.push_back(Said("Palivo uniká, zbývá ho " + MeterPercent(after.fuel) +
                        ". Zastaví ho hlavní ventil ve ventilové komoře."));
  }
  if (after.harmful && (!before.harmful || arrived)) {
    warnings.push_back(Said(Fumes(after.room)
                                ? "Pozor, dusíš se ve výparech paliva! Bez skafandru tu dlouho nevydržíš."
                                : "Pozor, venku je vakuum a nemáš skafandr! Dusíš se."));
  }
  if (before.cablesRepaired && after.cablesRepaired) {
    if (const int mark = ReminderCrossed(before.minutes, after.minutes)) warnings.push_back(Said(ReminderWords(mark, w)));
  }
  // Below 20 as the panel shows it: 19.6 is drawn "20 %" and is not below.
  if (after.suit && before.suit && MeterWhole(before.oxygen) >= 20.0 && MeterWhole(after.oxygen) < 20.0) {
    warnings.push_back(Said("Kyslík ve skafandru dochází, zbývá méně než 20 procent."));
  }
}

}  // namespace raketa
