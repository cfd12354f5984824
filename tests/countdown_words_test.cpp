// The countdown told in real time: the meter's 300 minutes last under three
// real minutes, and what is said must not make them sound like hours.
#include "world/countdown_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/hlavni.h"
#include "support/rig.h"

#include "world/world_record.h"

namespace raketa::test {
namespace {

// The meter counts 1.75 of its minutes for each real second, so 300 / 1.75 = 171.43 s and 1.75 /
// 1.75 = 1 s. A negative or NaN meter gives zero. The phrases round the time up: 45 s is "under 50
// seconds", 171.4 s is "under three minutes", 400 s is "under 7 minutes", and anything past 3600 s
// is "more than an hour".
TEST(CountdownWords, TheMeterMinutesAreTurnedIntoRealTime) {
  EXPECT_NEAR(SecondsLeft(300.0f), 171.43, 0.01);
  EXPECT_NEAR(SecondsLeft(1.75f), 1.0, 1e-6);
  EXPECT_EQ(SecondsLeft(-3.0f), 0.0) << "the end of a countdown, not a negative time";
  EXPECT_EQ(SecondsLeft(NAN), 0.0);
  const struct {
    double seconds;
    const char* said;
  } cases[] = {
      {171.4, "necelé tři minuty"}, {120.5, "necelé tři minuty"}, {119.0, "necelé dvě minuty"},
      {61.0, "necelé dvě minuty"},  {59.0, "necelou minutu"},     {45.0, "necelých 50 sekund"},
      {30.0, "necelých 30 sekund"}, {4.0, "necelých deset sekund"}, {400.0, "necelých 7 minut"},
      {3600.0, "necelých 60 minut"}, {3601.0, "víc než hodinu"}, {1e30, "víc než hodinu"},
  };
  for (const auto& c : cases) EXPECT_EQ(RealTimeLeft(c.seconds), c.said) << c.seconds;
}

// With the cells at 25 % the alarm also asks for them to be swapped, and at 100 % it leaves that
// out. 90 meter minutes are 90 / 1.75 = 51.4 s, which is said as "under a minute".
TEST(CountdownWords, TheAlarmSaysTheRealTimeAndTheCellsFirstWhileTheyAreNotFull) {
  TWorld w{};
  w.CablesRepaired = 1;
  w.MinutesLeft = 300.0f;
  w.CellCharge = 25.0f;
  EXPECT_EQ(AlarmWords(w), "Sakra, raketa se pohnula! Máš necelé tři minuty. Rychle vyměň články a běž do kabiny!");
  w.CellCharge = 100.0f;
  w.MinutesLeft = 90.0f;
  EXPECT_EQ(AlarmWords(w), "Sakra, raketa se pohnula! Máš necelou minutu. Rychle do kabiny!");
}

// Marks are in real seconds: 210 / 1.75 = 120 s, 105 / 1.75 = 60 s and 52.5 / 1.75 = 30 s. A step
// that stays on one side of every mark returns 0, such as 300 to 299.93 (about 171.4 s) or 52.0 to
// 51.93 (below the 30 s mark).
TEST(CountdownWords, EachReminderMarkIsCrossedOnce) {
  const struct {
    float before, after;
    int mark;
  } cases[] = {
      {210.05f, 209.98f, 120}, {209.98f, 209.91f, 0}, {105.05f, 104.98f, 60},
      {52.55f, 52.48f, 30},    {300.0f, 299.93f, 0},  {52.0f, 51.93f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReminderCrossed(c.before, c.after), c.mark) << c.before;
}

// 104.9 is 59.94 s, just past the 60 s mark, so the reminder shows. 5.1 real seconds after that
// mark it is gone. 52.0 is 29.7 s, inside the 30 s mark's five seconds.
TEST(CountdownWords, TheStripShowsAReminderForFiveSecondsAfterItsMark) {
  TWorld w{};
  w.CablesRepaired = 1;
  w.CellCharge = 100.0f;
  w.MinutesLeft = 104.9f;  // just under a minute
  EXPECT_EQ(ReminderShown(w), "Zbývá už jen minuta! Rychle do kabiny!");
  w.MinutesLeft = 105.0f - 5.1f * 1.75f;
  EXPECT_EQ(ReminderShown(w), "");
  w.MinutesLeft = 52.0f;
  EXPECT_EQ(ReminderShown(w), "Zbývá už jen 30 sekund! Rychle do kabiny!");
  w.CablesRepaired = 0;
  EXPECT_EQ(ReminderShown(w), "") << "no countdown runs before the repair";
}

}  // namespace
}  // namespace raketa::test

namespace raketa::test {
namespace {

// On the strip the reminder stands in place of the meters for its five
// seconds; before and after it the meters are drawn.
TEST(CountdownStrip, TheReminderReplacesTheMetersForAWhile) {
  // 106 is 60.6 s, before the mark. 104.9 is 59.9 s, inside the five seconds. 95 is 54.3 s, which
  // is 5.7 s past the mark. With the cells at 50 % the reminder keeps the wording about the cells,
  // and the meters, when drawn, include "50 %".
  Rig rig;
  rig.StartPlay();
  rig.w.CablesRepaired = 1;
  rig.w.CellCharge = 50.0f;
  const struct {
    float minutes;
    bool reminded;
  } cases[] = {{106.0f, false}, {104.9f, true}, {95.0f, false}};
  for (const auto& c : cases) {
    rig.w.MinutesLeft = c.minutes;
    rig.ClearLogs();
    TickMeterPanel(rig.g);
    const std::vector<std::string> drawn = rig.DrawnTexts();
    const bool reminder = std::find(drawn.begin(), drawn.end(),
                                    "Zbývá už jen minuta! Rychle vyměň články a běž do kabiny!") != drawn.end();
    const bool meters = std::find(drawn.begin(), drawn.end(), "50 %") != drawn.end();
    EXPECT_EQ(reminder, c.reminded) << c.minutes;
    EXPECT_EQ(meters, !c.reminded) << c.minutes;
  }
}

}  // namespace
}  // namespace raketa::test
