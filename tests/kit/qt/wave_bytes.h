/*
 * Builds WAVE file bytes for the sound tests: little-endian fields, RIFF chunks padded to an even
 * length, a format chunk in plain or extensible layout, and a silent file of a chosen length.
 * Tests nest the helpers as riff(formatChunk(...) + chunk("data", ...)), and writeFile puts the
 * result on disk.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

namespace rollwell::testing {

inline void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
    // Byte i holds bits 8i to 8i+7, lowest byte first, so 44100 (0xAC44) written in 4 bytes comes
    // out as 44, AC, 00, 00.
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
}

// statedSize is written as given, so a test can claim more data than follows. An odd body gets one
// zero pad byte that the stated size does not count.
inline QByteArray chunk(const char* id, const QByteArray& body, std::uint32_t statedSize) {
    QByteArray bytes(id, 4);
    appendLittleEndian(bytes, statedSize, 4);
    bytes += body;
    if (body.size() % 2) bytes.append('\0');
    return bytes;
}

inline QByteArray chunk(const char* id, const QByteArray& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// `subFormat` makes it the extensible layout, which names the encoding there.
inline QByteArray formatChunk(int encoding, int channels, int sampleRate, int bits, int subFormat = 0) {
    QByteArray body;
    appendLittleEndian(body, encoding, 2);
    appendLittleEndian(body, channels, 2);
    appendLittleEndian(body, sampleRate, 4);
    // Byte rate and frame size follow from the arguments: 44100 Hz mono at 16 bits gives 88200 and
    // 2.
    appendLittleEndian(body, sampleRate * channels * bits / 8, 4);
    appendLittleEndian(body, channels * bits / 8, 2);
    appendLittleEndian(body, bits, 2);
    if (subFormat) {
        appendLittleEndian(body, 22, 2);    // extension size
        appendLittleEndian(body, bits, 2);  // valid bits
        appendLittleEndian(body, 0, 4);     // speaker positions
        appendLittleEndian(body, subFormat, 2);
        body += QByteArray::fromHex("000000001000800000aa00389b71");
    }
    return chunk("fmt ", body);
}

inline QByteArray riff(const QByteArray& chunks) {
    QByteArray bytes("RIFF");
    // The size counts the WAVE tag plus every chunk, not the first eight bytes.
    appendLittleEndian(bytes, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return bytes + "WAVE" + chunks;
}

// A quiet 16-bit mono file of the given length at 8000 samples a second.
inline QByteArray silentWave(int milliseconds) {
    constexpr int rate = 8000;
    // Samples are counted before being doubled into bytes: 40 ms gives 320 samples, which is 640
    // bytes.
    return riff(formatChunk(1, 1, rate, 16) + chunk("data", QByteArray(rate * milliseconds / 1000 * 2, '\0')));
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

}  // namespace rollwell::testing
