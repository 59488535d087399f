/*
 * Parses a WAV file by hand into a WaveFile. readWave checks the RIFF and WAVE tags, then walks
 * the chunks in order. It takes the format fields from "fmt " and turns a "data" chunk into
 * samples in -1..1. The format chunk must come before the data chunk, because the data branch
 * needs 16-bit mono to be recorded already; otherwise readable stays false.
 */
#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace rollwell::testing {

// What a WAV file holds, read by hand so the test trusts nothing of the
// code that wrote it.
struct WaveFile {
    bool readable = false;
    int format = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<double> samples; // -1..1, 16-bit mono only

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

inline WaveFile readWave(const QString& path) {
    WaveFile w;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return w;
    const QByteArray bytes = file.readAll();
    // Fields are little-endian: u16 puts the byte at `at` low and the next byte high, and u32
    // joins two such halves.
    auto u16 = [&](qsizetype at) { return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return w;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (id == "fmt " && size >= 16) {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.sampleRate = static_cast<int>(u32(at + 12));
            w.bitsPerSample = u16(at + 22);
        } else if (id == "data" && w.bitsPerSample == 16 && w.channels == 1 && at + 8 + size <= bytes.size()) {
            // Dividing by 32768 maps -32768 to exactly -1.
            for (qsizetype i = 0; i + 1 < size; i += 2) w.samples.push_back(std::int16_t(u16(at + 8 + i)) / 32768.0);
            w.readable = true;
        }
        // Chunks are padded to an even length, so a 7-byte chunk moves on 8 + 7 + 1 = 16 bytes.
        at += 8 + size + (size % 2);
    }
    return w;
}

}  // namespace rollwell::testing
