// What a word of the line is: a verb of an action (every form the Czech
// dictionary gives the world's verbs, then the hand list of forms it lacks),
// and, for a word nothing knows, the one known word it is a slip of.
#pragma once

#include <string>
#include <vector>

#include "commands/reading_words.h"
#include "world/word_table.h"

namespace raketa::reading {

Verb VerbOf(const WordTable& t, const std::string& word);

// The known word (a verb, a noun, an adjective, a direction, a little word)
// that `word` is one slip away from (a letter wrong, missing, doubled or
// two swapped), when exactly one meaning fits; else empty.  Short words
// are never corrected.
// Of several meanings, a verb decides for the line's first word, a thing at
// hand (names UTF-8, as the table has them) for the others.
std::string Corrected(const WordTable& t, const std::string& word, const std::vector<std::string>& atHand, bool first);

// True when the word is a form of a thing or a room ("obvaz" is both a
// thing and the verb "obvaž").
bool IsNoun(const WordTable& t, const std::string& word);

// True when the word means something to the reading.
bool Known(const WordTable& t, const std::string& word);

}  // namespace raketa::reading
