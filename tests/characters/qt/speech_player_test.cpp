/*
 * Checks SpeechPlayer built on a default QAudioDevice, so playback is timed only by the virtual
 * game clock. clipOf synthesizes each text with an empty voice; play starts a clip, and finished,
 * shownText and saidText follow it as the clock advances or stop is called.
 */
#include "characters/qt/speech_player.h"

#include <gtest/gtest.h>

#include "characters/qt/speech_synthesis.h"
#include "players/thought_fixtures.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"

namespace rollwell {
namespace {

class SpeechPlayerTest : public ::testing::Test {
protected:
    SpeechClip clipOf(std::string_view text) {
        ScriptedPicks random;
        return synthesizeSpeech(text, {}, random);
    }

    GameClock::VirtualTime time;
    SpeechPlayer player{QAudioDevice()};
};

TEST_F(SpeechPlayerTest, WithoutADeviceSpeechRunsItsFullLengthOnTheClock) {
    const SpeechClip clip = clipOf("Three, \\pau=400\\craps.");
    const qint64 duration = clip.durationMilliseconds();
    player.play(clip);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(player.shownText(), "Three, craps.");

    // One ms short of the clip's length it is still playing, though every word has begun.
    time.advance(duration - 1);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(player.saidText(), "Three, craps.");
    time.advance(1);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.saidText(), "Three, craps.");
}

TEST_F(SpeechPlayerTest, AWaitOnTheGameClockEndsWithTheSpeech) {
    const SpeechClip clip = clipOf("Seven out, \\pau=600\\new shooter.");
    const qint64 start = GameClock::now();
    player.play(clip);
    EXPECT_TRUE(GameRun::until([&] { return player.finished(); }, 30'000));
    const qint64 waited = GameClock::now() - start;
    EXPECT_GE(waited, clip.durationMilliseconds());
    // The wait ends less than 20 ms after the clip's length.
    EXPECT_LT(waited, clip.durationMilliseconds() + 20);
}

TEST_F(SpeechPlayerTest, TheSaidTextFollowsTheWords) {
    const SpeechClip clip = clipOf("Eight, \\pau=400\\easy eight.");
    ASSERT_EQ(clip.words.size(), 3u);
    player.play(clip);
    EXPECT_EQ(player.saidText(), "Eight,");
    // Reaching the second word's start time adds it to the said text.
    time.advance(clip.words[1].startMilliseconds);
    EXPECT_EQ(player.saidText(), "Eight, easy");
}

TEST_F(SpeechPlayerTest, StopEndsItAtOnceAndKeepsWhatWasSaid) {
    const SpeechClip clip = clipOf("Eight, \\pau=400\\easy eight.");
    player.play(clip);
    time.advance(clip.words[1].startMilliseconds);
    player.stop();
    EXPECT_TRUE(player.finished());
    time.advance(clip.durationMilliseconds());
    // After stop, the said text stays as it was when stopped, however far the clock runs.
    EXPECT_EQ(player.saidText(), "Eight, easy");
}

TEST_F(SpeechPlayerTest, ANewClipCutsOffTheOneBefore) {
    player.play(clipOf("Your bankroll has been reset to 300 dollars."));
    const SpeechClip second = clipOf("Five.");
    // Playing a new clip replaces the running one, so finishing takes only the second clip's
    // length.
    player.play(second);
    EXPECT_EQ(player.shownText(), "Five.");
    time.advance(second.durationMilliseconds());
    EXPECT_TRUE(player.finished());
}

TEST_F(SpeechPlayerTest, NothingToSayIsFinishedAtOnce) {
    // A lone rate tag makes an empty clip, finished as soon as it is played.
    player.play(clipOf("\\spd=180\\"));
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.saidText(), "");
}

}  // namespace
}  // namespace rollwell
