// The live voice with its real parts: espeak-ng's Czech voice on the
// worker thread, and the mixer's reserved voice, started, watched and
// halted by this (the main) thread, on SDL's dummy audio device beside a
// mixer full of cues.  Built under ThreadSanitizer too (live_sound_tsan):
// the device's own thread, the worker and this one must not race.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "presentation/live/czech_voice.h"
#include "presentation/live/live_speech.h"
#include "presentation/live/mixer_sound.h"

namespace raketa {
namespace {

using Clock = std::chrono::steady_clock;

// Pumps as the live loop does until `done` holds; false when it never did.
template <typename Done>
bool PumpUntil(LiveSpeech& speech, Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    speech.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

Cue AShortCue() {
  for (int i = 0; i < kCueCount; ++i) {
    if (!CueLooped(static_cast<Cue>(i))) return static_cast<Cue>(i);
  }
  return static_cast<Cue>(0);
}

TEST(LiveVoiceOnTheMixer, SpeechKeepsItsOwnVoiceAmongTheCuesAndStopsAtOnce) {
  {
    CzechVoice probe;
    if (!probe.Ready()) GTEST_SKIP() << probe.Problem();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    const Catalogue catalogue = Catalogue::Load();
    MixerSound sound(catalogue);
    ASSERT_TRUE(sound.HasDevice());
    LiveSpeech speech{""};  // no settings file: nothing is kept

    speech.Say("Kabina je tmavá a tichá, jen pult bliká. Sedíš v pilotním křesle.", Speech::Place::Last, true);
    ASSERT_TRUE(PumpUntil(speech, [] { return Mix_Playing(0) != 0; })) << "the voice never sounded";
    const Mix_Chunk* spoken = Mix_GetChunk(0);
    ASSERT_NE(spoken, nullptr);

    // More cues than the mixer has voices: the oldest cue gives way, the
    // speech never.
    const Cue cue = AShortCue();
    for (int i = 0; i < 80; ++i) {
      sound.Play(cue);
      speech.Pump();
    }
    EXPECT_NE(Mix_Playing(0), 0);
    EXPECT_EQ(Mix_GetChunk(0), spoken);
    sound.Stop(cue);
    EXPECT_NE(Mix_Playing(0), 0);

    // Speech switched off: silent at once, nothing waits.
    speech.Interrupt("");
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_FALSE(speech.Speaking());

    // A short answer is heard to its end, which the mixer tells.
    speech.Say("Okej.", Speech::Place::Last, false);
    EXPECT_TRUE(PumpUntil(speech, [] { return Mix_Playing(0) != 0; }));
    EXPECT_TRUE(PumpUntil(speech, [&] { return !speech.Speaking(); }));
    EXPECT_EQ(Mix_Playing(0), 0);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace raketa
