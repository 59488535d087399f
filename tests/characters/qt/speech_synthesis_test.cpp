/*
 * Checks synthesizeSpeech, which turns tagged text into a clip of 16-bit mono samples from the
 * speech engine plus a start time and shown span for each word. The helpers read the samples back:
 * runs of exact zeros measure silence, and sign changes per second stand in for pitch. Tests cover
 * rate tags and voice rates, pauses in front and among words, word timing against the shown text,
 * unknown voices, pitch and empty input.
 */
#include "characters/qt/speech_synthesis.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "characters/qt/speech_engine.h"
#include "players/thought_fixtures.h"

namespace rollwell {
namespace {

SpeechClip said(std::string_view text, const SpeechVoice& voice = {}) {
    // Every clip here is made with the same scripted pick.
    ScriptedPicks random({2});
    return synthesizeSpeech(text, voice, random);
}

const qint16* samplesOf(const SpeechClip& clip) {
    // The sample bytes read as signed 16-bit values, two bytes each.
    return reinterpret_cast<const qint16*>(clip.sound.samples.constData());
}
qsizetype sampleCount(const SpeechClip& clip) { return clip.sound.samples.size() / 2; }

qsizetype leadingSilentSamples(const SpeechClip& clip) {
    // Counts samples from the start up to the first one that is not exactly 0.
    qsizetype at = 0;
    while (at < sampleCount(clip) && samplesOf(clip)[at] == 0) ++at;
    return at;
}

qsizetype longestSilentSamples(const SpeechClip& clip) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < sampleCount(clip); ++i) {
        // The zero run restarts at each nonzero sample; the longest run seen is kept.
        run = samplesOf(clip)[i] == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Rising pitch gives more crossings of zero per second.
double zeroCrossingsPerSecond(const SpeechClip& clip) {
    const auto* samples = reinterpret_cast<const qint16*>(clip.sound.samples.constData());
    const qsizetype count = clip.sound.samples.size() / 2;
    int crossings = 0;
    for (qsizetype i = 1; i < count; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // An empty clip gives 0 instead of a division by its length; otherwise crossings * 1000 / ms
    // is per second.
    return count > 0 ? crossings * 1000.0 / clip.durationMilliseconds() : 0;
}

QStringList wordsOf(const SpeechClip& clip) {
    QStringList words;
    // Each word's span is cut from the shown text, so the list shows what the word times point at.
    for (const SpokenWord& word : clip.words) words << clip.shownText.mid(word.shownStart, word.shownLength);
    return words;
}

TEST(SpeechSynthesis, TheEngineSpeaksMono16BitAtItsRate) {
    ASSERT_TRUE(SpeechEngine::instance().available());
    const SpeechClip clip = said("Five.");
    // 22050 samples a second is the rate every sample count below is converted at.
    EXPECT_EQ(clip.sound.format.sampleRate(), 22050);
    EXPECT_EQ(clip.sound.format.channelCount(), 1);
    EXPECT_EQ(clip.sound.format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_GT(clip.durationMilliseconds(), 200);
}

TEST(SpeechSynthesis, MoreWordsOrASlowerRateTakeLonger) {
    struct Case {
        const char* shorter;
        const char* longer;
    };
    const Case cases[] = {
        {"Five.", "Five. Nine. Eleven."},
        {"Seven.", "Seven out, new shooter."},
        {"\\spd=300\\Your bankroll is 300 dollars to start.", "\\spd=120\\Your bankroll is 300 dollars to start."},
        {"\\spd=450\\Place your bets.", "Place your bets."},
    };
    // The last case has no tag: the default rate is slower than 450.
    for (const Case& c : cases)
        EXPECT_LT(said(c.shorter).durationMilliseconds(), said(c.longer).durationMilliseconds()) << c.longer;
}

TEST(SpeechSynthesis, TheVoicesOwnRateHoldsWhereTheTextSetsNone) {
    const SpeechVoice slow{.wordsPerMinute = 100};
    const SpeechVoice fast{.wordsPerMinute = 400};
    // A rate tag overrides the voice's own rate, so with one both voices come within 20 ms.
    EXPECT_GT(said("Place your bets.", slow).durationMilliseconds(), said("Place your bets.", fast).durationMilliseconds());
    EXPECT_NEAR(said("\\spd=200\\Place your bets.", slow).durationMilliseconds(),
                said("\\spd=200\\Place your bets.", fast).durationMilliseconds(), 20);
}

// espeak's own timing wanders by some milliseconds from one text to the
// next, but the silence it starts a text with does not: a pause in front
// shows its exact length there.
TEST(SpeechSynthesis, APauseInFrontAddsExactlyItsLengthOfSilence) {
    struct Case {
        const char* withoutPause;
        const char* withPause;
        int pauseMilliseconds;
    };
    const Case cases[] = {
        {"Place your bets.", "\\pau=250\\Place your bets.", 250},
        {"Three, craps.", "\\pau= 900\\Three, craps.", 900},
        {"Five.", "\\pau=300\\\\pau=100\\Five.", 400},
        {"\\spd=300\\Five.", "\\spd=300\\\\pau=1\\Five.", 1},
    };
    for (const Case& c : cases) {
        const qsizetype added = leadingSilentSamples(said(c.withPause)) - leadingSilentSamples(said(c.withoutPause));
        // Pause milliseconds to samples: 250 ms is 250 * 22050 / 1000 = 5512 samples after integer
        // division. Two pauses in a row, 300 and 100, count as 400.
        EXPECT_EQ(added, qsizetype{c.pauseMilliseconds} * 22050 / 1000) << c.withPause;
    }
}

TEST(SpeechSynthesis, APauseAmongTheWordsIsSilentForItsLength) {
    struct Case {
        const char* text;
        int pauseMilliseconds;
    };
    const Case cases[] = {
        {"Three, \\pau=400\\craps.", 400},
        {"Seven out, \\pau=600\\new shooter.", 600},
        {"Seven out, new shooter.\\pau=400\\  ", 400},
        {"A previous game session is on record.  \\pau=800\\Click a button.", 800},
    };
    for (const Case& c : cases) {
        // Samples to milliseconds at 22050 a second, rounded down.
        const qint64 silentMilliseconds = longestSilentSamples(said(c.text)) * 1000 / 22050;
        EXPECT_GE(silentMilliseconds, c.pauseMilliseconds) << c.text;
        // with no more than espeak's own pause at a clause's end
        EXPECT_LT(silentMilliseconds, c.pauseMilliseconds + 300) << c.text;
    }
}

TEST(SpeechSynthesis, WordTimesRiseAndPointAtTheShownWords) {
    struct Case {
        const char* text;
        QStringList words;
    };
    const Case cases[] = {
        {"\\spd=180\\Hard eight. | Eight, \\pau=400\\it's hard.\\pau=400\\  Five.",
         {"Eight,", "it's", "hard.", "Five."}},
        {"Your bankroll is 300 dollars to start.", {"Your", "bankroll", "is", "300", "dollars", "to", "start."}},
        {"José, \\pau=200\\Zoë and Ünal win.", {"José,", "Zoë", "and", "Ünal", "win."}},
    };
    for (const Case& c : cases) {
        const SpeechClip clip = said(c.text);
        // The first case says the second alternative, dropping Hard eight., and the accented names
        // split into the same words as the shown text.
        EXPECT_EQ(wordsOf(clip), c.words) << c.text;
        for (std::size_t i = 1; i < clip.words.size(); ++i)
            EXPECT_GT(clip.words[i].startMilliseconds, clip.words[i - 1].startMilliseconds) << c.text << " word " << i;
        ASSERT_FALSE(clip.words.empty());
        EXPECT_LT(clip.words.back().startMilliseconds, clip.durationMilliseconds()) << c.text;
    }
}

TEST(SpeechSynthesis, AWordAfterAPauseStartsAfterIt) {
    const SpeechClip clip = said("Eight, \\pau=1500\\easy eight.");
    ASSERT_EQ(clip.words.size(), 3u);
    // The gap between the first two starts takes in the whole 1500 ms pause.
    EXPECT_GE(clip.words[1].startMilliseconds - clip.words[0].startMilliseconds, 1500);
}

TEST(SpeechSynthesis, TheSaidTextGrowsWordByWordToTheWhole) {
    const SpeechClip clip = said("Eight, \\pau=400\\easy eight.");
    ASSERT_EQ(clip.words.size(), 3u);
    EXPECT_EQ(clip.shownText, "Eight, easy eight.");
    struct Case {
        qint64 elapsed;
        const char* said;
    };
    const Case cases[] = {
        {clip.words[0].startMilliseconds, "Eight,"},
        {clip.words[1].startMilliseconds - 1, "Eight,"},
        {clip.words[1].startMilliseconds, "Eight, easy"},
        {clip.words[2].startMilliseconds, "Eight, easy eight."},
        {clip.durationMilliseconds(), "Eight, easy eight."},
    };
    // shownLengthSaidAfter gives how much of the shown text is said after an elapsed time; one ms
    // before a word's start it is not yet included.
    for (const Case& c : cases) EXPECT_EQ(clip.shownText.left(clip.shownLengthSaidAfter(c.elapsed)), c.said) << c.elapsed;
}

TEST(SpeechSynthesis, AVoiceTheEngineLacksStillSpeaks) {
    // An unknown voice name, an unknown variant and an empty name each still give a clip over 500
    // ms with all 3 words.
    const SpeechVoice voices[] = {{.name = "xx-nonsense"}, {.name = "en-us", .variant = "nosuchvariant"}, {.name = ""}};
    for (const SpeechVoice& voice : voices) {
        const SpeechClip clip = said("Place your bets.", voice);
        EXPECT_GT(clip.durationMilliseconds(), 500) << voice.fullName();
        EXPECT_EQ(clip.words.size(), 3u) << voice.fullName();
    }
}

TEST(SpeechSynthesis, AFemaleVariantAndAHighPitchSoundHigher) {
    struct Case {
        SpeechVoice lower;
        SpeechVoice higher;
    };
    const Case cases[] = {
        {{.variant = "m3"}, {.variant = "f2"}},
        {{.pitch = 10}, {.pitch = 90}},
    };
    const char* text = "Place your bets, then click the Roll Dice button.";
    // The variant f2 and pitch 90 must give more zero crossings a second than m3 and pitch 10.
    for (const Case& c : cases)
        EXPECT_LT(zeroCrossingsPerSecond(said(text, c.lower)), zeroCrossingsPerSecond(said(text, c.higher)))
            << c.higher.fullName() << " pitch " << c.higher.pitch;
}

TEST(SpeechSynthesis, NothingToSayGivesAnEmptyClip) {
    // Empty text, spaces only, a lone rate tag and a lone emp tag all give no samples and no
    // words.
    for (const char* text : {"", "   ", "\\spd=180\\", "\\emp\\"}) {
        const SpeechClip clip = said(text);
        EXPECT_TRUE(clip.sound.samples.isEmpty()) << text;
        EXPECT_TRUE(clip.words.empty()) << text;
    }
}

}  // namespace
}  // namespace rollwell
