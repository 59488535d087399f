#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

#include "characters/character_definition.h"

namespace rollwell {

// One utterance under way, timed on the game clock.
class CharacterUtterance {
public:
    virtual ~CharacterUtterance() = default;
    // The words the balloon shows: tags gone, one alternative chosen.
    virtual QString shownText() const = 0;
    virtual qint64 finishesAt() const = 0;
    // How many characters of the shown text have been said by `now`.
    virtual int saidLength(qint64 now) const = 0;
    // Silences what is left.
    virtual void stop() = 0;
};

// What a character speaks through; the game's speech engine implements it.
class CharacterSpeech {
public:
    virtual ~CharacterSpeech() = default;
    // Starts saying `text` (with its "\spd=N\", "\pau=N\" tags and "|" alternatives) now.
    virtual std::unique_ptr<CharacterUtterance> say(const QString& text, const CharacterVoice& voice) = 0;
};

}  // namespace rollwell
