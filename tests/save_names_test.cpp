// Save names: the suffix rule, names in any script, the longest legal
// names, and a temporary file that is nobody else's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "services/host_files.h"
#include "support/rig.h"
#include "support/tiny_world.h"

namespace raketa::test {
namespace {

TEST(SaveNames, TheSuffixIsAddedUnlessTheNameEndsInIt) {
  struct Case {
    const char* name;
    const char* saved;
  };
  const Case cases[] = {
      {"hra", "hra.sav"},
      {"hra č. 1", "hra č. 1.sav"},  // ". 1" is no extension
      {"hra.dat", "hra.dat.sav"},
      {"hra.sav", "hra.sav"},
      {"HRA.SAV", "HRA.SAV"},
      {"hra.SaV", "hra.SaV"},
      {"hra.savx", "hra.savx.sav"},
      {"sav", "sav.sav"},
      {".sav", ".sav"},
      {"", ".sav"},
      {"moje hry\\hra", "moje hry\\hra.sav"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithSaveSuffix(c.name), c.saved) << c.name;
}

TEST(SaveNames, ACharacterDeviceKeepsItsName) {
  HostFiles files({});
  ScratchDir dir;
  WriteFile("hra", "a plain file");
  const std::pair<const char*, bool> cases[] = {
      {"/dev/full", true}, {"/dev/null", true}, {"/dev/fullx", false}, {"/dev", false}, {"hra", false}};
  for (const auto& [name, device] : cases) EXPECT_EQ(files.IsDevice(name), device) << name;
  EXPECT_EQ(SaveDialogName("/dev/full", true), "/dev/full");
  EXPECT_EQ(SaveDialogName("/dev/fullx", false), "/dev/fullx.sav");
  EXPECT_EQ(SaveDialogName("hra", false), "hra.sav");
}

TEST(SaveNames, TheTemporaryFilesAreHiddenShortAndTheTargetsOwn) {
  const std::string longName(255, 'a');
  for (const std::string& target : {std::string("hra.sav"), std::string("dir/sub/hra.sav"), longName, "dir/" + longName}) {
    const std::filesystem::path tmp = SaveTemporaryPrefix(target) + "0123abcd.tmp";
    const std::filesystem::path where = std::filesystem::path(target).parent_path();
    EXPECT_EQ(tmp.parent_path(), where) << target;
    EXPECT_EQ(tmp.filename().string().front(), '.') << target;
    EXPECT_LT(tmp.filename().string().size(), 64u) << target;
    EXPECT_EQ(SaveTemporaryPrefix(target), SaveTemporaryPrefix(target)) << "the same for the same target";
  }
  EXPECT_NE(SaveTemporaryPrefix("hra.sav"), SaveTemporaryPrefix("hra2.sav"));
  EXPECT_NE(SaveTemporaryPrefix("hra.sav"), "hra.sav");
}

class SaveFiles : public testing::Test {
 protected:
  void SetUp() override {
    InstallWorld(TinyWorld());
    rig.w = TinyWorld();
    rig.StartPlay(1);
  }
  Rig rig;
};

TEST_F(SaveFiles, NamesUpToTheSystemsLimitAreSavedAndLoaded) {
  for (std::size_t length : {251u, 252u, 254u, 255u}) {
    const std::string name = std::string(length - 4, 'h') + ".sav";
    rig.w.Health = static_cast<float>(length - 200);
    WriteWorld(rig.g, name);
    ASSERT_TRUE(std::filesystem::exists(name)) << length;
    rig.w.Health = 1;
    ReadWorld(rig.g, name);
    CloseWorldFile(rig.g);
    EXPECT_EQ(rig.w.Health, static_cast<float>(length - 200)) << length;
  }
}

// A leftover of a game killed while saving is removed by the next save of
// the same target; one of a game still running may be its save of the same
// name, still being written, unless it is a minute old.  Another target's
// is not this save's.
TEST_F(SaveFiles, ASaveRemovesItsOwnLeftoversAndNothingElse) {
  namespace fs = std::filesystem;
  const std::string prefix = SaveTemporaryPrefix("hra.sav");
  const pid_t gone = ::fork();
  if (gone == 0) _exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string running = std::to_string(::getppid());
  const std::string ended = prefix + std::to_string(gone) + "-00000001.tmp";
  const std::string young = prefix + running + "-00000002.tmp";
  const std::string old = prefix + running + "-00000003.tmp";
  const std::string other = SaveTemporaryPrefix("jina.sav") + std::to_string(gone) + "-00000004.tmp";
  WriteFile("hra.sav.tmp", "the player's own file");
  for (const std::string& name : {ended, young, old, other}) WriteFile(name, "left by a game killed while saving");
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  WriteWorld(rig.g, "hra.sav");
  EXPECT_EQ(ReadFile("hra.sav.tmp"), "the player's own file");
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_TRUE(fs::exists(young));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(ReadFile("hra.sav").size(), sizeof(TWorld));
}

// A symbolic link planted among the temporary names is neither followed nor
// written through; the save still lands whole.
TEST_F(SaveFiles, ALinkAmongTheTemporaryNamesIsNotFollowed) {
  WriteFile("victim", "untouched");
  for (const char* tag : {"00000000", "ffffffff"}) {
    std::filesystem::create_symlink("victim", SaveTemporaryPrefix("hra.sav") + tag + ".tmp");
  }
  WriteWorld(rig.g, "hra.sav");
  EXPECT_EQ(ReadFile("victim"), "untouched");
  EXPECT_EQ(ReadFile("hra.sav").size(), sizeof(TWorld));
}

}  // namespace
}  // namespace raketa::test
