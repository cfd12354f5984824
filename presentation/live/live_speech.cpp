/*
 * Text is split into sentence pieces held in waiting_, each with an increasing id. The worker
 * thread synthesises the front piece not yet made and marks it made; Pump on the main thread takes
 * made pieces from the front and plays them. waiting_, remember_, stopping_ and nextId_ are used
 * only under the lock, and wake_ wakes the worker whenever they change. Because the worker finds
 * its piece again by id, pieces may be inserted or erased while it synthesises.
 */
#include "presentation/live/live_speech.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <limits>

namespace raketa {

// "Ano. Ne!" gives "Ano." and "Ne!", and the blank after the mark is skipped. A mark at the very
// end or before anything but a blank does not split. A rest made only of blanks is dropped, so
// empty text gives no pieces.
std::vector<std::string> Sentences(const std::string& utf8) {
  std::vector<std::string> out;
  std::string piece;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    piece.push_back(utf8[i]);
    const char c = utf8[i];
    const bool end = (c == '.' || c == '!' || c == '?') && i + 1 < utf8.size() && utf8[i + 1] == ' ';
    if (end) {
      out.push_back(piece);
      piece.clear();
      ++i;  // the blank
    }
  }
  if (piece.find_first_not_of(' ') != std::string::npos) out.push_back(piece);
  return out;
}

// The thread starts in the body, after every member (worker_ last) is initialised, so Work sees
// them all.
LiveSpeech::LiveSpeech(VoiceMaker voice, std::unique_ptr<SpeechOutput> output, KeepSetting keep, Clock clock)
    : makeVoice_(std::move(voice)),
      output_(std::move(output)),
      outputOpen_(output_ && output_->Open()),
      keep_(std::move(keep)),
      clock_(std::move(clock)) {
  worker_ = std::thread([this] { Work(); });
}

// After the join only this thread touches the state, so Halt and keep_ run without the lock.
LiveSpeech::~LiveSpeech() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  if (playing_) output_->Halt();
  // A choice made while a sentence was still playing is kept all the same.
  if (remember_ && keep_ && !keep_(*remember_)) std::fprintf(stderr, "raketa: cannot keep the speech setting\n");
}

long LiveSpeech::SteadyMs() {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count());
}

// Each insert returns a fresh iterator and `at` steps past it, so the sentences keep their order.
void LiveSpeech::Queue(const std::string& utf8, std::deque<Piece>::iterator at, bool first, bool yields) {
  for (const std::string& sentence : Sentences(utf8)) {
    Piece piece;
    piece.id = ++nextId_;
    piece.text = sentence;
    piece.first = first;
    piece.yields = yields;
    at = waiting_.insert(at, std::move(piece));
    ++at;
  }
}

// A First text goes after the pieces already marked first and before all others, so several First
// texts stay in their own order.
void LiveSpeech::Say(const std::string& utf8, Place place, bool yields) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    const bool first = place == Place::First;
    auto at = waiting_.end();
    if (first) {
      at = waiting_.begin();
      while (at != waiting_.end() && at->first) ++at;
      EndAtWord();
    }
    Queue(utf8, at, first, yields);
  }
  wake_.notify_all();
}

// Removes every waiting piece that yields, and ends a yielding piece that is playing at the end of
// its word.
void LiveSpeech::Yield() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    EndAtWord();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      it = it->yields ? waiting_.erase(it) : it + 1;
    }
  }
  wake_.notify_all();
}

// Stops the piece heard at once, yielding or not, and drops all waiting ones. A piece the worker
// is making then no longer waits, so its goOn turns false.
void LiveSpeech::Interrupt(const std::string& utf8) {
  if (playing_) output_->Halt();
  playing_ = false;
  {
    std::lock_guard<std::mutex> lock(lock_);
    waiting_.clear();
    Queue(utf8, waiting_.end(), false, false);
  }
  wake_.notify_all();
}

bool LiveSpeech::Speaking() {
  std::lock_guard<std::mutex> lock(lock_);
  return playing_ || !waiting_.empty();
}

void LiveSpeech::Switched(bool on) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    remember_ = on;
  }
  wake_.notify_all();
}

