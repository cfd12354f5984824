// The frame procedure: which step runs, when Enter is accepted, the
// key-press rules of the command line and the key poll's latch.
#include <gtest/gtest.h>

#include "support/rig.h"
#include "support/tiny_world.h"

namespace raketa::test {
namespace {

// The first set flag in the order intro, departure, landing, pause, game over decides the step.
// Play runs only when all five are clear.
TEST(FrameLoop, StatePrecedence) {
  struct Case {
    bool intro, departure, landing, paused, gameOver;
    GameStep step;
  };
  // Each row clears one more flag from the top. For example, the third row clears intro and
  // departure, so landing wins even though pause and game over are still set.
  const Case cases[] = {
      {true, true, true, true, true, GameStep::Intro},
      {false, true, true, true, true, GameStep::Departure},
      {false, false, true, true, true, GameStep::Landing},
      {false, false, false, true, true, GameStep::Pause},
      {false, false, false, false, true, GameStep::GameOver},
      {false, false, false, false, false, GameStep::Play},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh rig, so no flag from the previous row carries over.
    Rig rig;
    rig.g.IntroScreen = c.intro;
    rig.g.DepartureScreen = c.departure;
    rig.g.LandingScreen = c.landing;
    rig.g.Paused = c.paused;
    rig.g.GameOver = c.gameOver;
    EXPECT_EQ(CurrentStep(rig.g), c.step);
  }
}

TEST(FrameLoop, AFrameThatCannotDrawDoesNothing) {
  Rig rig;
  rig.StartPlay(7);
  rig.display.canDraw = false;
  float health = rig.w.Health;
  // Enter is pressed before the skipped frame. Its latch should then survive for a later poll.
  rig.keys.Press(vk::Enter);
  rig.runner.Frame();
  EXPECT_EQ(rig.w.Health, health);
  EXPECT_TRUE(rig.keys.KeyDown(vk::Enter));  // not polled by the skipped frame
  EXPECT_EQ(rig.display.presents, 0);
}

TEST(FrameLoop, EnterHeldDispatchesEveryFiveFrames) {
  Rig rig;
  rig.StartPlay(2);
  rig.Type("xyz");
  // Enter is never released, so only the input cooldown spaces the dispatches out.
  rig.keys.Press(vk::Enter);  // held down
  int answers = 0;
  // With a cooldown of five frames, 20 frames give 20 / 5 = 4 dispatches.
  for (int i = 0; i < 20; ++i) {
    rig.ClearLogs();
    rig.Frame();
    // The line "xyz" is not understood, so each dispatch plays the chyba cue, and counting those
    // cues counts the dispatches.
    for (Cue c : rig.Played()) answers += c == Cue::chyba;
  }
  EXPECT_EQ(answers, 4);
}

// Enter while the room text is typed finishes the text at once and the
// line is carried out in that frame.
TEST(FrameLoop, EnterDuringNarrationFinishesItAndIsCarriedOut) {
  Rig rig;
  rig.StartPlay(2);
  WriteFile("texty/m2.dat", "abc");
  OpenRoomText(rig.g, "texty\\m2.dat");
  rig.w.Room(2).FirstVisit = 1;
  // FirstVisit together with NarrationPending puts the frame in the middle of typing room 2's
  // text.
  rig.g.NarrationPending = true;
  rig.Type("xyz");
  rig.PressEnter();
  // PressEnter alone leaves the typed line in place. The command is carried out only when the next
  // frame runs.
  EXPECT_EQ(rig.LineUtf8(), "xyz");
  rig.Frame();
  EXPECT_FALSE(rig.g.NarrationPending);
  EXPECT_EQ(rig.LineUtf8(), "nechápu co mám dělat ...");
  EXPECT_EQ(rig.edit.FontColour(), colour::Red);
}

TEST(FrameLoop, DispatchWithCommandAlreadyHandledRunsNoHandler) {
  Rig rig;
  rig.StartPlay(2);
  rig.g.CommandHandled = true;  // as left by a load on the game-over screen
  // CommandHandled is already true, so no handler answers and the typed text stays. The flag is
  // still reset, and the cooldown of 5 and clearing on the next key still apply.
  rig.Command("xyz");
  EXPECT_EQ(rig.LineUtf8(), "xyz");
  EXPECT_FALSE(rig.g.CommandHandled);
  EXPECT_TRUE(rig.g.ClearInputOnKey);
  EXPECT_EQ(rig.g.InputCooldown, 5);
}

TEST(FrameLoop, KeyPressClearsTheAnswerAndClicks) {
  Rig rig;
  rig.StartPlay(2);
  rig.Command("xyz");
  rig.ClearLogs();
  // The first key after an answer clears that answer. The capital A is lowered to a, and the font
  // goes back to aqua.
  rig.Type("A");
  EXPECT_EQ(rig.LineUtf8(), "a");
  EXPECT_EQ(rig.edit.FontColour(), colour::Aqua);
  EXPECT_EQ(rig.Played(), std::vector<Cue>{Cue::klik});
  // The click is played only while sound is on.
  rig.g.SoundOn = false;
  rig.ClearLogs();
  rig.Type("b");
  EXPECT_TRUE(rig.Played().empty());
}

TEST(CommandLine, LowerCasesCzechAndHoldsFiftyCharacters) {
  CommandLine line;
  int raised = 0;
  line.OnKeyPress = [&](char) { ++raised; };
  // The text goes through code page 1250, where the line lowers Czech capitals byte by byte. That
  // is 12 keys.
  for (char c : Utf8ToCp1250("ČEŠTINA Žluť")) line.TypeChar(static_cast<unsigned char>(c));
  EXPECT_EQ(Cp1250ToUtf8(line.GetText()), "čeština žluť");
  // 60 more keys on top of 12 run into the 50-character limit, and the extra characters are
  // dropped.
  for (int i = 0; i < 60; ++i) line.TypeChar('x');
  EXPECT_EQ(line.GetText().size(), CommandLine::kMaxLength);
  EXPECT_EQ(raised, 12 + 60);  // raised for every key, also past the limit
  // Delete at the start removes one character, leaving 49. Backspace there removes nothing.
  // Backspace at the end then removes one more, leaving 48.
  line.CaretHome();
  line.Delete();
  line.Backspace();  // at the start: nothing to remove
  EXPECT_EQ(line.GetText().size(), CommandLine::kMaxLength - 1);
  line.CaretEnd();
  line.Backspace();
  EXPECT_EQ(line.GetText().size(), CommandLine::kMaxLength - 2);
}

// A press and release between two polls is latched, so the next poll reports it once and the latch
// is then clear.
TEST(KeyPoll, AShortPressIsReportedOnceAtTheNextPoll) {
  KeyPoll keys;
  keys.Press(vk::F6);
  keys.Release(vk::F6);
  EXPECT_TRUE(keys.KeyDown(vk::F6));
  EXPECT_FALSE(keys.KeyDown(vk::F6));
  // A held key is reported at every poll until it is released.
  keys.Press(vk::F7);  // held
  EXPECT_TRUE(keys.KeyDown(vk::F7));
  EXPECT_TRUE(keys.KeyDown(vk::F7));
  keys.Release(vk::F7);
  EXPECT_FALSE(keys.KeyDown(vk::F7));
}

TEST(FrameLoop, ReturnPhaseAcceptsOnlyMovement) {
  Rig rig;
  rig.StartPlay(2);
  // In the return phase a non-movement command gets a red hurry message and does nothing, so room
  // 2 stays unsearched.
  rig.g.TripPhase = Phase::Return;
  rig.Command("prohledej místnost");
  EXPECT_EQ(rig.LineUtf8(), "sakra spěchej do kabiny...");
  EXPECT_EQ(rig.edit.FontColour(), colour::Red);
  EXPECT_EQ(rig.w.Room(2).Searched, 0);
}

TEST(FrameLoop, PhaseSwitchWaitsOutsideRoom33) {
  Rig rig;
  rig.StartPlay(33);
  // Every condition is met, yet the phase does not switch while the player is in room 33. Moving
  // to room 32 switches it on the next frame.
  rig.w.Fuel = 100;
  rig.w.CellCharge = 100;
  rig.w.SuitWorn = 1;
  rig.w.GaugeReplaced = 1;
  rig.w.CablesRepaired = 1;
  rig.Frame(3);
  EXPECT_EQ(rig.g.TripPhase, Phase::Outbound);
  rig.w.CurrentRoom = 32;
  rig.Frame();
  EXPECT_EQ(rig.g.TripPhase, Phase::Return);
}

TEST(FrameLoop, ReachingRoom1OnTheWayBackDeparts) {
  Rig rig;
  // Reaching room 1 in the return phase opens the departure screen. That frame plays the logo cue
  // and presents nothing.
  rig.StartPlay(1);
  rig.g.TripPhase = Phase::Return;
  rig.ClearLogs();
  rig.Frame();
  EXPECT_TRUE(rig.g.DepartureScreen);
  EXPECT_EQ(rig.display.presents, 0);  // the frame ends without presenting
  EXPECT_EQ(rig.Played(), std::vector<Cue>{Cue::logo});
  rig.ClearLogs();
  // The following frame draws the departure picture first.
  rig.runner.Frame();
  ASSERT_FALSE(rig.display.ops.empty());
  EXPECT_EQ(rig.display.ops[0].kind, DrawOp::Picture);
  EXPECT_EQ(rig.display.ops[0].picture, Picture::odlet);
  // On the departure screen F10 and Enter leave the program open, and Esc closes it.
  rig.PressKey(vk::F10);
  rig.PressKey(vk::Enter);
  rig.Frame();
  EXPECT_FALSE(rig.app.Closing());
  rig.PressKey(vk::Esc);
  rig.Frame();
  EXPECT_TRUE(rig.app.Closing());
}

TEST(FrameLoop, F10LetsTheRestOfThePlayStepRun) {
  Rig rig;
  rig.StartPlay(7);
  float health = rig.w.Health;
  // F10 marks the program as closing, but the rest of the play step still runs, so health drains
  // in this frame.
  rig.PressKey(vk::F10);
  rig.Frame();
  EXPECT_TRUE(rig.app.Closing());
  EXPECT_LT(rig.w.Health, health);
}

TEST(FrameLoop, AFailedFileOperationIsReportedAndTheNextFrameRuns) {
  Rig rig;
  rig.StartPlay(2);
  // The F7 operation on a missing path is reported once, naming the file, and play stays in room
  // 2.
  rig.g.SaveFileName = "nowhere/x.sav";
  rig.PressKey(vk::F7);
  rig.Frame();
  ASSERT_EQ(rig.app.errors.size(), 1u);
  EXPECT_EQ(rig.app.errors[0], "File not found (nowhere/x.sav).");
  // After 60 frames the cooldown is over, and without a new press there is no second report.
  rig.Frame(60);  // cooldown over, no new report without a new press
  EXPECT_EQ(rig.app.errors.size(), 1u);
  EXPECT_EQ(rig.w.CurrentRoom, 2);
}

}  // namespace
}  // namespace raketa::test
