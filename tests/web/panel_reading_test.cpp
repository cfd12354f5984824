// The page's text view shows the meters and the carried items as the game
// draws them: read off the real game's drawing, through the display.
#include "presentation/web/panel_reading.h"

#include <gtest/gtest.h>

#include "app/form_runner.h"
#include "presentation/replay/headless_services.h"
#include "services/game_seat.h"
#include "support/rig.h"
#include "support/scratch_dir.h"
#include "world/data.h"

namespace raketa {
namespace {

struct ReadingRig {
  test::ScratchDir dir;
  RecordingDisplay drawn;
  PanelReading reading;
  ReadingDisplay display{drawn, reading};
  HeadlessServices headless{display};
  FormRunner runner{headless.services};
  Game& g = runner.game();
  TWorld& w = g.World;

  ReadingRig() {
    SeatGame(headless.services, runner, false);
    w.CurrentRoom = 1;
    w.Health = 100;
    w.Nourishment = 72;
    w.CellCharge = 50;
    w.Fuel = 49.5f;
    w.SuitOxygen = 88;
    w.MinutesLeft = 60;
    g.IntroScreen = g.LandingScreen = g.DepartureScreen = g.Paused = g.GameOver = false;
    g.NarrationPending = false;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) runner.PanelTick();
  }
};

TEST(PanelReading, TheMetersAreTheFiguresTheStripShows) {
  ReadingRig rig;
  rig.Ticks(1);
  ASSERT_TRUE(rig.reading.TakeChanged());
  EXPECT_EQ(rig.reading.MeterLines(), "zdraví\t100 %\nsytost\t72 %\nčlánky\t50 %\npalivo\t50 %\n");
  // Redrawn every tick with the same figures: nothing new for the page.
  rig.Ticks(3);
  EXPECT_FALSE(rig.reading.TakeChanged());
  // The suit put on: its oxygen joins the strip; taken off, it leaves it.
  rig.w.SuitWorn = true;
  rig.Ticks(1);
  ASSERT_TRUE(rig.reading.TakeChanged());
  EXPECT_EQ(rig.reading.MeterLines(),
            "zdraví\t100 %\nsytost\t72 %\nčlánky\t50 %\npalivo\t50 %\nkyslík ve skafandru\t88 %\n");
  rig.w.SuitWorn = false;
  rig.w.Health = 3;
  rig.Ticks(1);
  ASSERT_TRUE(rig.reading.TakeChanged());
  EXPECT_EQ(rig.reading.MeterLines(), "zdraví\t3 %\nsytost\t72 %\nčlánky\t50 %\npalivo\t50 %\n");
}

TEST(PanelReading, TheCarriedItemsAreTheInventorysNamesWithoutTheirNumbers) {
  ReadingRig rig;
  test::SetItem(rig.w.Slot(1), "tatranka");
  test::SetItem(rig.w.Slot(3), "klíč");
  DrawInventoryPanel(rig.g);
  ASSERT_TRUE(rig.reading.TakeChanged());
  EXPECT_EQ(rig.reading.CarriedLines(), "tatranka\nklíč\n");
  // Drawn again with one slot emptied: the list is the new drawing's.
  test::SetItem(rig.w.Slot(1), "");
  DrawInventoryPanel(rig.g);
  ASSERT_TRUE(rig.reading.TakeChanged());
  EXPECT_EQ(rig.reading.CarriedLines(), "klíč\n");
  // Other texts of the screen are no meters and no items.
  rig.display.GetCanvas().TextOut(10, 380, "\x9Akaf");
  rig.display.ReleaseCanvas();
  EXPECT_FALSE(rig.reading.TakeChanged());
}

}  // namespace
}  // namespace raketa
