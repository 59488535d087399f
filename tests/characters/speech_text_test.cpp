#include "characters/speech_text.h"

#include <gtest/gtest.h>

#include "players/thought_fixtures.h"

namespace rollwell {
namespace {

// Mirrors SpeechPiece without its offset, so expected pieces can be written as brace lists.
struct Piece {
    int pause;
    std::string text;
    int rate;
};

std::vector<Piece> piecesOf(const ParsedSpeech& speech) {
    std::vector<Piece> pieces;
    for (const SpeechPiece& piece : speech.pieces) pieces.push_back({piece.pauseMilliseconds, piece.text, piece.wordsPerMinute});
    return pieces;
}

// Equality and PrintTo let gtest compare whole piece lists and print a readable diff.
bool operator==(const Piece& a, const Piece& b) { return a.pause == b.pause && a.text == b.text && a.rate == b.rate; }

void PrintTo(const Piece& piece, std::ostream* out) {
    *out << "{" << piece.pause << ", \"" << piece.text << "\", " << piece.rate << "}";
}

TEST(SpeechText, TagsGiveRatesAndPausesAndLeaveTheShownText) {
    struct Case {
        const char* tagged;
        const char* shown;
        std::vector<Piece> pieces;
    };
    // Blanks around the whole text are trimmed from the shown text but kept inside pieces. A final
    // pause yields a piece with empty text. Back-to-back pauses add up (300 + 200 gives 500), and
    // the blank between them appears only in the shown text. Tag names ignore case, and a rate of
    // 0 means none was given.
    const Case cases[] = {
        {"Five.", "Five.", {{0, "Five.", 0}}},
        {"\\spd=180\\Five.", "Five.", {{0, "Five.", 180}}},
        {"Three, \\pau=400\\craps.", "Three, craps.", {{0, "Three, ", 0}, {400, "craps.", 0}}},
        {"flashing blue box.  \\pau= 900\\ Click OK when done.",
         "flashing blue box.   Click OK when done.",
         {{0, "flashing blue box.  ", 0}, {900, " Click OK when done.", 0}}},
        {"\\spd=150\\Slow \\spd=300\\fast.", "Slow fast.", {{0, "Slow ", 150}, {0, "fast.", 300}}},
        {"Seven out, \\pau=600\\new shooter.\\pau=400\\  ",
         "Seven out, new shooter.",
         {{0, "Seven out, ", 0}, {600, "new shooter.", 0}, {400, "", 0}}},
        {"A.\\pau=300\\ \\pau=200\\B.", "A. B.", {{0, "A.", 0}, {500, "B.", 0}}},
        {"\\PAU=250\\\\Spd=200\\Hi.", "Hi.", {{250, "Hi.", 200}}},
        {"", "", {}},
        {"   ", "", {}},
        {"\\spd=180\\", "", {}},
    };
    for (const Case& c : cases) {
        ScriptedPicks random;
        const ParsedSpeech speech = parseSpeech(c.tagged, random);
        EXPECT_EQ(speech.shownText, c.shown) << c.tagged;
        EXPECT_EQ(piecesOf(speech), c.pieces) << c.tagged;
        // Without "|" there are no alternatives, so nothing is drawn.
        EXPECT_TRUE(random.asked.empty()) << c.tagged << ": no alternatives, no draw";
    }
}

TEST(SpeechText, MalformedTagsSayNothingAndLeaveTheWordsAround) {
    struct Case {
        const char* tagged;
        const char* shown;
        std::vector<Piece> pieces;
    };
    // A bad value (empty, non-numeric, negative, trailing letters, an overflow or a rate of 0), an
    // unknown tag or an empty tag still ends the piece but gives no pause or rate. An unclosed tag
    // loses its text only up to the next blank. A lone final backslash is dropped, and a too-long
    // pause is cut to longestPauseMilliseconds.
    const Case cases[] = {
        {"Go \\pau=\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\pau=abc\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\pau=-5\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\pau=12x\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\spd=0\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\emp\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\pau=400 on.", "Go  on.", {{0, "Go ", 0}, {0, " on.", 0}}},
        {"Go on.\\", "Go on.", {{0, "Go on.", 0}}},
        {"Go \\pau=99999999999999999999999\\on.", "Go on.", {{0, "Go ", 0}, {0, "on.", 0}}},
        {"Go \\pau=9999999\\on.", "Go on.", {{0, "Go ", 0}, {longestPauseMilliseconds, "on.", 0}}},
    };
    for (const Case& c : cases) {
        ScriptedPicks random;
        const ParsedSpeech speech = parseSpeech(c.tagged, random);
        EXPECT_EQ(speech.shownText, c.shown) << c.tagged;
        EXPECT_EQ(piecesOf(speech), c.pieces) << c.tagged;
    }
}

TEST(SpeechText, OneAlternativeIsSaidAsPickedAndKeepsTheOpeningRate) {
    struct Case {
        int pick;
        const char* shown;
        std::vector<Piece> pieces;
    };
    // The 180 rate comes before the first "|", yet it also governs the second alternative.
    const char* hardEight = "\\spd=180\\Hard eight. | Eight, \\pau=400\\it's hard.\\pau=400\\  It was the point.";
    const Case cases[] = {
        {1, "Hard eight.", {{0, "Hard eight.", 180}}},
        {2, "Eight, it's hard.  It was the point.",
         {{0, "Eight, ", 180}, {400, "it's hard.", 180}, {400, "  It was the point.", 180}}},
    };
    for (const Case& c : cases) {
        ScriptedPicks random({c.pick});
        const ParsedSpeech speech = parseSpeech(hardEight, random);
        // The draw is offered 2, the number of alternatives, and the pick is 1-based.
        EXPECT_EQ(random.asked, std::vector<int>{2});
        EXPECT_EQ(speech.shownText, c.shown) << c.pick;
        EXPECT_EQ(piecesOf(speech), c.pieces) << c.pick;
    }
}

TEST(SpeechText, EachOfThreeAlternativesCanBeSaid) {
    for (int pick = 1; pick <= 3; ++pick) {
        ScriptedPicks random({pick});
        EXPECT_EQ(parseSpeech("One.|Two.|Three.", random).shownText,
                  (std::vector<std::string>{"One.", "Two.", "Three."}[pick - 1]));
        EXPECT_EQ(random.asked, std::vector<int>{3});
    }
}

TEST(SpeechText, PiecesPointAtTheirWordsInTheShownText) {
    ScriptedPicks random;
    const ParsedSpeech speech =
        parseSpeech("\\spd=180\\Your bankroll is 300 dollars to start.  \\pau=700\\There are no limits.", random);
    ASSERT_EQ(speech.pieces.size(), 2u);
    // Each piece's shownOffset must point at its own words in the shown text, even after the pause
    // tag is removed.
    for (const SpeechPiece& piece : speech.pieces)
        EXPECT_EQ(speech.shownText.substr(piece.shownOffset, piece.text.size()), piece.text);
}

}  // namespace
}  // namespace rollwell
