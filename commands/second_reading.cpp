#include "commands/second_reading.h"

#include <algorithm>
#include <cstring>

#include "commands/commands.h"
#include "commands/comfort_lines.h"
#include "commands/natural_reading.h"
#include "commands/normal_form.h"
#include "commands/reader.h"
#include "world/data.h"
#include "services/cp1250.h"

namespace raketa {

namespace {

// Offers `line` to the handlers (unless it is the typed line they already
// refused) and then to the comfort lines.  True when one accepted it.
bool Offer(Game& g, const std::string& typed, const std::string& line, void (*offer)(Game&)) {
  g.CommandInput().ReplaceQuietly(line);
  if (line != typed) offer(g);
  if (!g.CommandHandled) ComfortLineCommand(g);
  if (g.CommandHandled && g.Line() == line) {
    // Accepted without an answer: the line as the player typed it, then
    // the line the game understood shown as a change.
    g.CommandInput().ReplaceQuietly(typed);
    g.Answer(line);
  }
  return g.CommandHandled;
}

bool IsDirection(const std::string& line) {
  return line == "sever" || line == "jih" || line == "vychod" || line == "zapad";
}

// "Vzal jsem" for lines of taking, and so on.
std::string Done(const std::string& line) {
  if (line.rfind("vem", 0) == 0 || line.rfind("vezmi", 0) == 0) return "Vzal jsem ";
  if (line.rfind("odloz", 0) == 0) return "Položil jsem ";
  if (line.find(W("článek")) != std::string::npos) return "Vyměnil jsem ";
  if (line.find("palivo") != std::string::npos) return "Nalil jsem ";
  return "Použil jsem ";
}

// The handlers' answers when the hands are full.
bool HandsFull(const std::string& cp1250) {
  return cp1250 == W("bohužel nevleze...") || cp1250 == W("bohužel nemáš místo...");
}

// Several lines, one after another while the rules allow; the answer says
// what was done and, when less than asked, why.
void OfferSeveral(Game& g, const NaturalReading& r, void (*offer)(Game&)) {
  std::vector<std::string> done;  // accusatives, UTF-8
  std::string stopped;
  for (const std::string& line : r.lines) {
    const TWorld before = g.World;
    g.CommandHandled = false;
    g.CommandInput().ReplaceQuietly(line);
    offer(g);
    const bool changed = std::memcmp(&before, &g.World, sizeof(TWorld)) != 0;
    if (!g.CommandHandled || !changed) {
      stopped = g.CommandHandled ? g.Line() : "";
      break;
    }
    done.push_back(reading::AccusativeOf(WorldWords(g), line.substr(line.find(' ') + 1)));
  }
  g.CommandHandled = true;
  if (done.empty()) {
    // Nothing could be done: the refusal the rules gave the first line.
    if (stopped.empty()) g.Answer(W("Nejde to."));
    return;
  }
  // "dvakrát palivo" rather than "palivo a palivo".
  static const char* const kTimes[] = {"", "", "dvakrát ", "třikrát ", "čtyřikrát ", "pětkrát ", "šestkrát "};
  std::vector<std::string> names;
  for (const std::string& d : done) {
    const auto n = std::count(done.begin(), done.end(), d);
    const std::string name = (n < 7 ? kTimes[n] : std::to_string(n) + "krát ") + d;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  std::string answer = Done(r.lines.front()) + reading::Listed(names) + ".";
  if (HandsFull(stopped)) {
    answer += " Víc neuneseš.";
  } else if (!stopped.empty()) {
    answer += " Dál to nejde: " + Cp1250ToUtf8(stopped);
  } else if (r.wanted > static_cast<int>(done.size())) {
    answer += " Víc jich tu není.";
  }
  g.Answer(W(answer));
}

}  // namespace

void ReadAgainAsStep(Game& g) {
  const std::string typed = g.Line();
  std::string step = NormalForm(typed, g.World.Current());
  if (!IsDirection(step)) step = ReadNaturally(g, typed).line;
  if (!IsDirection(step) || step == typed) return;
  g.CommandInput().ReplaceQuietly(step);
  MoveCommand(g);
  if (!g.CommandHandled || g.Line() == step) {
    // Refused, or accepted without an answer: the player's line, then (if
    // accepted) the step the game understood shown as a change.
    g.CommandInput().ReplaceQuietly(typed);
    if (g.CommandHandled) g.Answer(step);
  }
}

void ReadAgainInNormalForm(Game& g, void (*offer)(Game&)) {
  const std::string typed = g.Line();
  // The handlers read the command line; the player sees the rewritten line
  // only through the answer it gets.
  const std::string normal = NormalForm(typed, g.World.Current());
  if (Offer(g, typed, normal, offer)) return;
  const NaturalReading natural = ReadNaturally(g, typed);
  g.Reading.asked = natural.asks;
  g.Reading.askedNow = !natural.asks.empty();
  if (!natural.lines.empty()) {
    OfferSeveral(g, natural, offer);
    return;
  }
  if (!natural.line.empty() && natural.line != normal && Offer(g, typed, natural.line, offer)) {
    if (!natural.understood.empty()) g.Answer(W("Rozumím: " + natural.understood + ". ") + g.Line());
    if (!natural.then.empty()) g.SentLines.push_front(natural.then);
    return;
  }
  g.CommandInput().ReplaceQuietly(typed);
  if (!natural.info.empty()) {
    // An answer from the world: a question answered, a hint.
    g.Answer(natural.info);
    g.CommandHandled = true;
  } else if (!natural.answer.empty()) {
    // The verb was understood; the answer says what is missing.
    g.CommandInput().SetFontColour(colour::Red);
    g.Answer(natural.answer);
    g.Cue(Cue::chyba);
    g.CommandHandled = true;
  }
}

}  // namespace raketa
