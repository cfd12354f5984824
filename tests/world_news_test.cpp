// What the world did, told in one sentence each: found by comparing the
// world at a frame's start with the world at its end.
#include "world/world_news.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/cp1250.h"
#include "support/rig.h"
#include "world/world_record.h"

namespace raketa::test {
namespace {

// One case: a setup on the calm world, the change made during the frame, and the sentences
// WorldNews must produce for it.
struct Change {
  const char* what;
  std::function<void(TWorld&)> before;  // on a calm world in room 12
  std::function<void(TWorld&)> change;
  // Passed to WorldNews as its third argument; it is true in every case whose change moves
  // CurrentRoom, and only in those.
  bool arrived;
  std::vector<std::string> told;      // UTF-8
  std::vector<std::string> warnings;  // UTF-8
};

TEST(WorldNews, EachChangeIsToldOnce) {
  const Change changes[] = {
      {"a cell exchanged", [](TWorld& w) { w.CablesRepaired = 1; w.CellCharge = 25; },
       [](TWorld& w) { w.CellCharge = 50; }, false, {"Články mají 50 procent."}, {}},
      {"the last cell, over the top", [](TWorld& w) { w.CablesRepaired = 1; w.CellCharge = 90; },
       [](TWorld& w) { w.CellCharge = 115; }, false, {"Články mají 100 procent."}, {}},
      {"the cells drain to a tenth", [](TWorld& w) { w.CellCharge = 40.51f; },
       [](TWorld& w) { w.CellCharge = 40.49f; }, false, {"Články se vybíjejí, mají 40 procent."}, {}},
      {"the cells drain within a tenth", [](TWorld& w) { w.CellCharge = 44.51f; },
       [](TWorld& w) { w.CellCharge = 44.49f; }, false, {}, {}},
      {"the cells empty", [](TWorld& w) { w.CellCharge = 0.002f; },
       [](TWorld& w) { w.CellCharge = -0.002f; }, false, {"Články jsou vybité."}, {}},
      {"fuel leaks to a tenth", [](TWorld& w) { w.Fuel = 30.51f; }, [](TWorld& w) { w.Fuel = 30.49f; }, false,
       {"Palivo uniká, zbývá ho 30 procent. Zastaví ho hlavní ventil ve ventilové komoře."}, {}},
      {"no leak with the valve closed", [](TWorld& w) { w.Fuel = 30.51f; w.ValveClosed = 1; },
       [](TWorld& w) { w.Fuel = 30.49f; }, false, {}, {}},
      {"a door takes the card", [](TWorld& w) { SetName(w.Room(12).Exits[2].KeyName, "karta"); },
       [](TWorld& w) {
         // Emptying the key name and opening the exit is how the door taking the card shows; the
         // move to room 16 makes it a case of arriving.
         w.Room(12).Exits[2].KeyName.assign("");
         w.Room(12).Exits[2].Opened = 1;
         w.CurrentRoom = 16;
       },
       true, {"Dveře jsou odemčené, karta zůstává ve čtečce."}, {}},
      {"a door takes a key", [](TWorld& w) { SetName(w.Room(12).Exits[1].KeyName, "klíč"); },
       [](TWorld& w) {
         // Here the room stays the same, so arrived is false.
         w.Room(12).Exits[1].KeyName.assign("");
         w.Room(12).Exits[1].Opened = 1;
       },
       false, {"Dveře jsou odemčené, klíč zůstává v zámku."}, {}},
      {"into the fumes without the suit", [](TWorld&) {}, [](TWorld& w) { w.CurrentRoom = 7; }, true, {},
       {"Pozor, dusíš se ve výparech paliva! Bez skafandru tu dlouho nevydržíš."}},
      {"into the fumes in the suit", [](TWorld& w) { w.SuitWorn = 1; }, [](TWorld& w) { w.CurrentRoom = 7; }, true,
       {}, {}},
      {"out into the vacuum without the suit", [](TWorld& w) { w.Room(33).Outside = 1; },
       [](TWorld& w) { w.CurrentRoom = 33; }, true, {}, {"Pozor, venku je vakuum a nemáš skafandr! Dusíš se."}},
      // The countdown's reminders, in real time: the meter falls by 1.75 a second.
      {"two minutes left, the cells not full", [](TWorld& w) { w.CablesRepaired = 1; w.MinutesLeft = 210.03f; },
       [](TWorld& w) { w.MinutesLeft = 209.96f; }, false, {},
       {"Zbývají už jen dvě minuty! Rychle vyměň články a běž do kabiny!"}},
      {"one minute left, the cells full",
       [](TWorld& w) { w.CablesRepaired = 1; w.CellCharge = 100; w.MinutesLeft = 105.03f; },
       [](TWorld& w) { w.MinutesLeft = 104.96f; }, false, {}, {"Zbývá už jen minuta! Rychle do kabiny!"}},
      {"thirty seconds left",
       [](TWorld& w) { w.CablesRepaired = 1; w.CellCharge = 100; w.MinutesLeft = 52.53f; },
       [](TWorld& w) { w.MinutesLeft = 52.46f; }, false, {}, {"Zbývá už jen 30 sekund! Rychle do kabiny!"}},
      {"between two reminders", [](TWorld& w) { w.CablesRepaired = 1; w.MinutesLeft = 150.03f; },
       [](TWorld& w) { w.MinutesLeft = 149.96f; }, false, {}, {}},
      {"the repair itself", [](TWorld& w) { w.MinutesLeft = 300; }, [](TWorld& w) { w.CablesRepaired = 1; },
       false, {}, {}},
      {"oxygen runs low", [](TWorld& w) { w.SuitWorn = 1; w.SuitOxygen = 19.502f; },
       [](TWorld& w) { w.SuitOxygen = 19.498f; }, false, {},
       {"Kyslík ve skafandru dochází, zbývá méně než 20 procent."}},
      // The panel still shows 20 %: the voice does not say below 20.
      {"oxygen below 20 but shown as 20", [](TWorld& w) { w.SuitWorn = 1; w.SuitOxygen = 20.002f; },
       [](TWorld& w) { w.SuitOxygen = 19.6f; }, false, {}, {}},
  };
  // Each case starts from a fresh world, so nothing is carried over from the case before.
  for (const Change& c : changes) {
    // Value-initialized, so every field no case sets is zero.
    TWorld w{};
    w.CurrentRoom = 12;
    // Cells and fuel at 55 sit between two tenths and oxygen at 80 is far above 20, so the
    // baseline itself calls for no sentence; the valve is open, so falling fuel counts as a leak.
    w.CellCharge = 55;
    w.Fuel = 55;
    w.SuitOxygen = 80;
    w.ValveClosed = 0;
    c.before(w);
    // Taken after the setup and before the change, so only the change is compared; e.g. cells at
    // 40.51 round to 41 and at 40.49 to 40, a tenth reached, while 44.51 to 44.49 goes from 45 to
    // 44 and is not told.
    const WorldGlance before = Glance(w);
    c.change(w);
    std::vector<std::string> told, warnings;
    // Fills the two lists, told and warnings, apart from each other.
    WorldNews(before, w, c.arrived, told, warnings);
    // WorldNews writes CP1250; converting to UTF-8 lets the results be compared with the UTF-8
    // literals of the cases.
    for (std::string& s : told) s = Cp1250ToUtf8(s);
    for (std::string& s : warnings) s = Cp1250ToUtf8(s);
    EXPECT_EQ(told, c.told) << c.what;
    EXPECT_EQ(warnings, c.warnings) << c.what;
  }
}

}  // namespace
}  // namespace raketa::test
