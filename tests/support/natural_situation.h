// A situation of the shipped world for lines as players type them: the
// room, what is carried, the state of the rocket, and the lines typed
// before.  Shared by the tables of natural lines.
#pragma once

#include <string>
#include <vector>

#include "support/rig.h"

namespace raketa::test {

// The non-empty parts between separators, without the blanks that begin them.
std::vector<std::string> SplitOn(const std::string& text, const std::string& sep);

// The shipped world's data (mistnosti.dat, slova.txt, the room texts) in
// the rig's folder.
void InstallGameData();

// Carried: world names, comma-separated.  State: flags s (searched),
// o (fixtures open), v (valve closed), g (gauge replaced), c (cables
// repaired), w (suit worn), and "came N" (walked in from room N).
void SetSituation(Rig& rig, int room, const std::string& carried, const std::string& state);

bool Carries(const TWorld& w, const std::string& utf8);
int CarriedCount(const TWorld& w, const std::string& utf8);
bool OnFloor(const TRoom& room, const std::string& utf8);

// A line as the command line holds it (lower case), sent with Enter; the
// lines it leaves waiting are sent after it, as the frames would.  Returns
// the answers, in order.
std::vector<std::string> SendLine(Rig& rig, const std::string& utf8);

}  // namespace raketa::test
