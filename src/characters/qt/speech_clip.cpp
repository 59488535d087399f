/*
 * Maps elapsed playback time to how much of the clip's shown text has been said, using word start
 * times kept in the order said.
 */
#include "characters/qt/speech_clip.h"

#include <algorithm>

namespace rollwell {

qsizetype SpeechClip::shownLengthSaidAfter(qint64 elapsedMilliseconds) const {
    if (elapsedMilliseconds >= durationMilliseconds()) return shownText.size();
    // Finds the first word not yet begun, so the word before it is the latest begun.
    const auto begun = std::ranges::upper_bound(words, elapsedMilliseconds, {}, &SpokenWord::startMilliseconds);
    if (begun == words.begin()) return 0;
    const SpokenWord& last = *std::prev(begun);
    return last.shownStart + last.shownLength;
}

}  // namespace rollwell
