// The reader of one typed line: the verb found wherever it stands, its
// objects by their parts, what was last named, quantities, questions and
// hints.  Its parts live in the reading_*.cpp files, one concern each.
#pragma once

#include <string>
#include <vector>

#include "commands/natural_reading.h"
#include "commands/reading_nouns.h"
#include "commands/reading_tokens.h"
#include "commands/reading_words.h"
#include "world/game.h"

namespace raketa::reading {

// --- answers (reading_answers.cpp) ---
NaturalReading Send(const std::string& cp1250);
NaturalReading Line(const std::string& utf8);
NaturalReading Answer(const std::string& utf8);
NaturalReading Info(const std::string& utf8);
// "Kartu" to begin a sentence, or "To" for a name without its forms.
std::string Accusative(const NounForms& n);
NaturalReading NotHere(const NounForms& n);
NaturalReading Unknown(const std::string& word);
// "kartu, nebo klíček" / "kartu, tatranku, nebo pivo"
std::string Choice(const std::vector<std::string>& utf8);
// "kartu, tatranku a pivo"
std::string Listed(const std::vector<std::string>& utf8);
// An item's name in the accusative as the word table has it (UTF-8).
std::string AccusativeOf(const WordTable& t, const std::string& cp1250Name);

// The object of a command and the parts its prepositions start:
// "izolačku na kabely" is {"izolacku"} and {"na", {"kabely"}}.
struct Part {
  std::string preposition;
  Words words;
};
std::vector<Part> Parts(const WordTable& t, const Words& words, std::size_t from);
const Part* PartAfter(const std::vector<Part>& parts, std::initializer_list<std::string_view> prepositions);

// --- questions and hints ---
// The answer to a question about the world, or empty when the line asks
// nothing the reading knows (reading_questions.cpp).
std::string AnswerQuestion(const Game& g, const WordTable& t, const Words& words);
// A player who is stuck: the line says so (reading_hints.cpp).
bool IsStuck(const Words& words);
// A hint for the next step of the rocket; asked again about the same step,
// a plainer one.
std::string Hint(Game& g);

// --- what was last named (reading_references.cpp) ---
// The items the pronoun may stand for, names in code page 1250.
std::vector<std::string> Referents(const Game& g, const std::string& pronoun);

class Reader {
 public:
  Reader(Game& g, const WordTable& t) : g_(g), t_(t) {}

  NaturalReading Read(Words words);

 private:
  Game& g_;
  const WordTable& t_;

  NaturalReading ReadWords(Words words);
  NaturalReading Command(Words words);
  Words Corrected(const Words& words, std::string& understood);
  NaturalReading WithReferent(Verb verb, Words words, const std::string& pronoun);
  NaturalReading Several(Verb verb, const std::vector<Part>& parts, int count);

  // reading_going.cpp
  NaturalReading Going(const Words& words, std::size_t from);
  NaturalReading GoesTo(const std::vector<Part>& parts, const Words& words);
  NaturalReading Room(Words words);
  NaturalReading Outwards(bool out);
  NaturalReading Back();
  NaturalReading Door();

  // reading_things.cpp
  struct Object {
    const NounForms* noun = nullptr;
    Found found;
    NaturalReading refusal;
  };
  Object ObjectOf(const Part& part);
  NaturalReading Take(const std::vector<Part>& parts);
  NaturalReading Drop(const std::vector<Part>& parts);
  NaturalReading Use(const std::vector<Part>& parts, std::initializer_list<const char*> fitting, const char* verb);
  bool ActsOn(const std::string& item, const Words& words);
  NaturalReading Wear(const std::vector<Part>& parts);
  NaturalReading TakeOff(const std::vector<Part>& parts);
  NaturalReading Examine(const std::vector<Part>& parts);

  // reading_repairs.cpp
  NaturalReading Valve(const std::vector<Part>& parts, bool close);
  NaturalReading Repair(const std::vector<Part>& parts, Verb verb);
};

std::string DirectionWordOf(int exit);

}  // namespace raketa::reading
