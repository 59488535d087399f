#pragma once

#include "characters/qt/character_speech.h"

namespace rollwell {

// Speech without sound: the balloon's words come at the tagged rate, with
// the tagged pauses. Stands in where no synthesiser is wired.
class CharacterSilentSpeech : public CharacterSpeech {
public:
    std::unique_ptr<CharacterUtterance> say(const QString& text, const CharacterVoice& voice) override;
};

}  // namespace rollwell
