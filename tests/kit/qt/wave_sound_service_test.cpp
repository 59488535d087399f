// The sound service with no audio device: every effect and loop is timed
// on the game clock from its sample count, as it is with a device.
#include "kit/qt/sound/wave_sound_service.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QTemporaryDir>

#include "assets/qt/asset_folders.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/sound/game_volume.h"
#include "kit/qt/sound/sound_effect_end.h"
#include "kit/qt/sound/sound_files.h"
#include "kit/qt/wave_bytes.h"

namespace rollwell {
namespace {

using testing::silentWave;
using testing::writeFile;

constexpr SoundEffect chosen = SoundEffect::chosen, error = SoundEffect::error, min = SoundEffect::min,
                      roll = SoundEffect::diceRoll, title = SoundEffect::title;

// A Wave folder whose files last as long as the test needs.
// Waits for the effect's end as a flow of the game does.
void waitForTheEffectsEnd(SoundService& sound) {
    // The context object lives only for this call, and settle lets the started flow run as far as
    // it goes before the call returns.
    QObject context;
    startFlow(soundEffectEnd(sound, context));
    GameRun::settle();
}

class SilentSounds : public ::testing::Test {
protected:
    // Each file is a silent 16-bit mono wave of the stated length at 8000 samples a second. All
    // are written to a fresh temporary folder that the service reads from.
    SilentSounds() {
        put("chosen.wav", 800);
        put("error.wav", 300);
        put("min.wav", 40);
        put("roll3.wav", 2000);
        put("2lineAway.wav", 8000);  // longer than any wait allows
        put("background3.wav", 1000);
        put("backGround2.wav", 1500);
    }

    void put(const char* name, int milliseconds) { writeFile(folder.filePath(name), silentWave(milliseconds)); }

    // Plays `effect` and tells how long it took to end on the game clock.
    qint64 millisecondsUntilQuiet(SoundEffect effect) {
        const qint64 start = GameClock::now();
        sound.playSoundEffect(effect);
        // Runs the game until the effect stops, giving up after 60000 ms, so the result is the
        // time the effect took on the game clock.
        GameRun::until([&] { return !sound.soundEffectPlaying(); }, 60000);
        return GameClock::now() - start;
    }

