#include "world/countdown_words.h"

#include <cmath>

#include "services/game_clock.h"
#include "world/world_record.h"

namespace raketa {

namespace {

// The meter falls by 0.07 each frame.
constexpr double kMinutesPerSecond = 0.07 * 1000.0 / game_clock::kFrameMs;
constexpr int kMarks[] = {120, 60, 30};
constexpr double kShownFor = 5.0;  // seconds a reminder stays on the strip

bool CellsFull(const TWorld& w) { return w.CellCharge >= 100.0f; }

// What to do next, as the last words of a warning.
std::string WayOn(const TWorld& w) {
  return CellsFull(w) ? "Rychle do kabiny!" : "Rychle vyměň články a běž do kabiny!";
}

}  // namespace

double SecondsLeft(float minutesLeft) { return minutesLeft > 0.0f ? minutesLeft / kMinutesPerSecond : 0.0; }

std::string RealTimeLeft(double seconds) {
  // A loaded record may hold any figure; an hour is more than any run needs.
  if (!(seconds <= 3600.0)) return "víc než hodinu";
  if (seconds > 60.0) {
    static const char* const kMinutes[] = {"", "", "necelé dvě minuty", "necelé tři minuty", "necelé čtyři minuty"};
    const int n = static_cast<int>(std::ceil(seconds / 60.0));
    return n <= 4 ? kMinutes[n] : "necelých " + std::to_string(n) + " minut";
  }
  if (seconds > 50.0) return "necelou minutu";
  const int tens = static_cast<int>(std::ceil(seconds / 10.0));
  return tens <= 1 ? "necelých deset sekund" : "necelých " + std::to_string(tens * 10) + " sekund";
}

std::string AlarmWords(const TWorld& w) {
  return "Sakra, raketa se pohnula! Máš " + RealTimeLeft(SecondsLeft(w.MinutesLeft)) + ". " + WayOn(w);
}

int ReminderCrossed(float minutesBefore, float minutesAfter) {
  const double before = SecondsLeft(minutesBefore), after = SecondsLeft(minutesAfter);
  for (int mark : kMarks) {
    if (before > mark && after <= mark) return mark;
  }
  return 0;
}

std::string ReminderWords(int mark, const TWorld& w) {
  const char* left = mark == 120 ? "Zbývají už jen dvě minuty! "
                     : mark == 60 ? "Zbývá už jen minuta! "
                                  : "Zbývá už jen 30 sekund! ";
  return left + WayOn(w);
}

std::string ReminderShown(const TWorld& w) {
  if (!w.CablesRepaired) return {};
  const double now = SecondsLeft(w.MinutesLeft);
  for (int mark : kMarks) {
    if (now <= mark && now > mark - kShownFor) return ReminderWords(mark, w);
  }
  return {};
}

}  // namespace raketa
