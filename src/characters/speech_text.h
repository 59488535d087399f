#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rollwell {

class RandomSource;

// One stretch of speech: a silence, then words said at one rate.
struct SpeechPiece {
    int pauseMilliseconds = 0;
    std::string text;  // may be empty after a closing pause
    int wordsPerMinute = 0;  // 0: the voice's own rate
    std::size_t shownOffset = 0;  // where `text` starts in the shown text (bytes)

    bool operator==(const SpeechPiece&) const = default;
};

// A character's text made ready to say: what the balloon shows and what is
// spoken, piece by piece.
struct ParsedSpeech {
    std::string shownText;  // the chosen alternative without its tags
    std::vector<SpeechPiece> pieces;

    bool silent() const { return pieces.empty(); }
};

// Reads the speech tags: "\spd=N\" sets the rate in words per minute from
// there on, "\pau=N\" pauses N milliseconds (a blank may follow "="). Of
// alternatives separated by "|" one is said, picked by `random`; tags before
// the first word (the rate put in front by the speaker) apply to each.
// Unknown or malformed tags are dropped, saying nothing.
ParsedSpeech parseSpeech(std::string_view taggedText, RandomSource& random);

// Longer pauses are cut to this, so a mistyped tag cannot hold up the game.
inline constexpr int longestPauseMilliseconds = 60'000;

}  // namespace rollwell
