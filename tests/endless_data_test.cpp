// Game data that never ends or is far too large (a device, a huge sparse
// file) is refused with its reason, and the running game plays on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/word_table_check.h"
#include "world/word_table.h"
#include "support/rig.h"
#include "support/tiny_world.h"

namespace raketa::test {
namespace {

namespace fs = std::filesystem;

struct Endless {
  const char* what;
  void (*make)(const std::string& path);
  const char* reason;
};

const Endless kEndless[] = {
    {"/dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     "Not a plain file (a device, a pipe or a socket)"},
    {"/dev/urandom", [](const std::string& p) { fs::create_symlink("/dev/urandom", p); },
     "Not a plain file (a device, a pipe or a socket)"},
    {"a sparse file just over the limit",
     [](const std::string& p) {
       WriteFile(p, "");
       fs::resize_file(p, kMostDataFileBytes + 1);
     },
     "File too large for the game's data (over 4 MB)"},
    {"a sparse file of 2 GiB",
     [](const std::string& p) {
       WriteFile(p, "");
       fs::resize_file(p, std::uintmax_t{2} << 30);
     },
     "File too large for the game's data (over 4 MB)"},
};

TEST(EndlessData, ARoomTextIsRefusedAndTheGamePlaysOn) {
  for (const Endless& e : kEndless) {
    SCOPED_TRACE(e.what);
    Rig rig;
    InstallWorld(TinyWorld());
    fs::remove("texty/m2.dat");
    e.make("texty/m2.dat");
    rig.w = TinyWorld();
    rig.StartPlay(1);
    rig.Command("sever");
    ASSERT_EQ(rig.app.errors.size(), 1u);
    EXPECT_EQ(rig.app.errors[0], std::string(e.reason) + " (texty/m2.dat).");
    EXPECT_EQ(rig.w.CurrentRoom, 2);
    rig.Frame(40);
    rig.Command("jih");  // the game goes on
    rig.Frame(40);
    EXPECT_EQ(rig.w.CurrentRoom, 1);
    EXPECT_EQ(rig.app.errors.size(), 1u);
    EXPECT_EQ(CurrentStep(rig.g), GameStep::Play);
  }
}

// A word table at its full size is still read.
TEST(EndlessData, DataUpToTheLimitIsRead) {
  Rig rig;
  const std::string line = "thing\tkarta\tkartu\tkarty\n";
  std::string table;
  while (table.size() + line.size() <= kMostDataFileBytes) table += line;
  table += std::string(kMostDataFileBytes - table.size(), '#');
  WriteFile("slova.txt", table);
  EXPECT_FALSE(WordTableRefused(rig.files).has_value());
  EXPECT_NE(LoadWordTable(rig.files, BareWorld()).Thing("karta"), nullptr);
}

// The word table refused is told at start-up, once, with its reason; the
// game then knows only the world's own names and plays on.
TEST(EndlessData, AWordTableIsRefusedAtStartUpAndTheGamePlaysOn) {
  for (const Endless& e : kEndless) {
    SCOPED_TRACE(e.what);
    Rig rig;
    InstallWorld(TinyWorld());
    e.make(kWordTableFile);
    rig.runner.Start();
    ASSERT_EQ(rig.app.errors.size(), 1u);
    EXPECT_EQ(rig.app.errors[0], std::string(e.reason) +
                                     " (slova.txt); the game goes on knowing only the names the world gives.");
    const WordTable table = LoadWordTable(rig.files, TinyWorld());
    ASSERT_NE(table.Thing("karta"), nullptr);
    EXPECT_FALSE(table.Thing("karta")->declined);
    rig.w = TinyWorld();
    rig.StartPlay(2);
    rig.app.errors.clear();
    rig.Command("vezmi kartu");  // a line the word table would help read
    rig.Frame(10);
    rig.Command("jih");
    rig.Frame(40);
    EXPECT_EQ(rig.w.CurrentRoom, 1);
    EXPECT_TRUE(rig.app.errors.empty());
  }
}

// A word table that is not there is no fault: nothing is told.
TEST(EndlessData, NoWordTableIsNoFault) {
  Rig rig;
  InstallWorld(TinyWorld());
  rig.runner.Start();
  EXPECT_TRUE(rig.app.errors.empty());
}

}  // namespace
}  // namespace raketa::test
