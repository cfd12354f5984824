#include "app/autosave.h"

#include "app/hlavni.h"
#include "app/kept_game_offer.h"
#include "services/screen_layout.h"
#include "world/game_roles.h"

namespace raketa {

namespace {

// An F1 this soon after a refused keep goes ahead without it.
constexpr long kNewGameDespiteKeep = game_clock::FramesIn(10);

std::string SavePath(Game& g, const char* name) { return SaveHostPath(name, g.services.files.Folders().saves); }

bool Lies(Game& g, const char* name) { return g.services.files.IsFile(SavePath(g, name)); }

// The kept game of another game becomes the previous one before it is
// replaced, so that F1's kept game outlives the next leave.
void KeepPrevious(Game& g) {
  if (g.KeptGameIsThisGame || !Lies(g, kKeptGameName)) return;
  GameFiles& files = g.services.files;
  const std::string from = SavePath(g, kKeptGameName);
  const std::string to = SavePath(g, kPreviousKeptGameName);
  TWorld kept;
  files.ReadStart(from, ShownPath(from), &kept, sizeof kept);
  files.WriteWhole(to, ShownPath(to), &kept, sizeof kept);
}

void Remove(Game& g, const char* name) {
  const std::string host = SavePath(g, name);
  if (g.services.files.IsFile(host)) g.services.files.Remove(host, ShownPath(host));
}

// What the player was doing is said with the refusal: the game was not
// kept, and what F1 does now.
IoError NotKept(const IoError& e, const std::string& then) {
  return IoError(e.code(), e.path(),
                 (e.detail().empty() ? "" : e.detail() + "; ") + "the game could not be kept for later" + then);
}

}  // namespace

bool KeepingAllowed(const Game& g) {
  const GameStep step = CurrentStep(g);
  if (step != GameStep::Play && step != GameStep::Pause) return false;
  if (g.KeptOnLeaving) return false;
  // Before the first game there is no world to keep.
  return g.World.CurrentRoom >= 1 && g.World.CurrentRoom <= kRoomCount;
}

void KeepGame(Game& g) {
  if (!KeepingAllowed(g)) return;
  try {
    KeepPrevious(g);
  } catch (const IoError&) {
    // A previous game that cannot be read or copied is no reason to lose
    // the running one.
  }
  WriteWorld(g, kKeptGameName);
  g.KeptGameIsThisGame = true;
  // The world before a death that this game went on from is older now.
  if (g.RewindIsThisGame) {
    Remove(g, kRewindGameName);
    g.RewindIsThisGame = false;
  }
}

// The game-over screen after a death: the world that going back would give
// is kept, for the next start to offer.
void KeepRewind(Game& g) {
  TWorld before;
  if (CurrentStep(g) != GameStep::GameOver || g.KeptOnLeaving || !g.Copies.Peek(before)) return;
  g.services.files.MakeSaveFolder();
  g.WorldFile.Write(g.services.files, kRewindGameName, before, g.services.files.Folders().saves);
  g.RewindIsThisGame = true;
}

bool KeptGameWaits(Game& g) {
  g.RewindWaiting = false;
  const bool kept = Lies(g, kKeptGameName);
  if (!Lies(g, kRewindGameName)) return kept;
  // The newer of the two is offered.
  GameFiles& files = g.services.files;
  g.RewindWaiting = !kept || files.WrittenAt(SavePath(g, kRewindGameName)).value_or(0) >=
                                 files.WrittenAt(SavePath(g, kKeptGameName)).value_or(0);
  return true;
}

void KeepBeforeNewGame(Game& g) {
  try {
    KeepGame(g);
  } catch (const IoError& e) {
    if (g.NewGameDespiteKeep == 0) {
      g.NewGameDespiteKeep = kNewGameDespiteKeep;
      throw NotKept(e, "; F1 again at once starts a new game all the same");
    }
  }
  g.NewGameDespiteKeep = 0;
}

void KeepRefusalFrame(Game& g) {
  if (g.NewGameDespiteKeep > 0) --g.NewGameDespiteKeep;
}

void KeepOnLeaving(Game& g) {
  try {
    KeepGame(g);
    KeepRewind(g);
  } catch (const IoError& e) {
    const IoError told = NotKept(e, "");
    Say(g, told.Report() + ".");
    HandOverSpeech(g);
    g.services.app.ShowError(told.Report() + ".");
  }
  g.KeptOnLeaving = true;
}

std::string KeepWhenLeft(Game& g) {
  try {
    KeepGame(g);
    KeepRewind(g);
  } catch (const IoError& e) {
    return Cp1250ToUtf8(NotKept(e, "").Report());
  }
  return {};
}

void ForgetWonGame(Game& g) {
  try {
    if (g.KeptGameIsThisGame) Remove(g, kKeptGameName);
    if (g.RewindIsThisGame) Remove(g, kRewindGameName);
  } catch (const IoError&) {
    // A kept game that cannot be removed is offered once more; the win
    // stands.
  }
  g.KeptGameIsThisGame = g.RewindIsThisGame = false;
}

void AnotherGame(Game& g) { g.KeptGameIsThisGame = g.RewindIsThisGame = false; }

void OfferKeptGame(Game& g) {
  if (g.ContinueOffered || !g.KeptGameWaiting) return;
  g.ContinueOffered = true;
  const std::string line = KeptGameOffer(g, g.RewindWaiting ? kRewindGameName : kKeptGameName, g.RewindWaiting);
  Display& d = g.services.display;
  Canvas& canvas = d.GetCanvas();
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetFontSize(12);
  canvas.SetFontColour(colour::Yellow);
  canvas.TextOut(screen::kKeptGameOfferX, screen::kKeptGameOfferY, line);
  d.ReleaseCanvas();
  Say(g, line);
}

void ContinueKeptGame(Game& g) {
  CloseRoomText(g);
  g.IntroScreen = false;
  const bool rewind = g.RewindWaiting;
  try {
    ReadWorld(g, rewind ? kRewindGameName : kKeptGameName);
  } catch (const IoError&) {
    EndIntro(g);
    throw;
  }
  // What a new game sets up, then the kept world entered as a load enters
  // it; the kept game's name is no quick-save name.
  g.TripPhase = Phase::Outbound;
  g.SaveFileName.clear();
  g.QuickFileCooldown = 100;
  g.InputCooldown = 0;
  g.SoundOn = true;
  g.Paused = false;
  g.GameOver = false;
  g.HealthRefill = g.NourishmentRefill = g.SuitOxygenRefill = g.CellChargeClamp = false;
  // Keys pressed on the intro were meant for the intro.
  g.services.keys.ForgetPresses();
  EnterLoadedWorld(g, {.narrate = true});
  // The kept game beside the world before a death may be another game's:
  // the next keep moves it aside rather than over it.
  g.KeptGameIsThisGame = !rewind;
  g.RewindIsThisGame = rewind;
}

}  // namespace raketa