    // Declared first, so virtual time is in place before the service is built and lasts until
    // after the service is gone.
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    WaveSoundService sound{folder.path(), QAudioDevice()};
};

TEST_F(SilentSounds, AnEffectPlaysForTheLengthOfItsSamples) {
    // Each effect must end no sooner than its file's length, and no more than 10 ms after it.
    const std::pair<SoundEffect, qint64> lengths[] = {{chosen, 800}, {error, 300}, {min, 40}, {roll, 2000}};
    for (const auto& [effect, milliseconds] : lengths) {
        const qint64 took = millisecondsUntilQuiet(effect);
        EXPECT_GE(took, milliseconds) << soundEffectFile(effect);
        EXPECT_LE(took, milliseconds + 10) << soundEffectFile(effect);
    }
}

TEST_F(SilentSounds, ANewEffectCutsOffTheOnePlaying) {
    sound.playSoundEffect(roll);
    // The roll would run for 2000 ms. 100 ms in, min starts and must be quiet within 50 ms, which
    // can only hold if the roll was stopped.
    virtualTime.advance(100);
    EXPECT_LE(millisecondsUntilQuiet(min), 50);
}

TEST_F(SilentSounds, NumbersOutsideTheTableAndMissingFilesPlayNothing) {
    for (int number : {0, -1, 12, 3, 4, 5, 6, 8, 10}) {  // 3..10 other than 7 and 9 have no file here
        sound.playSoundEffect(static_cast<SoundEffect>(number));
        EXPECT_FALSE(sound.soundEffectPlaying()) << number;
    }
}

// A number the table does not know must not stop what is already playing.
TEST_F(SilentSounds, ANumberOutsideTheTableLeavesThePlayingEffectAlone) {
    sound.playSoundEffect(roll);
    sound.playSoundEffect(static_cast<SoundEffect>(12));
    EXPECT_TRUE(sound.soundEffectPlaying());
}

TEST_F(SilentSounds, WaitingEndsWithTheEffectAndStopsThePlayer) {
    // The wait must end between 800 and 810 ms after the start and leave no effect playing.
    sound.playSoundEffect(chosen);
    const qint64 start = GameClock::now();
    waitForTheEffectsEnd(sound);
    EXPECT_GE(GameClock::now() - start, 800);
    EXPECT_LE(GameClock::now() - start, 810);
    EXPECT_FALSE(sound.soundEffectPlaying());
}

TEST_F(SilentSounds, WaitingForAnEffectTooLongStopsItAtTheLimit) {
    // The title effect is expected to outlast the limit, so the wait ends exactly at
    // effectWaitLimitMilliseconds and the effect is stopped.
    sound.playSoundEffect(title);
    const qint64 start = GameClock::now();
    waitForTheEffectsEnd(sound);
    EXPECT_EQ(GameClock::now() - start, WaveSoundService::effectWaitLimitMilliseconds);
    EXPECT_FALSE(sound.soundEffectPlaying());
}

TEST_F(SilentSounds, WaitingWithNothingPlayingReturnsAtOnce) {
    const qint64 start = GameClock::now();
    waitForTheEffectsEnd(sound);
    EXPECT_EQ(GameClock::now(), start);
}

TEST_F(SilentSounds, TheBackgroundLoopsUntilStopped) {
    sound.startBackgroundSound(BackgroundLoop::quieter);
    // A full minute passes, far beyond the 1000 or 1500 ms files behind the two loops, and the
    // background still plays.
    virtualTime.advance(60000);
    EXPECT_TRUE(sound.backgroundSoundPlaying());
    sound.stopBackgroundSound();
    EXPECT_FALSE(sound.backgroundSoundPlaying());
}

TEST_F(SilentSounds, EffectsAndTheBackgroundPlayTogether) {
    sound.startBackgroundSound(BackgroundLoop::louder);
    sound.playSoundEffect(chosen);
    EXPECT_TRUE(sound.backgroundSoundPlaying());
    waitForTheEffectsEnd(sound);
    EXPECT_TRUE(sound.backgroundSoundPlaying());
}

TEST(BackgroundLoops, OnlyIntensitiesOneAndTwoNameALoop) {
    EXPECT_EQ(backgroundLoopOf(1), BackgroundLoop::quieter);
    EXPECT_EQ(backgroundLoopOf(2), BackgroundLoop::louder);
    for (int intensity : {0, 3, -1}) EXPECT_EQ(backgroundLoopOf(intensity), std::nullopt) << intensity;
    EXPECT_EQ(backgroundLoopFile(BackgroundLoop::quieter), "background3.wav");
    EXPECT_EQ(backgroundLoopFile(BackgroundLoop::louder), "backGround2.wav");
}

TEST_F(SilentSounds, TheGameVolumeMovesTheSliderInStepsOf2000) {
    // The slider position is the volume divided by 2000 and rounded down: 45000 gives 22, 3999
    // gives 1 and 64000 gives 32. The output keeps the exact volume.
    const std::pair<int, int> volumes[] = {{45000, 22}, {2000, 1}, {64000, 32}, {3999, 1}, {44000, 22}};
    for (const auto& [volume, slider] : volumes) {
        EXPECT_EQ(sound.applyGameVolume(volume), slider) << volume;
        EXPECT_EQ(sound.outputVolume(), volume) << volume;
    }
}

TEST_F(SilentSounds, TheStartVolumeIsGivenBack) {
    // Restoring gives back the volume found at start, and its slider position by the same division
    // by 2000.
    ASSERT_TRUE(sound.volumeControlAvailable());
    const int atStart = sound.outputVolume();
    sound.applyGameVolume(45000);
    EXPECT_EQ(sound.restoreStartVolume(), atStart / 2000);
    EXPECT_EQ(sound.outputVolume(), atStart);
}

TEST_F(SilentSounds, AVolumeBeyondTheOutputsRangeIsHeldAtItsEnds) {
    // Too high a volume is held at fullOutputVolume, and a negative one at 0.
    sound.applyGameVolume(999999);
    EXPECT_EQ(sound.outputVolume(), fullOutputVolume);
    sound.applyGameVolume(-5);
    EXPECT_EQ(sound.outputVolume(), 0);
}

TEST(GameVolume, EachSliderStepIsLouderThanTheOneBelow) {
    // Gain runs from 0 at volume 0 to 1 at full volume, and it must rise at each of the 32 slider
    // positions.
    EXPECT_EQ(outputGainForVolume(0), 0);
    EXPECT_DOUBLE_EQ(outputGainForVolume(fullOutputVolume), 1);
    for (int position = 1; position <= 32; ++position)
        EXPECT_GT(outputGainForVolume(volumeForSliderPosition(position)),
                  outputGainForVolume(volumeForSliderPosition(position - 1)))
            << position;
}

TEST(WaveSoundService, EveryNumberedSoundIsFoundBesideTheGame) {
    GameClock::VirtualTime virtualTime;
    // Reads the real Wave folder beside the game, so each numbered effect from 1 to
    // soundEffectCount, and both loops, must have a file that plays.
    WaveSoundService sound(::rollwell::testing::besideTheGame("Wave"), QAudioDevice());
    for (int number = 1; number <= soundEffectCount; ++number) {
        const auto effect = static_cast<SoundEffect>(number);
        sound.playSoundEffect(effect);
        EXPECT_TRUE(sound.soundEffectPlaying()) << soundEffectFile(effect);
    }
    for (BackgroundLoop loop : {BackgroundLoop::quieter, BackgroundLoop::louder}) {
        sound.startBackgroundSound(loop);
        EXPECT_TRUE(sound.backgroundSoundPlaying()) << backgroundLoopFile(loop);
    }
}

}  // namespace
}  // namespace rollwell
