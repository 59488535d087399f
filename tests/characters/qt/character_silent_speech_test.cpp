/*
 * Checks CharacterSilentSpeech, which times text by words per minute on the virtual clock without
 * making sound, strips tags for display and picks one alternative.
 */
#include "characters/qt/character_silent_speech.h"

#include <gtest/gtest.h>

#include "table/qt/game_clock.h"

namespace rollwell {
namespace {

TEST(CharacterSilentSpeech, TheBalloonGetsTheWordsWithoutTagsAtTheTaggedRateAndPauses) {
    GameClock::VirtualTime time;
    CharacterSilentSpeech speech;
    const qint64 start = GameClock::now();
    const auto utterance = speech.say(QStringLiteral("\\spd=120\\Six, \\pau= 500\\easy six."), CharacterVoice{});
    EXPECT_EQ(utterance->shownText(), "Six, easy six.");
    // 120 words a minute: half a second a word, and the pause.
    EXPECT_EQ(utterance->finishesAt() - start, 3 * 500 + 500);
    // At the start only Six, counts as said: 4 characters. The pause after it puts easy at 1000
    // ms, making 9, and by 2000 all 14 are said.
    EXPECT_EQ(utterance->saidLength(start), 4);
    EXPECT_EQ(utterance->saidLength(start + 999), 4);
    EXPECT_EQ(utterance->saidLength(start + 1000), 9);
    EXPECT_EQ(utterance->saidLength(start + 2000), 14);
}

TEST(CharacterSilentSpeech, OneOfTheAlternativesIsSaid) {
    CharacterSilentSpeech speech;
    for (int i = 0; i < 20; ++i) {
        // Alternatives are split at |; the chosen one comes out with its pause tag removed.
        const QString shown = speech.say(QStringLiteral("Hard four. | Four, \\pau=400\\it's hard."), {})->shownText();
        EXPECT_TRUE(shown == "Hard four." || shown == "Four, it's hard.") << shown.toStdString();
    }
}

TEST(CharacterSilentSpeech, WithoutARateTheCharactersOwnSpeedAndElse180Apply) {
    GameClock::VirtualTime time;
    CharacterSilentSpeech speech;
    CharacterVoice slow;
    slow.speed = 60;
    EXPECT_EQ(speech.say(QStringLiteral("Nine."), slow)->finishesAt() - GameClock::now(), 1000);
    // With no speed at all, 180 words a minute gives one word 60000 / 180 = 333 ms.
    EXPECT_EQ(speech.say(QStringLiteral("Nine."), CharacterVoice{})->finishesAt() - GameClock::now(), 60000 / 180);
}

}  // namespace
}  // namespace rollwell