// The stop point is found once per cut: the first word start after the time played, or the maximum
// when none is later, in which case the piece plays to its end. With starts 300 and 800 and 450 ms
// played, it stops at 800.
bool LiveSpeech::Pump() {
  const long now = clock_();
  if (playing_) {
    const long playedMs = now - startedMs_;
    if (endWord_ && stopAtMs_ < 0) {
      // The end of the word being said is where the next one starts.
      stopAtMs_ = std::numeric_limits<long>::max();
      for (long start : wordStartsMs_) {
        if (start > playedMs) {
          stopAtMs_ = start;
          break;
        }
      }
    }
    if (stopAtMs_ >= 0 && playedMs >= stopAtMs_) {
      output_->Halt();
      playing_ = false;
    } else if (!output_->Playing()) {
      playing_ = false;
    }
    if (playing_) return false;
  }
  for (;;) {
    Piece next;
    {
      std::lock_guard<std::mutex> lock(lock_);
      if (waiting_.empty()) return false;
      // The front piece is not made yet, so nothing can be played and the worker is still busy.
      if (!waiting_.front().made) return true;
      next = std::move(waiting_.front());
      waiting_.pop_front();
    }
    wake_.notify_all();  // the worker makes the one after it
    // A piece with no sound (no voice, or cut off) is skipped for the next one.
    if (next.sound.samples.empty()) continue;
    output_->Play(next.sound.samples, next.rate);
    playing_ = true;
    currentYields_ = next.yields;
    endWord_ = false;
    startedMs_ = now;
    stopAtMs_ = -1;
    wordStartsMs_ = std::move(next.sound.wordStartsMs);
    return false;
  }
}

bool LiveSpeech::Waits(unsigned long id) const {
  for (const Piece& piece : waiting_) {
    if (piece.id == id) return true;
  }
  return false;
}

// Wakes to stop, to keep a setting, or to make the front piece. Writing the setting and
// synthesising both happen outside the lock. The sound is stored by id, so if its piece was
// removed in the meantime the sound is discarded.
void LiveSpeech::Work() {
  // Below the game's own thread: on a busy machine a frame goes first and
  // the voice, a sentence ahead of what is heard, waits.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);
  for (;;) {
    std::string text;
    unsigned long id = 0;
    std::optional<bool> remember;
    {
      std::unique_lock<std::mutex> lock(lock_);
      wake_.wait(lock, [this] {
        return stopping_ || remember_ || (!waiting_.empty() && !waiting_.front().made);
      });
      if (stopping_) return;
      remember.swap(remember_);
      if (!waiting_.empty() && !waiting_.front().made) {
        text = waiting_.front().text;
        id = waiting_.front().id;
      }
    }
    if (remember && keep_ && !keep_(*remember)) std::fprintf(stderr, "raketa: cannot keep the speech setting\n");
    // No real piece has id 0: ids are pre-incremented from 0.
    if (id == 0) continue;
    int rate = 0;
    SpokenSound sound = Make(text, rate, id);
    std::lock_guard<std::mutex> lock(lock_);
    for (Piece& piece : waiting_) {
      if (piece.id != id) continue;
      piece.made = true;
      piece.rate = rate;
      piece.sound = std::move(sound);
      break;
    }
  }
}

// The voice is made on the first piece that reaches the worker. A failure is reported once, and
// from then on every piece is made without sound.
SpokenSound LiveSpeech::Make(const std::string& text, int& rate, unsigned long id) {
  if (!outputOpen_) return {};
  if (!voice_ && !voiceFailed_) {
    voice_ = makeVoice_ ? makeVoice_() : nullptr;
    if (!voice_ || !voice_->Ready()) {
      std::fprintf(stderr, "raketa: no speech: %s\n", voice_ ? voice_->Problem().c_str() : "no voice");
      voiceFailed_ = true;
    }
  }
  if (voiceFailed_) return {};
  // Dropped or cut off before a word of it was heard: not made further.
  auto goOn = [this, id] {
    std::lock_guard<std::mutex> lock(lock_);
    return !stopping_ && Waits(id);
  };
  SpokenSound sound = voice_->Synthesise(text, goOn);
  rate = voice_->SampleRate();
  return sound;
}

}  // namespace raketa
