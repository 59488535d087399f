/*
 * Plays one sound at a time on a QAudioSink fed by a PcmStream, while an end time taken from the
 * game clock says whether it still plays.
 */
#include "kit/qt/sound/sound_channel.h"

#include <QAudioSink>

#include <limits>

#include "kit/qt/game_clock.h"
#include "kit/qt/sound/pcm_stream.h"

namespace rollwell {

SoundChannel::SoundChannel(QAudioDevice device) : device_(std::move(device)) {}

SoundChannel::~SoundChannel() {
    // Stops the sink first: stream_, declared after sink_, is destroyed before it, while the sink
    // might still be reading it.
    stop();
}

void SoundChannel::play(const PcmSound& sound, bool looping) {
    stop();
    if (sound.samples.isEmpty()) return;
    active_ = true;
    looping_ = looping;
    endsAt_ = GameClock::now() + sound.durationMilliseconds();
    if (!device_.isNull()) startOutput(sound, looping);
}

void SoundChannel::startOutput(const PcmSound& sound, bool looping) {
    // The sink is reused while the format matches; a new one is given the stored gain.
    if (!sink_ || sink_->format() != sound.format) {
        sink_ = std::make_unique<QAudioSink>(device_, sound.format);
        sink_->setVolume(gain_);
    }
    stream_ = std::make_unique<PcmStream>(sound.samples, looping);
    sink_->start(stream_.get());
}

void SoundChannel::stop() {
    if (sink_) sink_->stop();
    stream_.reset();
    active_ = false;
}

bool SoundChannel::isPlaying() const {
    return active_ && (looping_ || GameClock::now() < endsAt_);
}

qint64 SoundChannel::millisecondsLeft() const {
    if (!isPlaying()) return 0;
    return looping_ ? std::numeric_limits<qint64>::max() : endsAt_ - GameClock::now();
}

void SoundChannel::setGain(double gain) {
    gain_ = gain;
    if (sink_) sink_->setVolume(gain);
}

}  // namespace rollwell
