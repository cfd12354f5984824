// The game's own parts for LiveSpeech: the espeak-ng voice and a channel of
// the mixer reserved for speech, played, watched and halted by the main
// thread alone; the mixer tells when it falls silent.
#pragma once

#include <memory>

#include "presentation/live/live_speech.h"

namespace raketa {

std::unique_ptr<SpeechVoice> MakeCzechVoice();
// Needs the mixer open; without it the output is closed and speech silent.
std::unique_ptr<SpeechOutput> MakeMixerSpeechOutput();

}  // namespace raketa
