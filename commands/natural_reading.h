// The natural reading of a line that neither the handlers nor its normal
// form placed: Czech as players type it ("tatranku vezmi", "vezměte si
// přístupovou kartu", "jdu do šatny", "vezmi ji", "vezmi všechno", "kolik
// mám kyslíku?", "nevím co dál") turned into the lines the handlers or the
// comfort lines accept, or into an answer.
#pragma once

#include <string>
#include <vector>

#include "world/game.h"

namespace raketa {

struct NaturalReading {
  // Code page 1250.  At most one of line, lines, answer and info is set;
  // none when the line says nothing the game knows.
  std::string line;                // to offer to the handlers, then the comfort lines
  std::vector<std::string> lines;  // several, one after another ("vezmi všechno")
  std::string answer;              // a refusal that helps, said in red
  std::string info;                // an answer from the world (a question, a hint)
  // A second command joined by "a" ("vezmi špekáček a housku"): the line
  // to send after `line`, read afresh then.
  std::string then;
  // How a quantity was asked ("dva kanystry": 2; "všechno": 0), and the
  // item's accusative for the answer (UTF-8).
  int wanted = 0;
  std::string wantedName;
  // A word was read as the known one it slips from: the line as read, for
  // the answer ("Rozumím: vezmi kartu."), UTF-8.
  std::string understood;
  // The things the line named, for "ji" in the next one; the verb a
  // question waits to complete ("vezmi"), UTF-8.
  std::vector<std::string> named;
  std::string asks;
};

// `typed` is the command line as sent (code page 1250, lower case).
NaturalReading ReadNaturally(Game& g, const std::string& typed);

// After every command: what it named, for "ji" in the next line (what came
// into the hands or left them, what a search showed).  `before` is the
// world before the command, `typed` the line as sent.
void RememberNamed(Game& g, const TWorld& before, const std::string& typed);

}  // namespace raketa
