/*
 * Tests turning RIFF WAVE bytes and files into a PcmSound, and reading samples back through a
 * PcmStream. The byte cases are built with the wave_bytes helpers, so each case spells out its
 * format as encoding, channels, rate and bits. For each, readWaveBytes must give either the
 * matching format, sample bytes and length, or nothing at all. File reading is checked on a
 * missing path, a plain file, a folder and a named pipe. The PcmStream cases read fixed byte
 * counts to show where a loop wraps and where a single play stops.
 */
#include "kit/qt/sound/pcm_sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/qt/sound/pcm_stream.h"
#include "kit/qt/wave_bytes.h"
#include "support/pipe_in_place.h"

namespace rollwell {
namespace {

using testing::chunk;
using testing::formatChunk;
using testing::riff;

// One readable case: the expected sample format, the channel count, the number of sample bytes
// kept and the length in milliseconds.
struct ReadableWave {
    const char* what;
    QByteArray bytes;
    QAudioFormat::SampleFormat sampleFormat;
    int channels;
    qsizetype sampleBytes;
    qint64 milliseconds;
};

// Each length is the byte count over frame size and rate. 88200 bytes of 16-bit mono at 44100 Hz
// are 44100 frames, or 1000 ms; 4000 bytes of 8-bit stereo at 8000 Hz are 2000 frames, or 250 ms.
// In the last case the stated size runs past the 402 bytes given, which are cut to 400: 100 stereo
// 16-bit frames at 1000 Hz, or 100 ms.
std::vector<ReadableWave> readableWaves() {
    return {
        {"16-bit mono", riff(formatChunk(1, 1, 44100, 16) + chunk("data", QByteArray(88200, '\1'))),
         QAudioFormat::Int16, 1, 88200, 1000},
        {"8-bit stereo", riff(formatChunk(1, 2, 8000, 8) + chunk("data", QByteArray(4000, '\x80'))),
         QAudioFormat::UInt8, 2, 4000, 250},
        {"32-bit integer", riff(formatChunk(1, 1, 1000, 32) + chunk("data", QByteArray(400, '\0'))),
         QAudioFormat::Int32, 1, 400, 100},
        {"32-bit float", riff(formatChunk(3, 2, 1000, 32) + chunk("data", QByteArray(800, '\0'))), QAudioFormat::Float,
         2, 800, 100},
        {"extensible 16-bit stereo", riff(formatChunk(0xFFFE, 2, 1000, 16, 1) + chunk("data", QByteArray(400, '\0'))),
         QAudioFormat::Int16, 2, 400, 100},
        {"extensible float", riff(formatChunk(0xFFFE, 1, 1000, 32, 3) + chunk("data", QByteArray(400, '\0'))),
         QAudioFormat::Float, 1, 400, 100},
        {"a chunk of odd size before the data",
         riff(formatChunk(1, 1, 1000, 16) + chunk("LIST", "abc") + chunk("data", QByteArray(200, '\0'))),
         QAudioFormat::Int16, 1, 200, 100},
        {"data longer than the file, cut to whole frames",
         riff(formatChunk(1, 2, 1000, 16) + chunk("data", QByteArray(402, '\0'), 0xffffffff)), QAudioFormat::Int16, 2,
         400, 100},
    };
}

TEST(PcmSound, ReadsUncompressedWaves) {
    for (const ReadableWave& c : readableWaves()) {
        const std::optional<PcmSound> sound = readWaveBytes(c.bytes);
        ASSERT_TRUE(sound.has_value()) << c.what;
        EXPECT_EQ(sound->format.sampleFormat(), c.sampleFormat) << c.what;
        EXPECT_EQ(sound->format.channelCount(), c.channels) << c.what;
        EXPECT_EQ(sound->samples.size(), c.sampleBytes) << c.what;
        EXPECT_EQ(sound->durationMilliseconds(), c.milliseconds) << c.what;
    }
}

TEST(PcmSound, RefusesWhatItCannotPlay) {
    // Each of these must give nullopt: an unsupported sample size or encoding, a zero channel
    // count or rate, chunks out of order or cut short, a missing data chunk, or bytes that are not
    // a WAVE file.
    const std::pair<const char*, QByteArray> refused[] = {
        {"24-bit samples", riff(formatChunk(1, 1, 1000, 24) + chunk("data", QByteArray(300, '\0')))},
        {"compressed samples", riff(formatChunk(2, 1, 1000, 4) + chunk("data", QByteArray(300, '\0')))},
        {"extensible compressed samples",
         riff(formatChunk(0xFFFE, 1, 1000, 16, 2) + chunk("data", QByteArray(300, '\0')))},
        {"no channels", riff(formatChunk(1, 0, 1000, 16) + chunk("data", QByteArray(300, '\0')))},
        {"no sample rate", riff(formatChunk(1, 1, 0, 16) + chunk("data", QByteArray(300, '\0')))},
        {"data before the format", riff(chunk("data", QByteArray(300, '\0')) + formatChunk(1, 1, 1000, 16))},
        {"a format chunk cut short", riff(chunk("fmt ", QByteArray(14, '\1')) + chunk("data", QByteArray(4, '\0')))},
        {"no data chunk", riff(formatChunk(1, 1, 1000, 16))},
        {"not a wave file", QByteArray("RIFF\4\0\0\0AVI ")},
        {"a text file", QByteArray("Green Apple 0.jpg")},
        {"nothing", QByteArray()},
    };
    for (const auto& [what, bytes] : refused) EXPECT_EQ(readWaveBytes(bytes), std::nullopt) << what;
}

TEST(PcmSound, AMissingFileIsNoSound) {
    EXPECT_EQ(readWaveFile("/nonexistent/Wave/min.wav"), std::nullopt);
}

TEST(PcmSound, OnlyAPlainFileIsReadAndAPipeInItsPlaceIsNoSound) {
    QTemporaryDir folder;
    QFile plain(folder.filePath("min.wav"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(riff(formatChunk(1, 1, 1000, 16) + chunk("data", QByteArray(200, '\0'))));
    plain.close();
    QDir(folder.path()).mkdir("chosen.wav");
    testing::makePipe(QFile::encodeName(folder.filePath("error.wav")).toStdString());
    // Only the regular file gives a sound; the folder and the pipe, though named like wave files,
    // give none.
    const std::pair<const char*, bool> files[] = {{"min.wav", true}, {"chosen.wav", false}, {"error.wav", false}};
    for (const auto& [name, reads] : files) {
        const QString path = folder.filePath(name);
        const std::optional<PcmSound> sound =
            testing::readWithoutWaiting(QFile::encodeName(path).toStdString(), [&path] { return readWaveFile(path); });
        EXPECT_EQ(sound.has_value(), reads) << name;
    }
}

// Asks for size bytes and shrinks the buffer to the count that read returns, so a short read shows
// up as a shorter array.
QByteArray readAll(PcmStream& stream, qint64 size) {
    QByteArray out(size, '\0');
    out.resize(stream.read(out.data(), size));
    return out;
}

TEST(PcmStream, ALoopRunsOnFromItsLastSampleToItsFirst) {
    // Ten bytes from the four-byte loop wrap twice and stop after b, and the next three carry on
    // from c.
    PcmStream loop("abcd", true);
    EXPECT_EQ(readAll(loop, 10), "abcdabcdab");
    EXPECT_EQ(readAll(loop, 3), "cda");
    EXPECT_GT(loop.bytesAvailable(), 0);
}

TEST(PcmStream, ASoundPlayedOnceEnds) {
    PcmStream once("abcd", false);
    EXPECT_EQ(readAll(once, 3), "abc");
    EXPECT_EQ(once.bytesAvailable(), 1);
    EXPECT_EQ(readAll(once, 3), "d");
    EXPECT_EQ(readAll(once, 3), "");
    EXPECT_EQ(once.bytesAvailable(), 0);
}

TEST(PcmStream, AnEmptyLoopGivesNothing) {
    PcmStream loop(QByteArray(), true);
    EXPECT_EQ(readAll(loop, 4), "");
}

}  // namespace
}  // namespace rollwell
