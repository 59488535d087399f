#pragma once

#include <QString>
#include <vector>

#include "kit/qt/sound/pcm_sound.h"

namespace rollwell {

// A word as it is said: when it starts and where it stands in the shown text.
struct SpokenWord {
    qint64 startMilliseconds = 0;
    qsizetype shownStart = 0;
    qsizetype shownLength = 0;
};

// A text said by a voice: the samples, the balloon's text and the word times.
struct SpeechClip {
    QString shownText;
    PcmSound sound;  // mono 16-bit at the engine's rate; empty when nothing is said
    std::vector<SpokenWord> words;  // in the order said

    qint64 durationMilliseconds() const { return sound.durationMilliseconds(); }
    // How much of the shown text is said `elapsed` milliseconds in: up to
    // the end of the last word begun, all of it once the clip is over.
    qsizetype shownLengthSaidAfter(qint64 elapsedMilliseconds) const;
};

}  // namespace rollwell
