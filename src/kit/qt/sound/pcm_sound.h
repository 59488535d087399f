#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

namespace rollwell {

// A sound as the audio output takes it: raw samples and their format.
struct PcmSound {
    QAudioFormat format;
    QByteArray samples;  // whole frames only

    qint64 durationMilliseconds() const;
};

// Our own reader of uncompressed WAV files (8, 16 and 32-bit integer
// samples, 32-bit float; plain or in the extensible layout). Nothing for a
// file that is missing, damaged, in another encoding or not a plain file (a
// pipe in its place is never waited on). A data chunk longer than the file,
// as some writers leave it, is taken as far as the file goes.
std::optional<PcmSound> readWaveBytes(const QByteArray& bytes);
std::optional<PcmSound> readWaveFile(const QString& path);

}  // namespace rollwell
