// The reading's words on a small table: verbs by every form the table
// gives, slips corrected only towards one meaning, and refusals that never
// cut a letter in two.
#include <gtest/gtest.h>

#include "commands/reading_lexicon.h"
#include "commands/reading_tokens.h"

namespace raketa::test {
namespace {

using reading::Verb;

WordTable SmallTable() {
  WordTable t;
  NounForms karta;
  karta.name = "karta";
  karta.accusative = "kartu";
  karta.forms = {"karta", "kartu", "karty", "kartou"};
  karta.declined = true;
  NounForms klic;
  klic.name = "klíč";
  klic.forms = {"klíč", "klíče", "klíčem"};
  NounForms klicek;
  klicek.name = "klíček";
  klicek.forms = {"klíček", "klíčku", "klíčkem", "klíčky"};
  NounForms box;
  box.name = "box";
  box.forms = {"box", "boxu"};
  t.things = {karta, klic, klicek, box};
  t.verbs = {{"take", {"vzít", "vezmi", "vezměte", "beru"}}, {"drop", {"položit", "polož", "položte"}}};
  return t;
}

TEST(ReadingLexicon, EveryFormOfATablesVerbIsItsAction) {
  const WordTable t = SmallTable();
  const struct {
    const char* word;
    Verb verb;
  } kCases[] = {
      {"vezměte", Verb::Take}, {"vezmete", Verb::Take}, {"beru", Verb::Take}, {"vzit", Verb::Take},
      {"položte", Verb::Drop}, {"karta", Verb::None},   {"kartu", Verb::None},
  };
  for (const auto& c : kCases) EXPECT_EQ(reading::VerbOf(t, c.word), c.verb) << c.word;
}

TEST(ReadingLexicon, ASlipIsCorrectedOnlyTowardsOneMeaning) {
  const WordTable t = SmallTable();
  const struct {
    const char* typed;
    std::vector<std::string> atHand;
    bool first;
    const char* read;  // "" when left alone
  } kCases[] = {
      {"katru", {}, false, "kartu"},     // two letters swapped
      {"kkartu", {}, false, "kartu"},    // a letter doubled
      {"krtu", {}, false, "kartu"},      // a letter missing
      {"kaftu", {}, false, "kartu"},     // a letter wrong
      {"vezni", {}, true, "vezmi"},      // a verb
      {"bix", {}, false, ""},            // three letters towards three: too short to tell
      {"kli", {}, false, "klic"},        // three letters towards a longer word
      {"klíčke", {}, false, ""},         // "klíček" or "klíče": two things
      {"klíčke", {"klíček"}, false, "klicek"},  // the one at hand decides
      {"abrakadabra", {}, false, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(reading::Corrected(t, c.typed, c.atHand, c.first), c.read) << c.typed;
}

TEST(ReadingTokens, WordsComeWithoutTheMarksOfTheSentence) {
  const reading::Words w = reading::Tokens("Vezmi, prosím, „kartu“!");
  EXPECT_EQ(w, (reading::Words{"Vezmi", "prosím", "kartu"}));
  EXPECT_EQ(reading::Tokens("?"), (reading::Words{"?"}));
}

TEST(ReadingTokens, AShortenedWordNeverCutsALetter) {
  const struct {
    const char* word;
    std::size_t letters;
    const char* shortened;
  } kCases[] = {
      {"aššššš", 3, "ašš"},
      {"žžžžžž", 24, "žžžžžž"},
      {"abc", 0, ""},
      {"čaj", 2, "ča"},
  };
  for (const auto& c : kCases) EXPECT_EQ(reading::Shortened(c.word, c.letters), c.shortened) << c.word;
}

}  // namespace
}  // namespace raketa::test
