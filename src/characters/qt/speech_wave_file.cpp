/*
 * Builds a whole WAV image in memory and writes it with a single call. The image is a RIFF header,
 * a 16-byte PCM format chunk and one data chunk. Only 8-bit unsigned, 16-bit and 32-bit integer
 * samples are accepted. The result is true only when the file opened and every byte was written.
 */
#include "characters/qt/speech_wave_file.h"

#include <QFile>
#include <QtEndian>

namespace rollwell {
namespace {

constexpr quint16 integerEncoding = 1;
constexpr quint32 formatChunkSize = 16;
// The RIFF size counts all that follows its own field: the WAVE tag (4), the format chunk header
// and body (8 + 16) and the data header (8); data and padding are added when written.
constexpr quint32 headerSizeAfterRiff = 4 + 8 + formatChunkSize + 8;

template <typename T>
void appendLittleEndian(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

bool writeWaveFile(const PcmSound& sound, const QString& path) {
    const QAudioFormat& format = sound.format;
    const bool integerSamples = format.sampleFormat() == QAudioFormat::Int16 ||
                                format.sampleFormat() == QAudioFormat::Int32 ||
                                format.sampleFormat() == QAudioFormat::UInt8;
    if (!integerSamples) return false;
    const auto dataSize = static_cast<quint32>(sound.samples.size());
    const quint32 padding = dataSize % 2;  // chunks keep an even length
    QByteArray bytes("RIFF");
    appendLittleEndian<quint32>(bytes, headerSizeAfterRiff + dataSize + padding);
    bytes.append("WAVEfmt ");
    appendLittleEndian<quint32>(bytes, formatChunkSize);
    appendLittleEndian<quint16>(bytes, integerEncoding);
    appendLittleEndian<quint16>(bytes, static_cast<quint16>(format.channelCount()));
    appendLittleEndian<quint32>(bytes, static_cast<quint32>(format.sampleRate()));
    appendLittleEndian<quint32>(bytes, static_cast<quint32>(format.sampleRate() * format.bytesPerFrame()));
    appendLittleEndian<quint16>(bytes, static_cast<quint16>(format.bytesPerFrame()));
    appendLittleEndian<quint16>(bytes, static_cast<quint16>(format.bytesPerSample() * 8));
    bytes.append("data");
    appendLittleEndian<quint32>(bytes, dataSize);
    bytes.append(sound.samples);
    // The pad byte counts toward the RIFF size but not toward the data chunk's size, which keeps
    // the true sample byte count.
    bytes.append(padding, '\0');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace rollwell
