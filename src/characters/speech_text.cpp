/*
 * Parses a character's tagged text into the balloon's shown text and the pieces to be said.
 * parseSpeech keeps the opening tags and picks one of the '|' alternatives after them.
 * SpeechReader then copies plain characters into the shown text and applies spd and pau tags
 * between them. Each run of words between tags becomes a piece. It carries the pause gathered
 * before it, the current rate and its byte offset in the shown text. A pause left at the end
 * becomes a piece with no text.
 */
#include "characters/speech_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/random_source.h"

namespace rollwell {
namespace {

constexpr char tagMark = '\\';
constexpr char alternativeMark = '|';
constexpr std::string_view blanks = " \t\r\n";
// No rate above this is meant; it also keeps the arithmetic small.
constexpr int fastestWordsPerMinute = 10'000;

bool isBlank(char c) { return blanks.find(c) != std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The blanks and whole tags that open the text.
std::size_t leadingTagsLength(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (isBlank(text[at])) {
            ++at;
            continue;
        }
        // Only a backslash with a closing one later makes a whole tag; anything else ends the
        // opening run.
        const std::size_t close = text[at] == tagMark ? text.find(tagMark, at + 1) : std::string_view::npos;
        if (close == std::string_view::npos) break;
        at = close + 1;
    }
    return at;
}

std::string_view chosenAlternative(std::string_view text, RandomSource& random) {
    std::vector<std::string_view> alternatives;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find(alternativeMark, start);
        // With no bar left the rest is taken; "a|b|" gives "a", "b" and an empty alternative.
        alternatives.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (alternatives.size() == 1) return alternatives.front();
    // The pick is shifted down by one to index the alternatives.
    return alternatives[static_cast<std::size_t>(random.pickRandom(static_cast<int>(alternatives.size())) - 1)];
}

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The number of a tag body such as "pau= 900"; nothing when the body is
// another tag or not a whole number.
std::optional<long long> tagNumber(std::string_view body, std::string_view name) {
    const std::size_t equals = body.find('=');
    // The name is trimmed and compared without regard to case, so "PAU = 900" matches "pau".
    if (equals == std::string_view::npos || !sameLetters(trimmed(body.substr(0, equals)), name)) return std::nullopt;
    const std::string_view digits = trimmed(body.substr(equals + 1));
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty, partly numeric ("90ms") or negative values give nothing, so the tag is ignored.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

class SpeechReader {
public:
    ParsedSpeech read(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            if (text[at] != tagMark) {
                speech_.shownText += text[at++];
                continue;
            }
            endWords();
            const std::size_t close = text.find(tagMark, at + 1);
            // Without a closing mark the reader skips to the next blank: in "\pau=5 hi" the
            // "\pau=5" is dropped and " hi" is kept.
            if (close == std::string_view::npos) {
                // A tag left open ends with its word and does nothing.
                at = std::min(text.find_first_of(blanks, at), text.size());
            } else {
                applyTag(text.substr(at + 1, close - at - 1));
                at = close + 1;
            }
        }
        endWords();
        // A pause after the last words is kept as a textless piece at the end of the shown text.
        if (pause_ > 0) speech_.pieces.push_back({pause_, {}, rate_, speech_.shownText.size()});
        return std::move(speech_);
    }

private:
    void applyTag(std::string_view body) {
        // A rate must be positive and is capped at 10000. "\spd=0\" matches neither branch, so it
        // does nothing. Pauses add up to longestPauseMilliseconds: "\pau=300\" then "\pau=200\"
        // waits 500 ms.
        if (const auto rate = tagNumber(body, "spd"); rate && *rate > 0)
            rate_ = static_cast<int>(std::min<long long>(*rate, fastestWordsPerMinute));
        else if (const auto pause = tagNumber(body, "pau"))
            pause_ = static_cast<int>(std::min<long long>(pause_ + *pause, longestPauseMilliseconds));
    }

    // The words shown since the last tag become a piece; blanks alone stay
    // in the balloon but say nothing.
    void endWords() {
        const std::string_view words = std::string_view(speech_.shownText).substr(wordsStart_);
        if (!trimmed(words).empty()) {
            // The gathered pause goes to this piece and is cleared; a blank-only run leaves it for
            // the next piece.
            speech_.pieces.push_back({pause_, std::string(words), rate_, wordsStart_});
            pause_ = 0;
        }
        wordsStart_ = speech_.shownText.size();
    }

    ParsedSpeech speech_;
    std::size_t wordsStart_ = 0;
    int pause_ = 0;
    int rate_ = 0;
};

}  // namespace

ParsedSpeech parseSpeech(std::string_view taggedText, RandomSource& random) {
    const std::size_t leading = leadingTagsLength(taggedText);
    // Alternatives are split only after the opening tags, so those tags apply whichever
    // alternative is picked.
    const std::string_view alternative = trimmed(chosenAlternative(taggedText.substr(leading), random));
    std::string text(taggedText.substr(0, leading));
    // Blanks between the opening tags would only pad the balloon.
    text.erase(std::remove_if(text.begin(), text.end(), isBlank), text.end());
    text += alternative;
    return SpeechReader().read(text);
}

}  // namespace rollwell
