#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "characters/speech_voice.h"

namespace rollwell {

// The process's one espeak-ng engine, synthesising into memory (never to
// an audio device). Without its data it says nothing, and the game goes on.
class SpeechEngine {
public:
    static SpeechEngine& instance();
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    bool available() const { return available_; }
    // Mono 16-bit samples per second.
    int sampleRate() const { return sampleRate_; }

    // Takes `voice`; a voice espeak refuses gives way to its default voice.
    // Returns whether the voice asked for was taken.
    bool setVoice(const SpeechVoice& voice);

    // A word of the text just said: its first character (0-based, counted
    // in characters, not bytes) and when it starts. Some short words
    // ("the" before a noun) come without one of their own.
    struct Word {
        int firstCharacter;
        int startMilliseconds;
    };
    // Appends the samples of `text` said at `wordsPerMinute`; its words
    // come back timed from the first sample appended.
    std::vector<Word> say(const std::string& text, int wordsPerMinute, QByteArray& samples);

private:
    SpeechEngine();

    bool available_ = false;
    int sampleRate_ = 22050;  // espeak-ng's own, used for silence when it is missing
};

}  // namespace rollwell
