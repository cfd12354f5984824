/*
 * Supplies LiveSpeech with the game's two parts: a voice that wraps CzechVoice's synthesis into a
 * SpokenSound, and an output that plays 16-bit mono samples on mixer channel 0, which is reserved
 * so the cue voices never take it. The output converts the samples to the format the mixer opened
 * with, and holds the converted bytes and their chunk until the next Play, Halt or its
 * destruction. It learns of silence only through the mixer's finished callback, which sets a
 * shared atomic flag. The settings writer reports a failure to stderr and returns true either way.
 */
#include "presentation/live/mixer_speech.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "presentation/boxes/speech_setting.h"
#include "presentation/live/czech_voice.h"

namespace raketa {

namespace {

constexpr int kChannel = 0;  // reserved: the cues never take it

class EspeakVoice : public SpeechVoice {
 public:
  bool Ready() const override { return voice_.Ready(); }
  std::string Problem() const override { return voice_.Problem(); }
  int SampleRate() const override { return voice_.SampleRate(); }
  SpokenSound Synthesise(const std::string& utf8, const std::function<bool()>& goOn) override {
    SpokenSound sound;
    sound.samples = voice_.Synthesise(utf8, goOn, &sound.wordStartsMs);
    return sound;
  }

 private:
  CzechVoice voice_;
};

// Told by the mixer, on its own thread, when the speech voice falls silent:
// at its sound's end or when halted.  Nothing else of the voice's state is
// read outside the mixer.
std::atomic<bool> speechEnded{true};

// Runs on the mixer's thread for every channel that finishes, so cue voices ending on other
// channels are ignored here.
void VoiceEnded(int channel) {
  if (channel == kChannel) speechEnded.store(true);
}

class MixerChannel : public SpeechOutput {
 public:
  MixerChannel() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns nonzero only once the mixer has been opened, so without that the
    // output stays closed and Play does nothing.
    if (SDL_WasInit(SDL_INIT_AUDIO) && Mix_QuerySpec(&frequency, &format, &channels) != 0) {
      open_ = true;
      rate_ = frequency;
      format_ = format;
      channels_ = channels;
      Mix_ReserveChannels(kChannel + 1);
      Mix_ChannelFinished(VoiceEnded);
    }
  }
  ~MixerChannel() override {
    Free();
    if (open_) Mix_ChannelFinished(nullptr);
  }

  bool Open() const override { return open_; }

  void Play(const std::vector<std::int16_t>& pcm, int rate) override {
    Free();
    if (!open_ || pcm.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format_, static_cast<Uint8>(channels_), rate_) < 0) return;
    const std::size_t bytes = pcm.size() * sizeof(std::int16_t);
    // The buffer is sized by len_mult so that SDL can convert in place: 1000 samples are 2000
    // bytes, and with a len_mult of 4 the buffer holds 8000.
    playing_.assign(bytes * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1), 0);
    std::memcpy(playing_.data(), pcm.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = playing_.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return;
    // Without conversion the length stays the bytes copied in; with it, it becomes the converted
    // length.
    playing_.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    chunk_ = Mix_QuickLoad_RAW(playing_.data(), static_cast<Uint32>(playing_.size()));
    if (chunk_ == nullptr) return;
    // The flag is cleared before playing, so only the mixer's callback can set it again; if the
    // channel cannot start, it is set back at once, so Playing reads false.
    speechEnded.store(false);
    if (Mix_PlayChannel(kChannel, chunk_, 0) < 0) speechEnded.store(true);
  }

  // chunk_ is null after Halt, a failed conversion or a failed play, so any of these reads as not
  // playing even if the flag were stale.
  bool Playing() override { return chunk_ != nullptr && !speechEnded.load(); }

  void Halt() override { Free(); }

 private:
  // The channel is halted before its chunk is freed; the halt also makes the callback mark the
  // speech ended.
  void Free() {
    if (chunk_ == nullptr) return;
    Mix_HaltChannel(kChannel);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }

  bool open_ = false;
  int rate_ = 0, channels_ = 0;
  std::uint16_t format_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  std::vector<std::uint8_t> playing_;
};

bool KeepLogged(const std::string& settings, bool on) {
  if (WriteSpeechSetting(settings, on)) return true;
  std::fprintf(stderr, "raketa: cannot keep the speech setting in %s\n", settings.c_str());
  return true;  // told already
}

}  // namespace

std::unique_ptr<SpeechVoice> MakeCzechVoice() { return std::make_unique<EspeakVoice>(); }
std::unique_ptr<SpeechOutput> MakeMixerSpeechOutput() { return std::make_unique<MixerChannel>(); }

// The voice is made later through the factory passed in, the output now; the setting writer keeps
// its own copy of the settings path.
LiveSpeech::LiveSpeech(const std::string& settings)
    : LiveSpeech(MakeCzechVoice, MakeMixerSpeechOutput(), [settings](bool on) { return KeepLogged(settings, on); }) {}

}  // namespace raketa
