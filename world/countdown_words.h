// The countdown in words a running player can act on.  The meter counts the
// rocket's minutes (0.07 a frame), which pass far faster than real ones: 300
// of them last under three real minutes.  What is said and shown in words is
// real time; the meter keeps its figure.
#pragma once

#include <string>

namespace raketa {

struct TWorld;

// Real seconds until the rocket falls, from the meter's minutes.
double SecondsLeft(float minutesLeft);

// "necelé tři minuty", "necelou minutu", "necelých 40 sekund" (UTF-8): the
// real time left, rounded up, as a warning says it.
std::string RealTimeLeft(double seconds);

// The alarm when the cables start the countdown: the real time, and the
// cells first when they are not yet full (UTF-8).
std::string AlarmWords(const TWorld& w);

// The reminders come at 2 minutes, 1 minute and 30 seconds of real time.
// The mark crossed between two meter readings (in seconds), or 0.
int ReminderCrossed(float minutesBefore, float minutesAfter);
// The reminder of a mark (UTF-8), e.g. "Zbývá už jen minuta! Rychle do kabiny!".
std::string ReminderWords(int mark, const TWorld& w);
// The reminder to show on the meter strip now: the last mark's words for
// five seconds after it was crossed, or nothing (UTF-8).
std::string ReminderShown(const TWorld& w);

}  // namespace raketa
