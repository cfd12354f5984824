// The live voice's thread, with a fake voice and a fake sound output on a
// clock the test drives: the order pieces are heard in, what yields to the
// player and where it is cut, what cuts off everything, and the setting
// kept when the game ends mid-sentence.  The same cases run under
// ThreadSanitizer (live_sound_tsan), beside the real mixer.
#include "presentation/live/live_speech.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace raketa {
namespace {

constexpr int kRate = 1000;         // samples a second
constexpr int kSamplesPerChar = 8;  // 8 ms a character

// What the fakes saw, shared with the test.
struct Log {
  std::mutex lock;  // the voice writes on the worker thread
  std::vector<std::string> made;  // pieces synthesised, in order
  std::vector<bool> kept;
  struct Played {
    std::string text;
    bool halted = false;
    long startedMs = 0;
    long heardMs = 0;
    long lengthMs = 0;
  };
  std::vector<Played> played;  // the main thread's alone
};

// Where the fake voice starts each word after the first: after its blank.
std::vector<long> WordStarts(const std::string& text) {
  std::vector<long> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') starts.push_back(static_cast<long>((i + 1) * kSamplesPerChar * 1000 / kRate));
  }
  return starts;
}

class FakeVoice : public SpeechVoice {
 public:
  FakeVoice(Log& log, bool ready) : log_(log), ready_(ready) {}
  bool Ready() const override { return ready_; }
  std::string Problem() const override { return "no voice in the test"; }
  int SampleRate() const override { return kRate; }
  SpokenSound Synthesise(const std::string& utf8, const std::function<bool()>&) override {
    SpokenSound s;
    std::lock_guard<std::mutex> lock(log_.lock);
    // The samples carry the piece's number, for the output to name it.
    s.samples.assign(utf8.size() * kSamplesPerChar, static_cast<std::int16_t>(log_.made.size()));
    s.wordStartsMs = WordStarts(utf8);
    log_.made.push_back(utf8);
    return s;
  }

 private:
  Log& log_;
  bool ready_;
};

class FakeOutput : public SpeechOutput {
 public:
  FakeOutput(Log& log, const long& now, bool open) : log_(log), now_(now), open_(open) {}
  bool Open() const override { return open_; }
  void Play(const std::vector<std::int16_t>& samples, int rate) override {
    EXPECT_FALSE(playing_) << "a piece started over another";
    Log::Played p;
    {
      std::lock_guard<std::mutex> lock(log_.lock);
      p.text = log_.made.at(static_cast<std::size_t>(samples.at(0)));
    }
    p.startedMs = now_;
    p.lengthMs = static_cast<long>(samples.size()) * 1000 / rate;
    log_.played.push_back(p);
    playing_ = true;
  }
  bool Playing() override {
    if (playing_ && now_ >= log_.played.back().startedMs + log_.played.back().lengthMs) Finished(false);
    return playing_;
  }
  void Halt() override {
    if (playing_) Finished(true);
  }

 private:
  void Finished(bool halted) {
    playing_ = false;
    Log::Played& p = log_.played.back();
    p.halted = halted;
    p.heardMs = now_ - p.startedMs;
  }
  Log& log_;
  const long& now_;
  bool open_;
  bool playing_ = false;
};

class LiveSpeechThread : public ::testing::Test {
 protected:
  std::unique_ptr<LiveSpeech> Make(bool voiceReady = true, bool outputOpen = true) {
    return std::make_unique<LiveSpeech>(
        [this, voiceReady] { return std::make_unique<FakeVoice>(log, voiceReady); },
        std::make_unique<FakeOutput>(log, now, outputOpen),
        [this](bool on) {
          std::lock_guard<std::mutex> lock(log.lock);
          log.kept.push_back(on);
          return true;
        },
        [this] { return now; });
  }
  // Pumps until the worker has made what is to be heard next; the driven
  // clock stands still meanwhile (the wall-clock limit only ends a hang).
  static void Settle(LiveSpeech& s) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (s.Pump()) {
      ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the voice's thread never made the piece";
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // One millisecond of the game's time at a time, pumped as the live loop does.
  void Run(LiveSpeech& s, long ms) {
    for (long i = 0; i < ms; ++i) {
      Settle(s);
      ++now;
    }
    Settle(s);
  }
  void RunUntilSilent(LiveSpeech& s) {
    for (long i = 0; i < 100000 && s.Speaking(); ++i) Run(s, 1);
    EXPECT_FALSE(s.Speaking());
  }
  // Until the `n`th piece starts: the clock then stands at its start.
  void RunUntilPlayed(LiveSpeech& s, std::size_t n) {
    for (long i = 0; i < 100000; ++i) {
      Settle(s);
      if (log.played.size() >= n) return;
      ++now;
    }
    FAIL() << "piece " << n << " never started";
  }
  std::vector<std::string> PlayedTexts() const {
    std::vector<std::string> out;
    for (const Log::Played& p : log.played) out.push_back(p.text + (p.halted ? " (cut)" : ""));
    return out;
  }
  Log log;
  long now = 1000;
};

TEST(LiveSpeech, TextsAreSaidSentenceBySentence) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"KABINA. Sedíš v křesle!", {"KABINA.", "Sedíš v křesle!"}},
      {"Kde? Tady. ", {"Kde?", "Tady."}},
      {"okej, vzal jsem.", {"okej, vzal jsem."}},
      {"zdraví 72 procent, palivo 3 procenta.", {"zdraví 72 procent, palivo 3 procenta."}},
      {"bez tečky", {"bez tečky"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Sentences(c.text), c.pieces) << c.text;
}

