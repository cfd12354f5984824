/*
 * Builds, caches and queries a lexicon of the words the reading knows, and corrects one-letter
 * typing slips against it. Build walks the hand verb list, the table's verbs, things and rooms,
 * the directions and the fixed word lists and lines, recording each accent-free word with every
 * tagged meaning it can have, plus a separate word-to-verb map. LexiconOf keeps one built lexicon
 * behind a mutex and rebuilds it only when it is passed another table, or one with a different
 * count of things, rooms and verbs. Every public query goes through it. Corrected compares the
 * typed word's code points with each known word through OneSlip and returns a known form only when
 * the matching meanings agree, or when the word's place in the line and the things at hand narrow
 * them to one.
 */
#include "commands/reading_lexicon.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "commands/reading_tokens.h"
#include "services/cp1250.h"

namespace raketa::reading {

namespace {

// Maps a table action name to its Verb by a linear scan. A name not listed gives Verb::None, and
// Build then skips that verb and all its forms.
Verb ActionVerb(const std::string& action) {
  static const std::pair<const char*, Verb> kActions[] = {
      {"go", Verb::Go},          {"take", Verb::Take},     {"drop", Verb::Drop},       {"use", Verb::Use},
      {"eat", Verb::Eat},        {"drink", Verb::Drink},   {"heal", Verb::Heal},       {"wear", Verb::Wear},
      {"takeoff", Verb::TakeOff}, {"examine", Verb::Examine}, {"look", Verb::Look},    {"open", Verb::Open},
      {"close", Verb::Close},    {"turn", Verb::Turn},     {"repair", Verb::Repair},   {"replace", Verb::Replace},
      {"pour", Verb::Pour},
  };
  for (const auto& [name, verb] : kActions) {
    if (action == name) return verb;
  }
  return Verb::None;
}

// Every word the reading knows, without accents, with what it may mean
// ("v3" a verb, "n:karta" a thing, "r:3" a room, "w" a little word): a
// slip is corrected only towards one meaning.  Verbs have a map of their
// own, the first action that names a form keeping it.
struct Lexicon {
  // Keyed by PlainLetters of each word; each vector holds every distinct tag once, in the order it
  // was first added.
  std::map<std::string, std::vector<std::string>> meanings;
  // Filled with emplace, so the first verb recorded for a plain form stays. Build adds kVerbs
  // before the table's forms, so the hand list wins on a clash.
  std::map<std::string, Verb> verbs;
};

// Accents are removed before the word becomes a key, so accented and plain spellings share one
// entry. A meaning already listed for that key is not added again.
void Add(Lexicon& m, const std::string& word, const std::string& meaning) {
  std::vector<std::string>& at = m.meanings[PlainLetters(word)];
  if (std::find(at.begin(), at.end(), meaning) == at.end()) at.push_back(meaning);
}

// Splits a fixed line at single spaces and records each piece as a little word; the last piece
// runs to the end of the line.
void AddWords(Lexicon& m, std::string_view line) {
  std::size_t from = 0;
  while (from < line.size()) {
    std::size_t end = line.find(' ', from);
    if (end == std::string_view::npos) end = line.size();
    Add(m, std::string(line.substr(from, end - from)), "w");
    from = end + 1;
  }
}

Lexicon Build(const WordTable& t) {
  Lexicon m;
  for (const VerbWord& v : kVerbs) {
    Add(m, std::string(v.word), "v" + std::to_string(static_cast<int>(v.verb)));
    m.verbs.emplace(PlainLetters(std::string(v.word)), v.verb);
  }
  for (const WordTable::Verb& v : t.verbs) {
    const Verb verb = ActionVerb(v.action);
    if (verb == Verb::None) continue;
    for (const std::string& f : v.forms) {
      Add(m, f, "v" + std::to_string(static_cast<int>(verb)));
      m.verbs.emplace(PlainLetters(f), verb);
    }
  }
  // Adjectives carry the noun's name under "a:". Because Add drops duplicates, the same adjective
  // of two nouns with one name yields a single meaning.
  for (const NounForms& n : t.things) {
    for (const std::string& f : n.forms) Add(m, f, "n:" + n.name);
    for (const std::string& a : n.adjectives) Add(m, a, "a:" + n.name);
  }
  for (const NounForms& n : t.rooms) {
    for (const std::string& f : n.forms) Add(m, f, "r:" + n.name);
    for (const std::string& a : n.adjectives) Add(m, a, "a:" + n.name);
  }
  for (const DirectionWord& d : kDirections) Add(m, std::string(d.word), "d:" + std::string(d.meant));
  auto little = [&](const auto& list) {
    for (std::string_view w : list) Add(m, std::string(w), "w");
  };
  little(kFillers);
  little(kHereWords);
  little(kPronouns);
  little(kQuantities);
  little(kOtherWords);
  little(kPrepositions);
  // The words of the help, inventory, look and key lines become little words, so Known is true for
  // them and Corrected can aim at them.
  for (std::string_view l : kHelpLines) AddWords(m, l);
  for (std::string_view l : kInventoryLines) AddWords(m, l);
  for (std::string_view l : kLookLines) AddWords(m, l);
  for (const KeyLine& k : kKeyLines) AddWords(m, k.line);
  return m;
}

// The table's lexicon, made once for each table the game holds.
const Lexicon& LexiconOf(const WordTable& t) {
  static std::mutex guard;
  static const WordTable* made = nullptr;
  static std::size_t madeSize = 0;
  static Lexicon kept;
  std::lock_guard<std::mutex> lock(guard);
  // The cache is keyed by the table's address and the summed counts of things, rooms and verbs. A
  // call with another table rebuilds the one kept lexicon for that table.
  const std::size_t size = t.things.size() + t.rooms.size() + t.verbs.size();
  if (made != &t || madeSize != size) {
    kept = Build(t);
    made = &t;
    madeSize = size;
  }
  return kept;
}

// One slip apart: a letter wrong, missing or extra, or two neighbours swapped.
bool OneSlip(const std::u32string& a, const std::u32string& b) {
  // Identical words are no slip, so a known word never corrects to itself.
  if (a == b) return false;
  if (a.size() == b.size()) {
    // With equal lengths and a != b, some index differs, so the scan below stops inside both
    // strings.
    std::size_t i = 0;
    while (a[i] == b[i]) ++i;
    // One wrong letter leaves the same tail after the first difference. "karta" and "kasta" differ
    // at index 2 and both go on with "ta" from index 3.
    if (a.compare(i + 1, std::u32string::npos, b, i + 1, std::u32string::npos) == 0) return true;
    // Otherwise two neighbours may be swapped. For "karta" and "krata", i is 1, a[1] equals b[2]
    // and a[2] equals b[1], and both tails from index 3 are "ta".
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.compare(i + 2, std::u32string::npos, b, i + 2, std::u32string::npos) == 0;
  }
  const std::u32string& longer = a.size() > b.size() ? a : b;
  const std::u32string& shorter = a.size() > b.size() ? b : a;
  if (longer.size() != shorter.size() + 1) return false;
  std::size_t i = 0;
  while (i < shorter.size() && longer[i] == shorter[i]) ++i;
  // Skipping one letter of the longer word at the first difference must leave the rest equal. This
  // covers a missing, an extra or a doubled letter: "karta" and "kata" first differ at 2, and "ta"
  // from 3 of the longer equals "ta" from 2 of the shorter.
  return longer.compare(i + 1, std::u32string::npos, shorter, i, std::u32string::npos) == 0;
}

// Decodes UTF-8 into code points, so lengths and slips count letters rather than bytes. If
// DecodeUtf8 reports zero bytes anywhere, the whole result is empty.
std::u32string Letters(const std::string& utf8) {
  std::u32string out;
  char32_t cp = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = DecodeUtf8(utf8, i, cp);
    if (n == 0) return {};
    out += cp;
    i += n;
  }
  return out;
}

}  // namespace

