// Saves that meet: two games writing one name at once, on a file system with
// or without unnamed temporary files, and the file's permissions kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "services/host_files.h"
#include "services/save_names.h"
#include "support/rig.h"
#include "support/tiny_world.h"

namespace raketa::test {
namespace {

namespace fs = std::filesystem;

std::string Record(char fill) { return std::string(sizeof(TWorld), fill); }

// What a reader may find: nothing yet, or one writer's whole record.
bool Whole(const std::string& bytes) {
  return bytes.empty() || bytes == Record('A') || bytes == Record('B');
}

int TemporaryFiles() {
  int n = 0;
  for (const auto& e : fs::directory_iterator(".")) n += e.path().extension() == ".tmp" ? 1 : 0;
  return n;
}

// Each game has its own files; a reader in a third looks on throughout.
TEST(ConcurrentSaves, TwoGamesSavingOneNameTearNothing) {
  for (bool unnamed : {false, true}) {
    SCOPED_TRACE(unnamed ? "with unnamed temporary files" : "without unnamed temporary files");
    ScratchDir dir;
    constexpr int kWrites = 150;
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> refused{0};
    auto writer = [&](char fill) {
      HostFiles files({});
      if (!unnamed) files.WithoutUnnamedTemporaries();
      const std::string record = Record(fill);
      for (int i = 0; i < kWrites; ++i) {
        try {
          files.WriteWhole(kKeptGameName, kKeptGameName, record.data(), record.size());
        } catch (const IoError&) {
          ++refused;
        }
      }
    };
    std::thread reader([&] {
      while (!done) {
        std::error_code ec;
        if (!fs::exists(fs::u8path(kKeptGameName), ec)) continue;
        if (!Whole(ReadFile(kKeptGameName))) ++torn;
      }
    });
    std::thread a(writer, 'A');
    std::thread b(writer, 'B');
    a.join();
    b.join();
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(refused.load(), 0);
    EXPECT_TRUE(Whole(ReadFile(kKeptGameName)));
    EXPECT_EQ(TemporaryFiles(), 0);
  }
}

// F6 replaces the save with a new file, which keeps the old one's mode.
TEST(ConcurrentSaves, ASaveKeepsItsFilesPermissions) {
  for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Rig rig;
    InstallWorld(TinyWorld());
    rig.w = TinyWorld();
    rig.StartPlay(1);
    WriteFile("hra.sav", Record('A'));
    fs::permissions("hra.sav", mode);
    rig.g.SaveFileName = "hra.sav";
    rig.PressKey(vk::F6);
    rig.Frame();
    EXPECT_TRUE(rig.app.errors.empty());
    EXPECT_EQ(fs::file_size("hra.sav"), sizeof(TWorld));
    EXPECT_EQ(ReadFile("hra.sav").substr(0, 1), std::string(1, static_cast<char>(rig.w.CurrentRoom)));
    struct stat st {};
    ASSERT_EQ(::stat("hra.sav", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, static_cast<unsigned>(mode));
  }
}

// A new save gets the mode new files get, never the temporary file's own.
TEST(ConcurrentSaves, ANewSaveIsReadableAsNewFilesAre) {
  Rig rig;
  InstallWorld(TinyWorld());
  rig.w = TinyWorld();
  rig.StartPlay(1);
  const mode_t before = ::umask(022);
  WriteWorld(rig.g, "nova.sav");
  ::umask(before);
  struct stat st {};
  ASSERT_EQ(::stat("nova.sav", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace raketa::test