TEST_F(LiveSpeechThread, PiecesAreSaidWholeOneAfterAnotherInTheOrderAsked) {
  auto speech = Make();
  EXPECT_FALSE(speech->Speaking());
  speech->Say("Jedna. Dva.", Speech::Place::Last, false);
  speech->Say("Tri.", Speech::Place::Last, true);
  EXPECT_TRUE(speech->Speaking());
  RunUntilSilent(*speech);
  ASSERT_EQ(PlayedTexts(), (std::vector<std::string>{"Jedna.", "Dva.", "Tri."}));
  // Each heard to its end, and the next made while it played: no gap.
  for (std::size_t i = 0; i < log.played.size(); ++i) {
    EXPECT_EQ(log.played[i].heardMs, log.played[i].lengthMs) << i;
    if (i > 0) {
      EXPECT_EQ(log.played[i].startedMs, log.played[i - 1].startedMs + log.played[i - 1].lengthMs) << i;
    }
  }
}

TEST_F(LiveSpeechThread, AKeyEndsTheRoomTextAtItsWordAndTheAnswerComesNext) {
  auto speech = Make();
  const std::string room = "kabina je tma a ticho jen pult blika do tmy a ty sedis v kresle dlouho";
  speech->Say(room, Speech::Place::Last, true);
  speech->Say("Na zemi nic.", Speech::Place::Last, true);  // yields: dropped
  speech->Say("Hint.", Speech::Place::Last, false);        // kept
  RunUntilPlayed(*speech, 1);
  Run(*speech, 30);
  speech->Yield();
  speech->Say("Odpoved.", Speech::Place::First, false);
  RunUntilSilent(*speech);
  EXPECT_EQ(PlayedTexts(), (std::vector<std::string>{room + " (cut)", "Odpoved.", "Hint."}));
  // Cut where the word being said at 30 ms ended, and the answer at once.
  long wordEnd = 0;
  for (long start : WordStarts(room)) {
    if (start > 30) {
      wordEnd = start;
      break;
    }
  }
  EXPECT_EQ(log.played[0].heardMs, wordEnd);
  EXPECT_EQ(log.played[1].startedMs, log.played[0].startedMs + wordEnd);
}

TEST_F(LiveSpeechThread, AnAnswerOrAWarningIsNeverCutByAKey) {
  auto speech = Make();
  speech->Say("Odpoved je dlouha a cela.", Speech::Place::Last, false);
  RunUntilPlayed(*speech, 1);
  Run(*speech, 20);
  speech->Yield();
  speech->Say("Pozor!", Speech::Place::First, false);
  RunUntilSilent(*speech);
  EXPECT_EQ(PlayedTexts(), (std::vector<std::string>{"Odpoved je dlouha a cela.", "Pozor!"}));
}

TEST_F(LiveSpeechThread, AWarningEndsTheRoomTextAtItsWordWithoutAKey) {
  auto speech = Make();
  speech->Say("kabina je tma a ticho", Speech::Place::Last, true);
  RunUntilPlayed(*speech, 1);
  Run(*speech, 10);
  speech->Say("Pozor!", Speech::Place::First, false);
  RunUntilSilent(*speech);
  EXPECT_EQ(PlayedTexts(), (std::vector<std::string>{"kabina je tma a ticho (cut)", "Pozor!"}));
  EXPECT_EQ(log.played[0].heardMs, WordStarts("kabina je tma a ticho")[0]);
}

TEST_F(LiveSpeechThread, AWarningGoesBeforeWhatWaitsButAfterTheLineBeingSaid) {
  auto speech = Make();
  speech->Say("Odpoved je dlouha a cela.", Speech::Place::Last, false);
  speech->Say("Novinka.", Speech::Place::Last, false);
  RunUntilPlayed(*speech, 1);
  speech->Say("Pozor!", Speech::Place::First, false);
  speech->Say("Alarm!", Speech::Place::First, false);
  RunUntilSilent(*speech);
  EXPECT_EQ(PlayedTexts(),
            (std::vector<std::string>{"Odpoved je dlouha a cela.", "Pozor!", "Alarm!", "Novinka."}));
}

TEST_F(LiveSpeechThread, InterruptCutsOffEverythingAtOnce) {
  auto speech = Make();
  speech->Say("Odpoved je dlouha a cela.", Speech::Place::Last, false);
  speech->Say("Novinka.", Speech::Place::Last, false);
  RunUntilPlayed(*speech, 1);
  Run(*speech, 5);
  speech->Interrupt("Konec.");
  RunUntilSilent(*speech);
  EXPECT_EQ(PlayedTexts(), (std::vector<std::string>{"Odpoved je dlouha a cela. (cut)", "Konec."}));
  EXPECT_EQ(log.played[0].heardMs, 5);
}

TEST_F(LiveSpeechThread, WithoutAVoiceOrASoundOutputNothingWaits) {
  const struct {
    bool voiceReady;
    bool outputOpen;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    log.played.clear();
    auto speech = Make(c.voiceReady, c.outputOpen);
    speech->Say("Jedna. Dva.", Speech::Place::Last, false);
    RunUntilSilent(*speech);
    EXPECT_TRUE(log.played.empty()) << c.voiceReady << c.outputOpen;
  }
}

TEST_F(LiveSpeechThread, ASettingSwitchedWhileASentencePlaysIsKeptWhenTheGameEnds) {
  auto speech = Make();
  speech->Say("Dlouha veta, ktera jeste zni, kdyz hra konci a okno se zavira.", Speech::Place::Last, false);
  RunUntilPlayed(*speech, 1);
  speech->Switched(false);
  speech.reset();  // F10 while the sentence plays
  std::lock_guard<std::mutex> lock(log.lock);
  EXPECT_EQ(log.kept, (std::vector<bool>{false}));
  EXPECT_TRUE(log.played[0].halted);
}

}  // namespace
}  // namespace raketa
