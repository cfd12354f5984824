// The typed line as words, once: UTF-8, lower case as the command line
// holds it, the marks of a sentence gone.  Words are compared without their
// accents (PlainLetters), as a player types on any keyboard.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace raketa::reading {

using Words = std::vector<std::string>;

Words Tokens(const std::string& utf8);
std::string Joined(const Words& words, std::size_t from = 0);

bool Said(const std::string& word, std::initializer_list<std::string_view> list);
template <class List>
bool InList(const std::string& word, const List& list);

// "Kartu" from "kartu".
std::string Capital(const std::string& utf8);
// At most `letters` letters, never a letter cut in two.
std::string Shortened(const std::string& utf8, std::size_t letters);

}  // namespace raketa::reading

#include "world/word_table.h"

namespace raketa::reading {

template <class List>
bool InList(const std::string& word, const List& list) {
  const std::string plain = PlainLetters(word);
  for (std::string_view x : list) {
    if (x == plain) return true;
  }
  return false;
}

}  // namespace raketa::reading
