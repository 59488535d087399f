#pragma once

#include <QAudioDevice>
#include <QtGlobal>
#include <memory>

#include "kit/qt/sound/pcm_sound.h"

class QAudioSink;

namespace rollwell {

class PcmStream;

// One player: the effect player or the background player. Whether it is
// playing is told by the game clock and the sound's length, never by the
// audio output, which without a device (or with a null one) never finishes
// or finishes at once; so timing is the same with sound or without.
class SoundChannel {
public:
    // A null device: every sound plays silently, timed all the same.
    explicit SoundChannel(QAudioDevice device);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Cuts off what plays and starts `sound`, once or looped.
    void play(const PcmSound& sound, bool looping);
    void stop();
    bool isPlaying() const;
    // Game time until the sound ends; a loop never does.
    qint64 millisecondsLeft() const;
    // The output gain, 0 to 1 on a linear scale.
    void setGain(double gain);

private:
    void startOutput(const PcmSound& sound, bool looping);

    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<PcmStream> stream_;
    double gain_ = 1.0;
    bool active_ = false;
    bool looping_ = false;
    qint64 endsAt_ = 0;
};

}  // namespace rollwell
