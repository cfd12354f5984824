// Lines as players type them, written by people who had not read the
// reading's code, each in a situation of the shipped world with what a good
// game must do: tests/data/natural_unseen.tsv, and natural_heldout.tsv,
// written later by another hand and never looked at while the reading was
// built.  Nine in ten of the first must be understood; the second, the
// fairer measure of lines nobody has seen, stands at four in five and may
// not fall below 78 in a hundred.  The figures are printed by kind and by
// kind of player.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "world/word_table.h"
#include "commands_test_kit.h"
#include "support/natural_situation.h"

namespace raketa::test {
namespace {

// One row of the table, with its eight tab-separated fields in file order; number is the physical
// line, so failures can be found in the file.
struct Row {
  int number = 0;  // line of the file
  std::string kind, persona;
  int room = 0;
  std::string carried, state, before, line, expect;
};

// A table that cannot be opened yields no rows, which the caller's ASSERT_FALSE reports. Blank
// lines, lines starting with '#' and the header starting "kind\t" are skipped but still counted in
// number.
std::vector<Row> ReadRows(const std::string& table) {
  std::ifstream in(std::string(RAKETA_SOURCE_DIR) + "/tests/data/" + table);
  std::vector<Row> rows;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#' || text.rfind("kind\t", 0) == 0) continue;
    std::vector<std::string> f;
    // Each tab ends a field, so empty fields are kept: "a\t\tb" gives three fields, and a trailing
    // tab gives an empty last one.
    for (std::size_t from = 0;;) {
      const std::size_t tab = text.find('\t', from);
      f.push_back(text.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    // A malformed row is reported and left out, so it counts neither for nor against the share.
    if (f.size() != 8) {
      ADD_FAILURE() << "line " << number << " has " << f.size() << " fields";
      continue;
    }
    // std::stoi throws when the room field is not a number, which ends the whole test rather than
    // just this row.
    rows.push_back({number, f[0], f[1], std::stoi(f[2]), f[3], f[4], f[5], f[6], f[7]});
  }
  return rows;
}

// Lower case without accents, as "mentions" compares.
std::string Folded(const std::string& utf8) {
  // LowerCp1250 works on single bytes, so the text is lower-cased in CP1250 and converted back
  // before the accents are stripped.
  std::string cp = Utf8ToCp1250(utf8);
  for (char& c : cp) c = static_cast<char>(LowerCp1250(static_cast<unsigned char>(c)));
  return PlainLetters(Cp1250ToUtf8(cp));
}

// Either the general "not understood" answer or an answer naming an unknown word counts as a
// refusal.
bool Refused(const std::string& answer) {
  return answer == kNotUnderstood || answer.rfind("Nevím, co je", 0) == 0;
}

// Empty when every condition holds, else those that did not.
std::string Check(const Row& row, const Rig& rig, const TWorld& before, const std::vector<std::string>& answers) {
  const TWorld& w = rig.w;
  std::string all;
  // Answers are joined with " / " so that "asks" and "mentions" search every answer the line
  // produced.
  for (const std::string& a : answers) all += (all.empty() ? "" : " / ") + a;
  std::string wrong;
  // Conditions are separated by ';' and all of them must hold. Each one is a name, then an
  // argument after the first blank.
  for (const std::string& e : SplitOn(row.expect, ";")) {
    const std::size_t blank = e.find(' ');
    const std::string what = e.substr(0, blank);
    const std::string arg = blank == std::string::npos ? "" : e.substr(blank + 1);
    bool ok = false;
    if (what == "room") ok = w.CurrentRoom == std::stoi(arg);
    else if (what == "has") ok = Carries(w, arg);
    else if (what == "hasnot") ok = !Carries(w, arg);
    else if (what == "count") {
      // The last blank splits the argument, so item names may contain spaces: "count nabity clanek
      // 2" compares the count of "nabity clanek" with 2.
      const std::size_t at = arg.rfind(' ');
      ok = CarriedCount(w, arg.substr(0, at)) == std::stoi(arg.substr(at + 1));
    } else if (what == "floor") ok = OnFloor(w.Current(), arg) && !Carries(w, arg);
    else if (what == "suit") ok = w.SuitWorn == std::stoi(arg);
    else if (what == "valve") ok = w.ValveClosed == std::stoi(arg);
    else if (what == "gauge") ok = w.GaugeReplaced == std::stoi(arg);
    else if (what == "cables") ok = w.CablesRepaired == std::stoi(arg);
    else if (what == "searched") ok = w.Current().Searched == 1 && before.Room(w.CurrentRoom).Searched == 0;
    else if (what == "opened") {
      for (const TFixture& f : w.Current().Fixtures) {
        const std::string name = Folded(Cp1250ToUtf8(f.Name.view()));
        // The fixture's name must start with the argument, so "opened skrin" matches a fixture
        // named "skříň na nářadí".
        if (!name.empty() && name.rfind(Folded(arg), 0) == 0 && f.Opened == 1) ok = true;
      }
    } else if (what == "fuel-up") ok = w.Fuel > before.Fuel;
    else if (what == "charge-up") ok = w.CellCharge > before.CellCharge;
    else if (what == "health-up") ok = rig.g.HealthRefill || w.Health > before.Health;
    else if (what == "food-up") ok = rig.g.NourishmentRefill || w.Nourishment > before.Nourishment;
    else if (what == "oxygen-up") ok = rig.g.SuitOxygenRefill || w.SuitOxygen > before.SuitOxygen;
    else if (what == "unchanged") ok = SameWorld(before, w);
    else if (what == "asks") ok = all.find('?') != std::string::npos;
    else if (what == "mentions") {
      // Alternatives are separated by '|', and one stem found in the folded answers is enough.
      for (const std::string& stem : SplitOn(arg, "|")) ok = ok || Folded(all).find(Folded(stem)) != std::string::npos;
    } else if (what == "understood") {
      ok = std::none_of(answers.begin(), answers.end(), Refused);
    } else {
      // An unknown condition fails the test, and because ok stays false it is also listed as
      // unmet.
      ADD_FAILURE() << "line " << row.number << ": no such condition \"" << e << "\"";
    }
    if (!ok) wrong += (wrong.empty() ? "" : ", ") + e;
  }
  // The joined answers are appended so that each failure line shows what the game actually said.
  if (!wrong.empty()) wrong += " (answer \"" + all + "\")";
  return wrong;
}

std::string Play(const Row& row) {
  Rig rig;
  SetSituation(rig, row.room, row.carried, row.state);
  // Earlier lines, separated by " | ", set up the situation; their answers are not checked.
  for (const std::string& earlier : SplitOn(row.before, " | ")) SendLine(rig, earlier);
  // The refill flags are cleared after the earlier lines, so the "-up" conditions can only be met
  // by the line under test.
  rig.g.HealthRefill = rig.g.NourishmentRefill = rig.g.SuitOxygenRefill = false;
  const TWorld before = rig.w;
  const std::vector<std::string> answers = SendLine(rig, row.line);
  return Check(row, rig, before, answers);
}

void Understood(const std::string& table, double atLeast) {
  const std::vector<Row> rows = ReadRows(table);
  ASSERT_FALSE(rows.empty()) << table << " has no rows";
  // Each entry maps a kind or persona name to (understood, total).
  std::map<std::string, std::pair<int, int>> byKind, byPersona;
  int understood = 0;
  std::string failures;
  for (const Row& row : rows) {
    const std::string wrong = Play(row);
    const bool ok = wrong.empty();
    understood += ok;
    byKind[row.kind].first += ok;
    ++byKind[row.kind].second;
    byPersona[row.persona].first += ok;
    ++byPersona[row.persona].second;
    if (!ok) failures += "  " + std::to_string(row.number) + " [" + row.kind + "] \"" + row.line + "\": not " + wrong + "\n";
  }
  // For example, 45 understood of 50 rows gives 90.0, which just meets the first table's
  // threshold.
  const double share = 100.0 * understood / static_cast<double>(rows.size());
  std::cout << "understood " << understood << " of " << rows.size() << " lines (" << share << " %)\n";
  for (const auto* table : {&byKind, &byPersona}) {
    for (const auto& [name, counts] : *table) std::cout << "  " << name << ": " << counts.first << " of " << counts.second << "\n";
  }
  // Failures are printed after the summaries, one per line with its file line, kind and unmet
  // conditions.
  std::cout << failures;
  EXPECT_GE(share, atLeast) << table;
}

TEST(NaturalUnseenLines, NineInTenAreUnderstood) { Understood("natural_unseen.tsv", 90.0); }
TEST(NaturalHeldOutLines, NoFewerThanWhenMeasured) { Understood("natural_heldout.tsv", 78.0); }

}  // namespace
}  // namespace raketa::test
