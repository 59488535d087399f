// Feeds arbitrary bytes to the WAV reader, as a damaged sound file in the
// Wave folder would. A sound it accepts must be whole frames of a format the
// audio output takes, cut from the file's own bytes, and written again as a
// plain WAV file it must read back the same.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "kit/qt/sound/pcm_sound.h"

namespace {

using namespace rollwell;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
}

QByteArray written(const PcmSound& sound) {
    const QAudioFormat& format = sound.format;
    const bool isFloat = format.sampleFormat() == QAudioFormat::Float;
    const auto bits = static_cast<std::uint32_t>(format.bytesPerSample() * 8);
    QByteArray body;
    appendLittleEndian(body, isFloat ? 3 : 1, 2);
    appendLittleEndian(body, static_cast<std::uint32_t>(format.channelCount()), 2);
    appendLittleEndian(body, static_cast<std::uint32_t>(format.sampleRate()), 4);
    // The byte rate, which the reader never needs, may wrap.
    appendLittleEndian(
        body, static_cast<std::uint32_t>(format.sampleRate()) * static_cast<std::uint32_t>(format.bytesPerFrame()), 4);
    appendLittleEndian(body, static_cast<std::uint32_t>(format.bytesPerFrame()), 2);
    appendLittleEndian(body, bits, 2);
    QByteArray chunks("fmt ");
    appendLittleEndian(chunks, static_cast<std::uint32_t>(body.size()), 4);
    chunks += body;
    chunks += "data";
    appendLittleEndian(chunks, static_cast<std::uint32_t>(sound.samples.size()), 4);
    chunks += sound.samples;
    if (sound.samples.size() % 2) chunks.append('\0');
    QByteArray file("RIFF");
    appendLittleEndian(file, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return file + "WAVE" + chunks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PcmSound> sound = readWaveBytes(bytes);
    if (!sound) return 0;
    const QAudioFormat& format = sound->format;
    check(format.isValid());
    check(format.sampleFormat() != QAudioFormat::Unknown && format.channelCount() > 0 && format.sampleRate() > 0);
    check(sound->samples.size() % format.bytesPerFrame() == 0);
    check(sound->durationMilliseconds() >= 0);
    // The samples are the file's own bytes, after at least the RIFF header,
    // a whole format chunk and the data chunk's header (44 bytes).
    constexpr qsizetype headers = 44;
    check(sound->samples.size() <= bytes.size() - headers);
    check(sound->samples.isEmpty() || bytes.indexOf(sound->samples, headers) >= headers);
    const std::optional<PcmSound> again = readWaveBytes(written(*sound));
    check(again.has_value() && again->format == format && again->samples == sound->samples);
    return 0;
}
