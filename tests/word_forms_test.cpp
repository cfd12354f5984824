// The word table kept from slova.txt: read once, yet a file written anew,
// removed, or another data folder is seen at once.
#include "world/word_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "services/host_files.h"
#include "support/scratch_dir.h"
#include "support/tiny_world.h"

namespace raketa {
namespace {

// The temporary stream closes, and so flushes, at the end of this statement, before the next
// LoadWordTable reads the file; binary mode keeps the bytes as given.
void WriteTable(const std::string& text) { std::ofstream("slova.txt", std::ios::binary) << text; }

// Each thing as name(accusative) with a trailing space, in table order, so one comparison checks
// names, forms and order; an empty table gives "".
std::string Things(const WordTable& table) {
  std::string out;
  for (const NounForms& n : table.things) out += n.name + "(" + n.accusative + ") ";
  return out;
}

TEST(WordTable, FollowsTheFileOfTheDataFolderInUse) {
  HostFiles files({});
  const TWorld world = test::BareWorld();
  test::ScratchDir first;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::string things;
  };
  // The steps run in order, each change acting on the files the one before left behind.
  const Step steps[] = {
      {"no file", [] {}, ""},
      {"a file", [] { WriteTable("thing\tkarta\tkartu\tkarty\n"); }, "karta(kartu) "},
      {"the same file again", [] {}, "karta(kartu) "},
      {"written anew", [] { WriteTable("# comment\nthing\tklíč\tklíč\tklíče\nthing\tkarta\tkartu\n"); },
       "klíč(klíč) karta(kartu) "},
      {"removed", [] { std::remove("slova.txt"); }, ""},
      {"back", [] { WriteTable("thing\tkarta\tkartu\tkarty\n"); }, "karta(kartu) "},
  };
  for (const Step& step : steps) {
    step.change();
    // The table is loaded afresh at every step and must match the file as it now stands.
    EXPECT_EQ(Things(LoadWordTable(files, world)), step.things) << step.what;
  }
  {
    // Another folder, the same relative name, a file of the same size.
    test::ScratchDir second;
    // The same byte count as the first folder's file, so the size alone cannot tell the two apart.
    WriteTable("thing\tkabel\tkabel\tkably\n");
    EXPECT_EQ(Things(LoadWordTable(files, world)), "kabel(kabel) ");
  }
  // Once `second` is gone the first folder's file must be read again, not the one just seen.
  EXPECT_EQ(Things(LoadWordTable(files, world)), "karta(kartu) ") << "the first folder again";
}

// The world's own names join the file's, each once.
TEST(WordTable, TheWorldsNamesJoinTheKeptFile) {
  HostFiles files({});
  test::ScratchDir dir;
  WriteTable("thing\tklic\tklíč\n");
  const TWorld world = test::TinyWorld();
  // A second load must give the same table, with no world names added twice.
  for (int round = 0; round < 2; ++round) {
    const WordTable table = LoadWordTable(files, world);
    ASSERT_NE(table.Thing("klic"), nullptr) << round;
    EXPECT_EQ(table.Thing("klic")->accusative, "klíč") << "from the file, round " << round;
    ASSERT_NE(table.Thing("karta"), nullptr) << round;
    // A world name the file lacks gets its own name as the accusative.
    EXPECT_EQ(table.Thing("karta")->accusative, "karta") << "only its own form, round " << round;
    // The first and last place of "klic(" agree only when the name is listed once.
    EXPECT_EQ(Things(table).find("klic("), Things(table).rfind("klic(")) << "once, round " << round;
  }
}

}  // namespace
}  // namespace raketa
