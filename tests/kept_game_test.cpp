// The game kept for later: when it is written, and what a failure does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/autosave.h"
#include "app/kept_game_offer.h"
#include "app/kept_on_failure.h"
#include "presentation/boxes/file_dialog_model.h"
#include "services/game_seat.h"
#include "support/rig.h"
#include "support/tiny_world.h"
#include "world/game_roles.h"

namespace raketa::test {
namespace {

namespace fs = std::filesystem;

bool Kept() { return fs::is_regular_file(fs::u8path(kKeptGameName)); }

// The room a kept file holds: the record's first byte.
int KeptRoom(const char* name) {
  const std::string bytes = ReadFile(name);
  return bytes.size() == sizeof(TWorld) ? static_cast<unsigned char>(bytes[0]) : -1;
}

// A tiny world in play in `room`, with its files installed.
void PlayIn(Rig& rig, int room) {
  InstallWorld(TinyWorld());
  rig.w = TinyWorld();
  rig.StartPlay(room);
}

// The program started again in the same folders: a new game on the rig's
// services, through to its first frame.
struct NextStart {
  explicit NextStart(Rig& rig) : runner(rig.services) {
    SeatGame(rig.services, runner, false);
    rig.ClearLogs();
    runner.Start();
    runner.Frame();
  }
  FormRunner runner;
  Game& g = runner.game();
};

// Only a game being played or paused is kept, and only once it has a world.
TEST(KeptGame, OnlyARunningGameIsKept) {
  struct Case {
    const char* name;
    void (*set)(Game&);
    bool kept;
  };
  const Case cases[] = {
      {"play", [](Game&) {}, true},
      {"pause", [](Game& g) { g.Paused = true; }, true},
      {"intro", [](Game& g) { g.IntroScreen = true; }, false},
      {"landing", [](Game& g) { g.LandingScreen = true; }, false},
      {"game over", [](Game& g) { g.GameOver = true; }, false},
      {"departure", [](Game& g) { g.DepartureScreen = true; }, false},
      {"no world yet", [](Game& g) { g.World.CurrentRoom = 0; }, false},
      {"after F10 kept it", [](Game& g) { g.KeptOnLeaving = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.StartPlay(2);
    c.set(rig.g);
    EXPECT_EQ(rig.runner.KeepForLater(), "");
    EXPECT_EQ(Kept(), c.kept);
  }
}

// F1 in a game that cannot be kept: the first press says why and the game
// goes on; a second right after starts the new game all the same.
TEST(KeptGame, AGameThatCannotBeKeptStopsTheFirstF1Only) {
  Rig rig;
  rig.StartPlay(2);
  fs::create_directory(fs::u8path(kKeptGameName));  // a folder in its place
  rig.PressKey(vk::F1);
  rig.Frame();
  EXPECT_FALSE(rig.g.LandingScreen);
  ASSERT_EQ(rig.app.errors.size(), 1u);
  EXPECT_NE(rig.app.errors[0].find("the game could not be kept for later; F1 again at once starts a new game"),
            std::string::npos)
      << rig.app.errors[0];
  rig.Frame(10);
  rig.PressKey(vk::F1);
  rig.Frame();
  EXPECT_TRUE(rig.g.LandingScreen);
  EXPECT_EQ(rig.app.errors.size(), 1u);
}

// The leave to go on without keeping lasts only a moment: an F1 long after
// a refused one is refused and told again.
TEST(KeptGame, AnF1LongAfterARefusedOneIsToldAgain) {
  Rig rig;
  InstallWorld(TinyWorld());
  rig.w = TinyWorld();
  rig.StartPlay(2);
  fs::create_directory(fs::u8path(kKeptGameName));
  rig.PressKey(vk::F1);
  rig.Frame();
  ASSERT_EQ(rig.app.errors.size(), 1u);
  rig.Frame(static_cast<int>(game_clock::FramesIn(120)));
  ASSERT_EQ(CurrentStep(rig.g), GameStep::Play);
  rig.PressKey(vk::F1);
  rig.Frame();
  EXPECT_FALSE(rig.g.LandingScreen);
  ASSERT_EQ(rig.app.errors.size(), 2u);
  EXPECT_EQ(rig.app.errors[1], rig.app.errors[0]);
}

// Leaving by the window or a signal after a failed write tells the backend,
// which has no box to show it in.
TEST(KeptGame, LeavingReportsAFailedWrite) {
  Rig rig;
  rig.StartPlay(2);
  fs::create_directory(fs::u8path(kKeptGameName));
  const std::string told = rig.runner.KeepForLater();
  EXPECT_NE(told.find("the game could not be kept for later"), std::string::npos) << told;
  EXPECT_TRUE(rig.app.errors.empty());
}

// F10 in a game that cannot be kept says so in the box, and the game ends.
TEST(KeptGame, F10TellsAFailedKeepAndEnds) {
  Rig rig;
  rig.StartPlay(2);
  fs::create_directory(fs::u8path(kKeptGameName));
  rig.PressKey(vk::F10);
  rig.Frame();
  ASSERT_EQ(rig.app.errors.size(), 1u);
  EXPECT_NE(rig.app.errors[0].find("the game could not be kept for later."), std::string::npos) << rig.app.errors[0];
  EXPECT_TRUE(rig.app.Closing());
}

// F1 keeps the running game; the new game's leave keeps that one and moves
// F1's aside under a name of its own, which F2's dialog lists and loads.
TEST(KeptGame, F1sKeptGameOutlivesTheNextLeave) {
  Rig rig;
  PlayIn(rig, 2);
  rig.PressKey(vk::F1);
  rig.Frame(101);  // F1, then the landing through to the new game
  ASSERT_EQ(CurrentStep(rig.g), GameStep::Play);
  ASSERT_EQ(rig.w.CurrentRoom, 1);
  EXPECT_EQ(KeptRoom(kKeptGameName), 2);
  EXPECT_EQ(rig.runner.KeepForLater(), "");  // the window closed
  EXPECT_EQ(KeptRoom(kKeptGameName), 1);
  EXPECT_EQ(KeptRoom(kPreviousKeptGameName), 2);

  const FileDialogModel dialog(FileDialogModel::Kind::Load);
  bool listed = false;
  for (const DialogEntry& e : dialog.Entries()) listed = listed || e.name == kPreviousKeptGameName;
  EXPECT_TRUE(listed);
  rig.dialogs.answers.push_back(kPreviousKeptGameName);
  rig.PressKey(vk::F2);
  rig.Frame();
  EXPECT_EQ(rig.w.CurrentRoom, 2);
  EXPECT_TRUE(rig.app.errors.empty());
}

// The same game kept twice replaces its own kept game; nothing is moved
// aside, and the previous game of another stays as it was.
TEST(KeptGame, TheSameGameKeptAgainReplacesItsOwn) {
  Rig rig;
  PlayIn(rig, 2);
  WriteFile(kPreviousKeptGameName, "another game's");
  EXPECT_EQ(rig.runner.KeepForLater(), "");
  rig.w.CurrentRoom = 7;
  EXPECT_EQ(rig.runner.KeepForLater(), "");
  EXPECT_EQ(KeptRoom(kKeptGameName), 7);
  EXPECT_EQ(ReadFile(kPreviousKeptGameName), "another game's");
}

// A death, then the window closed on the last screen: the next start offers
// the world from before the death, says so, and Enter goes on from there.
TEST(KeptGame, ADeathThenLeavingOffersTheRewindOnTheNextStart) {
  struct Way {
    const char* name;
    void (*leave)(Rig&);
  };
  const Way ways[] = {
      {"window", [](Rig& rig) { EXPECT_EQ(rig.runner.KeepForLater(), ""); }},
      {"F10",
       [](Rig& rig) {
         rig.PressKey(vk::F10);
         rig.Frame();
         EXPECT_TRUE(rig.app.Closing());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Rig rig;
    PlayIn(rig, 2);
    rig.Frame(static_cast<int>(game_clock::FramesIn(45)));
    rig.Command("sever");  // a step the world before the death does not hold
    const int roomBefore = 2;
    rig.w.Health = 0;
    rig.Frame(2);
    ASSERT_EQ(CurrentStep(rig.g), GameStep::GameOver);
    way.leave(rig);
    EXPECT_FALSE(Kept());
    ASSERT_EQ(KeptRoom(kRewindGameName), roomBefore);

    NextStart next(rig);
    EXPECT_TRUE(next.g.KeptGameWaiting);
    EXPECT_TRUE(next.g.RewindWaiting);
    const std::vector<std::string> drawn = rig.DrawnTexts();
    const std::string offer = "Hra skončila smrtí. Enter ji vrátí před smrt (mistnost 2, uložena před chvílí), Esc začne novou.";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), offer), drawn.end());
    rig.PressKey(vk::Enter);
    next.runner.Frame();
    EXPECT_EQ(CurrentStep(next.g), GameStep::Play);
    EXPECT_EQ(next.g.World.CurrentRoom, roomBefore);
    EXPECT_GT(next.g.World.Health, 0);
  }
}

// A game that ended at the rocket's fall or was won keeps no world from
// before it on leaving the last screen when no copy was taken.
TEST(KeptGame, AGameOverWithoutCopiesKeepsNothing) {
  Rig rig;
  PlayIn(rig, 2);
  rig.g.GameOver = true;
  EXPECT_EQ(rig.runner.KeepForLater(), "");
  EXPECT_FALSE(fs::exists(fs::u8path(kRewindGameName)));
  EXPECT_FALSE(Kept());
}

// A won game's kept game is never offered again; another game's stays.
TEST(KeptGame, AWonGamesKeptGameIsNotOfferedAgain) {
  for (bool ownKept : {true, false}) {
    SCOPED_TRACE(ownKept ? "kept by this game" : "kept by another game");
    Rig rig;
    PlayIn(rig, 2);
    if (ownKept) {
      EXPECT_EQ(rig.runner.KeepForLater(), "");
    } else {
      WriteFile(kKeptGameName, ReadFile("room7.sav"));
    }
    rig.g.TripPhase = Phase::Return;
    rig.w.CurrentRoom = kStartRoom;
    rig.Frame();
    ASSERT_TRUE(rig.g.DepartureScreen);
    EXPECT_EQ(Kept(), !ownKept);
    NextStart next(rig);
    EXPECT_EQ(next.g.KeptGameWaiting, !ownKept);
  }
}

// The offer names the room the game was kept in and how long ago.
TEST(KeptGame, TheOfferSaysWhereAndWhenTheGameWasKept) {
  Rig rig;
  PlayIn(rig, 7);
  EXPECT_EQ(rig.runner.KeepForLater(), "");
  fs::last_write_time(fs::u8path(kKeptGameName), fs::file_time_type::clock::now() - std::chrono::minutes(5));
  NextStart next(rig);
  const std::vector<std::string> drawn = rig.DrawnTexts();
  const std::string offer = "Uložená hra čeká (mistnost 7, uložena před 5 minutami). Enter pokračuje, Esc začne novou.";
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), offer), drawn.end());
}

