/*
 * Checks SpeechForCharacters, which builds utterances from synthesized samples and times them on
 * the virtual game clock, with the fixture's scripted picks choosing among alternatives.
 */
#include "characters/qt/speech_for_characters.h"

#include <gtest/gtest.h>

#include "players/thought_fixtures.h"
#include "kit/qt/game_clock.h"

namespace rollwell {
namespace {

class SpeechForCharactersTest : public ::testing::Test {
protected:
    GameClock::VirtualTime time;
    ScriptedPicks random{{2, 2, 2}};
    SpeechForCharacters speech{random};
};

TEST_F(SpeechForCharactersTest, AnUtteranceIsTimedFromItsSamplesOnTheGameClock) {
    const qint64 start = GameClock::now();
    const auto utterance =
        speech.say("\\spd=180\\Hard eight. | Eight, \\pau=400\\it's hard.\\pau=400\\  It was the point.", {});
    // The second alternative is the one said; tags go and the two spaces before It stay.
    EXPECT_EQ(utterance->shownText(), "Eight, it's hard.  It was the point.");
    EXPECT_GT(utterance->finishesAt() - start, 2000);
    // At the start the first word, Eight, counts as said.
    EXPECT_EQ(utterance->saidLength(start), QString("Eight,").size());
    EXPECT_EQ(utterance->saidLength(utterance->finishesAt()), utterance->shownText().size());
}

TEST_F(SpeechForCharactersTest, StoppingEndsTheUtteranceThereAndThen) {
    const auto utterance = speech.say("Your bankroll has been reset to 300 dollars.", {});
    time.advance(300);
    utterance->stop();
    EXPECT_EQ(utterance->finishesAt(), GameClock::now());
    // After stop, even 5 s later the said length stays short of the whole text.
    EXPECT_LT(utterance->saidLength(GameClock::now() + 5000), utterance->shownText().size());
}

TEST_F(SpeechForCharactersTest, TheCharactersOwnSpeedHoldsWhereTheTextSetsNone) {
    const qint64 start = GameClock::now();
    const qint64 slow = speech.say("Place your bets, then click the Roll Dice button.", {.speed = 100})->finishesAt();
    // A speed of 0 leaves the speed unset, and the default lands between 100 and 300.
    const qint64 unset = speech.say("Place your bets, then click the Roll Dice button.", {.speed = 0})->finishesAt();
    const qint64 fast = speech.say("Place your bets, then click the Roll Dice button.", {.speed = 300})->finishesAt();
    EXPECT_GT(slow - start, unset - start);
    EXPECT_GT(unset - start, fast - start);
}

}  // namespace
}  // namespace rollwell
