// A meter's figure is drawn on the panel and said on F9 and in the alarm by
// one rule: what the player hears is what the player sees, an infinite
// meter (a save may hold one) included.  F9 says a meter below zero as the
// panel shows it once its tick has lifted it: 0, never a negative figure.
#include <gtest/gtest.h>

#include <cmath>

#include "app/hlavni.h"
#include "services/meters.h"
#include "services/spoken_words.h"
#include "support/rig.h"

namespace raketa::test {
namespace {

class HeardSpeech : public Speech {
 public:
  void Say(const std::string& utf8, Place, bool) override { heard.push_back(utf8); }
  void Yield() override {}
  void Interrupt(const std::string& utf8) override { heard.push_back(utf8); }
  bool Speaking() override { return false; }
  void Switched(bool) override {}
  std::vector<std::string> heard;
};

struct FigureCase {
  float value;
  const char* drawn;    // the panel's figure
  const char* percent;  // said for it
  const char* minutes;  // said on F9 while the countdown runs
  bool below;           // below zero: F9 says 0
};

const FigureCase kCases[] = {
    {72.5f, "72", "72 procent", "72 minut", false},
    {73.5f, "74", "74 procent", "74 minut", false},
    {1.2f, "1", "1 procento", "1 minuta", false},
    {3.0f, "3", "3 procenta", "3 minuty", false},
    {-0.4f, "0", "0 procent", "0 minut", true},
    {-2.0f, "-2", "minus 2 procenta", "minus 2 minuty", true},
    {4e9f, "4000000000", "4000000000 procent", "4000000000 minut", false},
    {INFINITY, "inf", "nekonečno procent", "nekonečno minut", false},
    {-INFINITY, "-inf", "minus nekonečno procent", "minus nekonečno minut", true},
};

class MeterFigures : public ::testing::Test {
 protected:
  MeterFigures() {
    rig.services.speech = &voice;
    rig.StartPlay();
    rig.g.SpeechOn = true;
  }
  // What F9 says between `name ` and the next comma or full stop.
  std::string SaidFor(const std::string& name) {
    voice.heard.clear();
    SpeechFrame(rig.g);
    SayState(rig.g);
    EndSpeechFrame(rig.g);
    for (const std::string& s : voice.heard) {
      const std::size_t at = s.find(name + " ");
      if (at == std::string::npos) continue;
      const std::size_t from = at + name.size() + 1;
      return s.substr(from, s.find_first_of(",.", from) - from);
    }
    return "(not said)";
  }
  Rig rig;
  HeardSpeech voice;
};

TEST_F(MeterFigures, F9SaysTheFigureThePanelDraws) {
  for (const FigureCase& c : kCases) {
    rig.StartPlay();
    rig.w.Health = c.value;
    rig.w.SuitWorn = 1;
    rig.w.SuitOxygen = c.value;
    rig.ClearLogs();
    TickMeterPanel(rig.g);
    const std::vector<std::string> drawn = rig.DrawnTexts();
    ASSERT_EQ(drawn.size(), 5u) << c.value;
    EXPECT_EQ(drawn.front(), std::string(c.drawn) + " %") << c.value;  // health, first on the strip
    EXPECT_EQ(drawn.back(), std::string(c.drawn) + " %") << c.value;   // the suit's oxygen, last
    // The panel tick lifts a negative meter to 0 after drawing it; F9
    // says it so even before the tick.
    rig.w.Health = c.value;
    rig.w.SuitOxygen = c.value;
    const std::string f9 = c.below ? "0 procent" : c.percent;
    EXPECT_EQ(SaidFor("Zdraví"), f9) << c.value;
    EXPECT_EQ(SaidFor("kyslík ve skafandru"), f9) << c.value;
    EXPECT_EQ(MeterPercent(c.value), c.percent) << c.value;
    // A screen text with the figure drawn is said by the same rule.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(SpokenForm(std::string(c.drawn) + " %"), c.percent) << c.value;
    }
  }
}

// The alarm says the real time left, never the meter's minutes (300 of them
// last under three real minutes); F9 says the figure the line draws.
TEST_F(MeterFigures, TheCountdownLineAndF9SayOneFigureAndTheAlarmNoMinutes) {
  for (const FigureCase& c : kCases) {
    rig.StartPlay();
    rig.g.Spoken.alarmSaid = false;
    rig.w.CablesRepaired = 1;
    rig.w.MinutesLeft = c.value;
    rig.ClearLogs();
    TickMeterPanel(rig.g);
    const std::vector<std::string> drawn = rig.DrawnTexts();
    ASSERT_EQ(drawn.size(), 6u) << c.value;
    EXPECT_EQ(drawn[4], std::string("sakra sakra raketa se pohnula nemáš moc času ") + c.drawn) << c.value;
    voice.heard.clear();
    SpeechFrame(rig.g);
    EndSpeechFrame(rig.g);
    ASSERT_FALSE(voice.heard.empty()) << c.value;
    EXPECT_EQ(voice.heard.back().rfind("Sakra, raketa se pohnula! Máš ", 0), 0u) << c.value;
    EXPECT_EQ(voice.heard.back().find(c.minutes), std::string::npos) << c.value;
    EXPECT_EQ(SaidFor("zbývá"), c.below ? "0 minut" : c.minutes) << c.value;
  }
}

TEST_F(MeterFigures, F9NamesTheSuitsOxygenOnlyWhileTheSuitIsWorn) {
  rig.w.SuitOxygen = 64.0f;
  for (const int worn : {0, 1}) {
    rig.w.SuitWorn = worn;
    EXPECT_EQ(SaidFor("kyslík ve skafandru"), worn ? "64 procent" : "(not said)") << worn;
    EXPECT_EQ(SaidFor("palivo"), MeterPercent(rig.w.Fuel)) << worn;  // the rest as ever
  }
}

// NaN never loads (the record check refuses it), but the figure is still
// sensible if arithmetic ever made one.
TEST(MeterFigure, NotANumberIsNamedNotCounted) {
  EXPECT_EQ(MeterFigure(NAN), "nan");
  EXPECT_EQ(MeterPercent(NAN), "není číslo");
  EXPECT_EQ(MeterMinutes(NAN), "není číslo");
}

// Halves go to the even neighbour; beyond a long long's reach every single
// is whole and is written out in full.
TEST(MeterFigure, RoundsHalvesToEvenAndWritesLargeValuesWhole) {
  const struct {
    float value;
    const char* figure;
  } cases[] = {{0.5f, "0"}, {1.5f, "2"}, {2.5f, "2"}, {-2.5f, "-2"}, {99.6f, "100"}, {-0.0f, "0"},
               {1e20f, "100000002004087734272"}};
  for (const auto& c : cases) EXPECT_EQ(MeterFigure(c.value), c.figure) << c.value;
}

}  // namespace
}  // namespace raketa::test
