#pragma once

#include <QAudioDevice>
#include <QMediaDevices>

#include "characters/qt/speech_clip.h"
#include "kit/qt/sound/sound_channel.h"

namespace rollwell {

// Plays one character's speech at the game volume. When it has finished
// and how far it has got are told by the game clock and the clip's sample
// count, so a balloon and a wait behave the same with a device or without.
class SpeechPlayer {
public:
    // A null device: speech runs its full length silently.
    explicit SpeechPlayer(QAudioDevice device = QMediaDevices::defaultAudioOutput());

    // Cuts off what is said and starts `clip`.
    void play(SpeechClip clip);
    // Ends the speech at once; what was said by then stays said.
    void stop();
    bool finished() const { return !channel_.isPlaying(); }
    const QString& shownText() const { return clip_.shownText; }
    // The game-clock time it ends (or ended, when stopped).
    qint64 finishesAt() const;
    // How much of the shown text is said at game-clock time `now`.
    qsizetype saidLength(qint64 now) const;
    // The shown text as far as it has been said.
    QString saidText() const;
    // The game's output volume, 0 to 65535.
    void setGameVolume(int volume);

private:
    SoundChannel channel_;
    SpeechClip clip_;
    qint64 startedAt_ = 0;
    qint64 stoppedAt_ = -1;  // -1 while not stopped
};

}  // namespace rollwell
