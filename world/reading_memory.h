// What the reading of typed lines remembers from one line to the next: the
// things last named (for "vezmi ji"), the question it asked (a bare
// "kartu" answers "Kterou: kartu, nebo klíček?"), and how plainly the next
// hint speaks.  Never saved.
#pragma once

#include <string>
#include <vector>

namespace raketa {

struct ReadingMemory {
  std::vector<std::string> mentioned;  // item names, code page 1250
  std::string asked;                   // the verb waiting for its object, UTF-8 ("vezmi")
  bool askedNow = false;               // asked by the line now being carried out
  int hintStep = -1;                   // the step of the rocket the last hint was about
  int hintLevel = 0;                   // 0 a nudge, then plainer
};

}  // namespace raketa