TEST(KeptGame, HowLongAgoReadsAsCzech) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "před chvílí"},          {59, "před chvílí"},         {60, "před 1 minutou"},
      {150, "před 2 minutami"},    {3599, "před 59 minutami"},  {3600, "před 1 hodinou"},
      {5 * 3600, "před 5 hodinami"}, {86400, "před 1 dnem"},   {3 * 86400 + 5, "před 3 dny"},
  };
  for (const auto& [seconds, said] : cases) EXPECT_EQ(Cp1250ToUtf8(KeptAgo(seconds)), said) << seconds;
}

// An error the game did not expect keeps the running game before it ends
// the program, and says so when the keep fails.
TEST(KeptGame, AnUnexpectedErrorKeepsTheGameFirst) {
  struct Failing final : GameRunner {
    std::string keepAnswer;
    int kept = 0;
    void Start() override {}
    void Frame() override { throw std::bad_alloc(); }
    void PanelTick() override { throw std::logic_error("a fault"); }
    void KeyPress(char) override {}
    bool FramesRun() const override { return true; }
    void Finish() override {}
    std::string KeepForLater() override {
      ++kept;
      return keepAnswer;
    }
    bool SpeechOn() const override { return false; }
    void SetSpeechOn(bool) override {}
    const char* StepName() const override { return "play"; }
    int Room() const override { return 1; }
    const std::string& Phase() const override { return phase; }
    std::string WorldBytes() const override { return {}; }
    std::string phase = ".dat";
  };
  for (const char* keepAnswer : {"", "Disk full (pokračování.sav)"}) {
    SCOPED_TRACE(keepAnswer);
    Rig rig;
    Failing* inner = nullptr;
    std::ostringstream log;
    const GameFactory make = KeptOnFailure(
        [&](Services&) {
          auto made = std::make_unique<Failing>();
          made->keepAnswer = keepAnswer;
          inner = made.get();
          return made;
        },
        log);
    std::unique_ptr<GameRunner> game = make(rig.services);
    EXPECT_THROW(game->Frame(), std::bad_alloc);
    EXPECT_EQ(inner->kept, 1);
    EXPECT_THROW(game->PanelTick(), std::logic_error);
    EXPECT_EQ(inner->kept, 2);
    const std::string told = *keepAnswer ? std::string("raketa: the running game could not be kept: ") + keepAnswer + "\n" : "";
    EXPECT_EQ(log.str(), told + told);
  }
}

}  // namespace
}  // namespace raketa::test
