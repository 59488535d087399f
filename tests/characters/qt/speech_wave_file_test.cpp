/*
 * Checks that a synthesized speech clip survives a round trip through a wave file. The clip is
 * written with writeWaveFile and read back with readWaveFile, and its format and samples must come
 * back equal. The file must be exactly a 44-byte header plus the raw sample bytes. The tests also
 * cover an empty sound and a folder that cannot be written to.
 */
#include "characters/qt/speech_wave_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "characters/qt/speech_synthesis.h"
#include "players/thought_fixtures.h"

namespace rollwell {
namespace {

// Reads the bytes as native 16-bit signed samples (an odd trailing byte is dropped by size() / 2)
// and returns the largest magnitude, so a test can tell speech from silence.
int peakOf(const QByteArray& samples) {
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    int peak = 0;
    for (qsizetype i = 0; i < samples.size() / 2; ++i) peak = std::max(peak, std::abs(int{values[i]}));
    return peak;
}

TEST(SpeechWaveFile, ADealerCallReadsBackSampleForSample) {
    ScriptedPicks random({2});
    const SpeechClip clip = synthesizeSpeech(
        "\\spd=180\\Hard eight. | Eight, \\pau=400\\it's hard.\\pau=400\\  It was the point.", {.variant = "m3"}, random);
    QTemporaryDir folder;
    const QString path = folder.filePath("call.wav");
    ASSERT_TRUE(writeWaveFile(clip.sound, path));

    const std::optional<PcmSound> read = readWaveFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->format, clip.sound.format);
    EXPECT_EQ(read->samples, clip.sound.samples);
    // Only the 44-byte header sits before the samples, with no other chunk and no padding.
    EXPECT_EQ(QFile(path).size(), 44 + clip.sound.samples.size());

    const qint64 sampleCount = read->samples.size() / 2;
    // Two bytes per sample assumes mono 16-bit audio; for example, 66150 samples at 22050 Hz give
    // 3000 ms, with the division truncating.
    const qint64 milliseconds = sampleCount * 1000 / read->format.sampleRate();
    EXPECT_EQ(milliseconds, clip.durationMilliseconds());
    // Seven words at 180 a minute and two pauses of 400 ms.
    EXPECT_GT(milliseconds, 2000);
    EXPECT_LT(milliseconds, 5000);
    // A peak over 8000 of the 32767 maximum shows the voice is loud, not near-silent.
    EXPECT_GT(peakOf(read->samples), 8000);
}

TEST(SpeechWaveFile, AnEmptySoundIsAValidFileOfNoSamples) {
    ScriptedPicks random;
    const SpeechClip clip = synthesizeSpeech("", {}, random);
    QTemporaryDir folder;
    ASSERT_TRUE(writeWaveFile(clip.sound, folder.filePath("empty.wav")));
    const std::optional<PcmSound> read = readWaveFile(folder.filePath("empty.wav"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->samples.isEmpty());
    // An empty text still yields a sound with a full format, here 22050 Hz.
    EXPECT_EQ(read->format.sampleRate(), 22050);
}

TEST(SpeechWaveFile, AFolderThatIsNotThereFailsQuietly) {
    ScriptedPicks random;
    const SpeechClip clip = synthesizeSpeech("Five.", {}, random);
    // The failure surfaces as a false return; a throw would fail the test.
    EXPECT_FALSE(writeWaveFile(clip.sound, "/nonexistent-folder/call.wav"));
}

}  // namespace
}  // namespace rollwell