// Reads only the verb map, so a word that is both a noun and a verb form still yields its verb.
Verb VerbOf(const WordTable& t, const std::string& word) {
  const Lexicon& m = LexiconOf(t);
  auto at = m.verbs.find(PlainLetters(word));
  return at == m.verbs.end() ? Verb::None : at->second;
}

bool IsNoun(const WordTable& t, const std::string& word) {
  auto at = LexiconOf(t).meanings.find(PlainLetters(word));
  if (at == LexiconOf(t).meanings.end()) return false;
  // Only the tag's first character is tested: "n:" things and "r:" rooms count, while "v", "a:",
  // "d:" and "w" do not.
  return std::any_of(at->second.begin(), at->second.end(), [](const std::string& m) { return m[0] == 'n' || m[0] == 'r'; });
}

bool Known(const WordTable& t, const std::string& word) { return LexiconOf(t).meanings.count(PlainLetters(word)) > 0; }

std::string Corrected(const WordTable& t, const std::string& word, const std::vector<std::string>& atHand, bool first) {
  const std::u32string typed = Letters(PlainLetters(word));
  // Words under three letters, and words that failed to decode (size 0), get no correction.
  if (typed.size() < 3) return {};
  std::vector<std::pair<std::string, std::string>> found;  // word, meaning
  for (const auto& [known, meanings] : LexiconOf(t).meanings) {
    const std::u32string letters = Letters(known);
    // Only known words within one letter of the typed length can be one slip away.
    if (letters.size() + 1 < typed.size() || typed.size() + 1 < letters.size()) continue;
    // Three letters are corrected only towards a longer word or a direction.
    const bool direction = std::any_of(meanings.begin(), meanings.end(), [](const std::string& m) { return m[0] == 'd'; });
    if (typed.size() == 3 && letters.size() <= 3 && !direction) continue;
    // Two-letter keys, which a three-letter typed word could reach, are never targets.
    if (letters.size() < 3 || !OneSlip(typed, letters)) continue;
    // Each meaning of a matching word becomes its own pair, so a single ambiguous known word
    // already gives several meanings.
    for (const std::string& m : meanings) found.emplace_back(known, m);
  }
  // True only when there is at least one pair and all pairs carry the same meaning tag.
  auto one = [](const std::vector<std::pair<std::string, std::string>>& f) {
    for (const auto& x : f) {
      if (x.second != f.front().second) return false;
    }
    return !f.empty();
  };
  // Of the forms of one meaning, one as long as the word typed reads best.
  auto best = [&](const std::vector<std::pair<std::string, std::string>>& f) {
    for (const auto& x : f) {
      if (Letters(x.first).size() == typed.size()) return x.first;
    }
    // With no form of the typed length, the first pair wins. Since the map is ordered, that is the
    // alphabetically first accent-free key.
    return f.front().first;
  };
  if (one(found)) return best(found);
  // Of several meanings, a verb at the start of the line, else the thing
  // at hand.
  std::vector<std::pair<std::string, std::string>> near;
  for (const auto& x : found) {
    if (first ? x.second[0] == 'v'
              : x.second.rfind("n:", 0) == 0 && std::find(atHand.begin(), atHand.end(), x.second.substr(2)) != atHand.end()) {
      near.push_back(x);
    }
  }
  // Several verbs, or several things at hand, still leave the word undecided and give an empty
  // result.
  return one(near) ? best(near) : std::string();
}

}  // namespace raketa::reading
