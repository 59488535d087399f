/*
 * A read-only sequential device over a sample buffer, opened at construction; readData copies from
 * position_ and, when looping, wraps to 0.
 */
#include "kit/qt/sound/pcm_stream.h"

#include <cstring>
#include <limits>

namespace rollwell {

PcmStream::PcmStream(QByteArray samples, bool looping) : samples_(std::move(samples)), looping_(looping) {
    open(QIODevice::ReadOnly);
}

qint64 PcmStream::bytesAvailable() const {
    // A loop never runs out, so it reports the largest 32-bit count.
    if (looping_ && !samples_.isEmpty()) return std::numeric_limits<qint32>::max();
    return samples_.size() - position_ + QIODevice::bytesAvailable();
}

qint64 PcmStream::readData(char* data, qint64 maxSize) {
    qint64 copied = 0;
    while (copied < maxSize && !samples_.isEmpty()) {
        // With 10 bytes, position 8 and 5 asked for, a loop copies 2, wraps, copies 3 and stops at
        // position 3.
        if (position_ == samples_.size()) {
            if (!looping_) break;
            position_ = 0;
        }
        const qint64 chunk = qMin(maxSize - copied, samples_.size() - position_);
        std::memcpy(data + copied, samples_.constData() + position_, static_cast<std::size_t>(chunk));
        copied += chunk;
        position_ += chunk;
    }
    return copied;
}

}  // namespace rollwell
