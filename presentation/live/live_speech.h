// Speech in the live game.  A worker thread turns each sentence into sound
// with the Czech voice, one sentence ahead of what is heard; the main
// thread, and only it, hands the sound to the output (the mixer's voice of
// its own, beside the cues and regardless of F5: a player may want speech
// without them), watches it play and stops it.  The frame only queues text
// and never waits for the voice; the live loop calls Pump between frames.
//
// The voice, the sound output and the clock are given as parts, so that a
// test runs the thread with fakes on a clock it drives; LiveSpeech(settings)
// takes the game's own: espeak-ng, the mixer's reserved voice, steady time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/speech.h"

namespace raketa {

// A text in the pieces the voice says one after another: sentences end at
// ".", "!" or "?" before a blank.  Shorter pieces start sounding sooner.
std::vector<std::string> Sentences(const std::string& utf8);

// One piece as sound: mono signed 16-bit samples at the voice's rate, and
// where each word after the first starts, in milliseconds.
struct SpokenSound {
  std::vector<std::int16_t> samples;
  std::vector<long> wordStartsMs;
};

// Used on the worker thread only.
class SpeechVoice {
 public:
  virtual ~SpeechVoice() = default;
  virtual bool Ready() const = 0;
  virtual std::string Problem() const = 0;
  virtual int SampleRate() const = 0;
  // `goOn` is asked between pieces of sound: false cuts the text short.
  virtual SpokenSound Synthesise(const std::string& utf8, const std::function<bool()>& goOn) = 0;
};

// Where the sound goes.  Used on the main thread only (Open also by the
// worker: it says whether there is any point in making sound).
class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  virtual bool Open() const = 0;
  virtual void Play(const std::vector<std::int16_t>& samples, int rate) = 0;
  virtual bool Playing() = 0;
  virtual void Halt() = 0;
};

class LiveSpeech : public Speech {
 public:
  using VoiceMaker = std::function<std::unique_ptr<SpeechVoice>()>;
  // Writes the player's choice of speech; false when it could not.
  using KeepSetting = std::function<bool(bool on)>;
  // Milliseconds on a clock that never goes back; read on the main thread.
  using Clock = std::function<long()>;

  // The game's voice and the mixer (MixerSound made first); without audio
  // speech is silent.  The library is loaded when the first text arrives.
  // The player's choice is kept in the file `settings` (see SettingsFile).
  explicit LiveSpeech(const std::string& settings);
  LiveSpeech(VoiceMaker voice, std::unique_ptr<SpeechOutput> output, KeepSetting keep, Clock clock = SteadyMs);
  ~LiveSpeech() override;
  LiveSpeech(const LiveSpeech&) = delete;
  LiveSpeech& operator=(const LiveSpeech&) = delete;

  // All of these on the main thread.
  void Say(const std::string& utf8, Place place, bool yields) override;
  void Yield() override;
  void Interrupt(const std::string& utf8) override;
  bool Speaking() override;
  void Switched(bool on) override;

  // Starts the next piece once the one heard has ended, and stops one that
  // must end (at its word, after a key).  Called often (the live loop does
  // on every pass, at least every 10 ms).  True while the piece to be heard
  // next is still being made: there is nothing to play yet.
  bool Pump();

  static long SteadyMs();

 private:
  struct Piece {
    unsigned long id = 0;
    std::string text;
    bool first = false;
    bool yields = false;
    bool made = false;  // the worker has made its sound (maybe none)
    int rate = 0;
    SpokenSound sound;
  };
  void Work();
  // The sound of a piece, or none when there is no voice.  Worker only.
  SpokenSound Make(const std::string& text, int& rate, unsigned long id);
  // Under the lock: whether the piece `id` still waits to be said.
  bool Waits(unsigned long id) const;
  void Queue(const std::string& utf8, std::deque<Piece>::iterator at, bool first, bool yields);
  // Main thread: the piece heard now ends at the end of its word.
  void EndAtWord() {
    if (playing_ && currentYields_) endWord_ = true;
  }

  VoiceMaker makeVoice_;
  std::unique_ptr<SpeechOutput> output_;
  const bool outputOpen_;
  KeepSetting keep_;
  Clock clock_;

  // Shared by both threads, under the lock.
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Piece> waiting_;  // the front one is made next, then heard
  std::optional<bool> remember_;
  bool stopping_ = false;
  unsigned long nextId_ = 0;

  // The main thread's: the piece being heard.
  bool playing_ = false;
  bool currentYields_ = false;
  bool endWord_ = false;  // it ends at the end of its word
  long startedMs_ = 0;
  long stopAtMs_ = -1;    // into the piece; -1 while it plays to its end
  std::vector<long> wordStartsMs_;

  // The worker's own.
  std::unique_ptr<SpeechVoice> voice_;
  bool voiceFailed_ = false;

  std::thread worker_;
};

}  // namespace raketa
