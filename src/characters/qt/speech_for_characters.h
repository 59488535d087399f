#pragma once

#include "characters/qt/character_speech.h"

namespace rollwell {

class RandomSource;

// The characters' speech through espeak-ng: each utterance is synthesised
// whole, then plays on its own output at the game volume, so characters can
// speak at the same time.
class SpeechForCharacters final : public CharacterSpeech {
public:
    explicit SpeechForCharacters(RandomSource& random) : random_(random) {}

    std::unique_ptr<CharacterUtterance> say(const QString& text, const CharacterVoice& voice) override;
    // The game's output volume, 0 to 65535, for what is said from now on.
    void setGameVolume(int volume) { gameVolume_ = volume; }

private:
    RandomSource& random_;
    int gameVolume_ = 65535;
};

}  // namespace rollwell
