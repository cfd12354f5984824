// The help and the map are boxes over the room: every way of asking opens
// the same one; play waits while it is open; Esc or Enter closes it and the
// room is drawn again.  The map lays the rooms out by their doors and shows
// only those the player has been in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "commands/map_box.h"
#include "commands/screen_box.h"
#include "commands_test_kit.h"

namespace raketa::test {
namespace {

std::string AllDrawn(const Rig& rig) {
  std::string all;
  for (const std::string& t : rig.DrawnTexts()) all += t + "\n";
  return all;
}

TEST(HelpBox, EveryAskingOpensOneBoxNamingAllCommandsAndKeys) {
  for (const char* ask : {"pomoc", "?", "nápověda", "help", "příkazy", "co mám dělat"}) {
    CommandRig rig;
    rig.Run(ask, DispatchCommand);
    EXPECT_TRUE(rig.g.ScreenBoxOpen) << ask;
    EXPECT_EQ(rig.LineUtf8(), "Nápověda") << ask;
    const std::string all = AllDrawn(rig);
    for (const char* word : {"prohledej", "sever", "východ", "západ", "sněz tatranku", "obleč si skafandr",
                             "zavři ventil", "otevři ventil", "mapa", "F1 ", "F2 ", "F3 ", "F4 ", "F5 ", "F6 ",
                             "F7 ", "F8 ", "F9 ", "F10 ", "F12 ", "Esc", "Tab", "Zavře se klávesou Esc nebo Enter."}) {
      EXPECT_NE(all.find(word), std::string::npos) << ask << ": " << word << " is missing from:\n" << all;
    }
  }
}

TEST(HelpBox, PlayWaitsUntilEscOrEnterClosesIt) {
  for (int key : {vk::Esc, vk::Enter}) {
    CommandRig rig;
    rig.w.Health = 50.0f;
    rig.w.CablesRepaired = 1;
    rig.w.MinutesLeft = 200.0f;
    rig.Run("pomoc", DispatchCommand);
    ASSERT_TRUE(rig.g.ScreenBoxOpen);
    rig.Type("sever");
    rig.Frame(20);
    EXPECT_EQ(rig.g.InputCooldown, 5) << "the command's pause waits with the rest";
    EXPECT_TRUE(rig.g.ScreenBoxOpen) << key;
    EXPECT_EQ(rig.w.MinutesLeft, 200.0f) << "the countdown waits while the box is open";
    rig.ClearLogs();
    rig.PressKey(key);
    rig.Frame();
    EXPECT_FALSE(rig.g.ScreenBoxOpen) << key;
    EXPECT_EQ(rig.LineUtf8(), "") << "nothing typed over the box is sent";
    EXPECT_EQ(Panels(rig), (std::vector<std::string>{"background", "inventory", "inventory", "contents"})) << key;
    rig.Type("prohledej");
    rig.PressEnter();
    rig.Frame();
    EXPECT_LT(rig.w.MinutesLeft, 200.0f) << "play goes on";
    EXPECT_EQ(rig.w.Current().Searched, 1) << "the next line is taken at once";
  }
}

// Four rooms in a cross around room 1 and one beyond the east one: the map
// puts each a cell away in the direction of its door, and a room whose
// cell is taken moves along its row.
TEST(MapBox, RoomsLieWhereTheirDoorsLead) {
  TWorld w{};
  auto door = [&](int from, Direction d, int to) { w.Room(from).Exits[d].Target = static_cast<std::uint8_t>(to); };
  door(1, North, 2);
  door(1, East, 3);
  door(1, South, 4);
  door(1, West, 5);
  door(3, East, 6);
  door(2, East, 7);  // north-east of room 1
  door(3, North, 8);  // the same cell as room 7: moves on east
  const std::vector<MapCell> cells = LayOutRooms(w);
  const struct {
    int room, x, y;
  } expected[] = {{1, 0, 0}, {2, 0, -1}, {3, 1, 0}, {4, 0, 1}, {5, -1, 0}, {6, 2, 0}, {7, 1, -1}, {8, 2, -1}};
  for (const auto& e : expected) {
    EXPECT_TRUE(cells[e.room].placed) << e.room;
    EXPECT_EQ(cells[e.room].x, e.x) << e.room;
    EXPECT_EQ(cells[e.room].y, e.y) << e.room;
  }
  EXPECT_FALSE(cells[9].placed) << "no door leads to room 9";
}

TEST(MapBox, ShowsTheRoomsSeenAndSaysWhereTheDoorsLead) {
  CommandRig rig(1);
  TWorld& w = rig.w;
  for (TRoom& r : w.Rooms) r.FirstVisit = 1;
  w.Room(1).Exits[South].Target = 2;
  w.Room(2).Exits[North].Target = 1;
  w.Room(1).Exits[East].Target = 3;
  w.Room(2).FirstVisit = 0;  // been there
  WriteFile("texty/m1.dat", Utf8ToCp1250("KAJUTA INŽENÝRKY. Text."));
  WriteFile("texty/m2.dat", Utf8ToCp1250("Chodba. Dlouhá."));
  rig.Run("mapa", DispatchCommand);
  EXPECT_TRUE(rig.g.ScreenBoxOpen);
  const std::string all = AllDrawn(rig);
  EXPECT_NE(all.find("Kajuta inženýrky\n"), std::string::npos) << all;
  EXPECT_NE(all.find("Chodba\n"), std::string::npos) << all;
  EXPECT_EQ(all.find("místnost 3"), std::string::npos) << "a room not seen is not named:\n" << all;
  EXPECT_EQ(SpokenExits(rig.g),
            "Jsi v místnosti Kajuta inženýrky. Na východ: tam jsi ještě nebyl. Na jih: Chodba.");
}

TEST(MapBox, ARoomWithoutItsTextIsNamedByNumber) {
  CommandRig rig(1);
  std::filesystem::remove("texty/m30.dat");
  EXPECT_EQ(MapRoomName(rig.g, 30), "místnost 30");
}

}  // namespace
}  // namespace raketa::test
