#pragma once

#include <string_view>

#include "characters/qt/speech_clip.h"
#include "characters/speech_text.h"
#include "characters/speech_voice.h"

namespace rollwell {

class RandomSource;

// Says `speech` with `voice` into a clip: each piece at its rate (the
// voice's own where the text sets none), each pause as silence of exactly
// its length.
SpeechClip synthesizeSpeech(const ParsedSpeech& speech, const SpeechVoice& voice);

// The same from a text as a character is given it, tags and alternatives included.
SpeechClip synthesizeSpeech(std::string_view taggedText, const SpeechVoice& voice, RandomSource& random);

}  // namespace rollwell
