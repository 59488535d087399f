/*
 * Times one speech clip by the game clock. play notes the start, and stop notes an early end. The
 * said length comes from the clip's word timings at the elapsed time, clamped to that end.
 */
#include "characters/qt/speech_player.h"

#include <algorithm>

#include "kit/qt/game_clock.h"
#include "kit/qt/sound/game_volume.h"

namespace rollwell {

SpeechPlayer::SpeechPlayer(QAudioDevice device) : channel_(std::move(device)) {}

void SpeechPlayer::play(SpeechClip clip) {
    clip_ = std::move(clip);
    startedAt_ = GameClock::now();
    stoppedAt_ = -1;
    channel_.play(clip_.sound, false);
}

void SpeechPlayer::stop() {
    // Stopping a clip that has already finished leaves stoppedAt_ at -1, so its end stays at the
    // start plus the clip's duration.
    if (!finished()) stoppedAt_ = GameClock::now();
    channel_.stop();
}

qint64 SpeechPlayer::finishesAt() const {
    return stoppedAt_ >= 0 ? stoppedAt_ : startedAt_ + clip_.durationMilliseconds();
}

qsizetype SpeechPlayer::saidLength(qint64 now) const {
    return clip_.shownLengthSaidAfter(std::min(now, finishesAt()) - startedAt_);
}

QString SpeechPlayer::saidText() const {
    return clip_.shownText.left(saidLength(GameClock::now()));
}

void SpeechPlayer::setGameVolume(int volume) {
    channel_.setGain(outputGainForVolume(volume));
}

}  // namespace rollwell
