// Feeds arbitrary text to the character file parser, as a damaged or
// hostile .acs file in the players folder would. What it accepts must hold
// only values the figure can be drawn with, and written back in the file's
// own form it must read back the same.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "characters/character_file.h"

namespace {

using namespace rollwell;

// A trap stops the process, and the fuzzer records the input that caused it; every rule below goes
// through this.
void check(bool holds) {
    if (!holds) __builtin_trap();
}

// to_chars with a format but no precision writes the shortest text that reads back to the same
// double, so 1.5 becomes "1.5"; the 512-byte buffer leaves room for large fixed values, and the
// check traps if it is not enough.
void number(std::string& out, double value) {
    char text[512];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    check(written.ec == std::errc());
    out.append(text, written.ptr);
}

// A colour is written as six lowercase hex digits after "#", so 0x1a2b3c becomes "#1a2b3c";
// noColour is written as "none" instead.
void colour(std::string& out, const char* key, CharacterColour value) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(value));
    out += key;
    out += " = ";
    out += value == noColour ? "none" : hex;
    out += '\n';
}

template <typename Value>
void choice(std::string& out, const char* key, Value value, std::initializer_list<const char*> words) {
    // The value's integer picks a word by position, so word i is written for value i; a value past
    // the list traps.
    const auto index = static_cast<std::size_t>(value);
    check(index < words.size());
    out += key;
    out += " = ";
    out += words.begin()[index];
    out += '\n';
}

// The whole character in the file's form, every key and channel written.
std::string written(const CharacterDefinition& c) {
    const CharacterAppearance& a = c.appearance;
    std::string out = "[appearance]\n";
    choice(out, "sex", a.sex, {"male", "female"});
    out += "height = " + std::to_string(a.height) + "\n";
    out += "build = ";
    number(out, a.build);
    out += '\n';
    colour(out, "skin", a.skin);
    colour(out, "hair", a.hair);
    choice(out, "hairStyle", a.hairStyle, {"bald", "balding", "short", "long", "bun", "curly"});
    choice(out, "facialHair", a.facialHair, {"none", "moustache", "beard"});
    // True gives index 0, which writes "yes".
    choice(out, "glasses", a.glasses ? 0 : 1, {"yes", "no"});
    colour(out, "shirt", a.shirt);
    colour(out, "jacket", a.jacket);
    colour(out, "vest", a.vest);
    choice(out, "neckwear", a.neckwear, {"none", "tie", "bowTie"});
    colour(out, "neckwearColour", a.neckwearColour);
    choice(out, "lower", a.lower, {"trousers", "skirt"});
    colour(out, "lowerColour", a.lowerColour);
    colour(out, "shoes", a.shoes);
    out += "[voice]\nlanguage = " + c.voice.language + "\nvariant = " + c.voice.variant +
           "\npitch = " + std::to_string(c.voice.pitch) + "\nSpeed = " + std::to_string(c.voice.speed) + "\n";
    for (const auto& [name, animation] : c.animations) {
        out += "[animation " + name + "]\n";
        out += animation.loops ? "loop = yes\n" : "loop = no\n";
        for (const CharacterKeyframe& frame : animation.keyframes) {
            // A keyframe line is "at <ms>:" followed by name=value for each pose channel, then the
            // dice hand.
            out += "at " + std::to_string(frame.atMilliseconds) + ":";
            for (const PoseChannel& channel : poseChannels) {
                out += ' ';
                out += channel.name;
                out += '=';
                // The channel's pointer to member selects which double of the pose is written.
                number(out, frame.pose.*channel.member);
            }
            out += frame.pose.dice == DiceHand::none   ? " dice=none"
                   : frame.pose.dice == DiceHand::left ? " dice=left"
                                                       : " dice=right";
            out += '\n';
        }
    }
    return out;
}

bool colourOrNone(CharacterColour value, bool noneAllowed) {
    // A colour is valid when it fits in 24 bits, or when it is noColour and none is allowed.
    return value <= 0xFFFFFF || (noneAllowed && value == noColour);
}

void checkValues(const CharacterDefinition& c) {
    const CharacterAppearance& a = c.appearance;
    check(a.height >= 50 && a.height <= 100);
    check(a.build >= 0.6 && a.build <= 1.6);
    // These six must be real colours; only jacket and vest may be none.
    for (CharacterColour value : {a.skin, a.hair, a.shirt, a.neckwearColour, a.lowerColour, a.shoes})
        check(colourOrNone(value, false));
    check(colourOrNone(a.jacket, true) && colourOrNone(a.vest, true));
    check(c.voice.pitch >= 0 && c.voice.pitch <= 99);
    check(c.voice.speed >= 0 && c.voice.speed <= 500);
    check(c.voice.language.find_first_of(" \t\n") == std::string::npos);
    check(c.voice.variant.find_first_of(" \t\n") == std::string::npos);
    for (const auto& [name, animation] : c.animations) {
        check(!name.empty() && name.find_first_of(" \t\n") == std::string::npos);
        check(!animation.keyframes.empty());
        // Starting at -1 lets the first keyframe sit at 0; each later time must be strictly
        // greater, up to 60000.
        int previous = -1;
        for (const CharacterKeyframe& frame : animation.keyframes) {
            check(frame.atMilliseconds > previous && frame.atMilliseconds <= 60000);
            previous = frame.atMilliseconds;
            for (const PoseChannel& channel : poseChannels) {
                const double value = frame.pose.*channel.member;
                // Every channel stays within ±360, and mouth and opacity are also held to the
                // range 0 to 1.
                check(value >= -360 && value <= 360);
            }
            check(frame.pose.mouth >= 0 && frame.pose.mouth <= 1);
            check(frame.pose.opacity >= 0 && frame.pose.opacity <= 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CharacterFileResult result = parseCharacterFile(text);
    // A character or the reasons there is none, never both nor neither.
    check(result.character.has_value() == result.errors.empty());
    // A text with no newline counts as one line, so an error line ranges from 0 to the newline
    // count plus 1.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const CharacterFileError& error : result.errors) check(error.line >= 0 && error.line <= lines);
    if (!result.character) return 0;
    checkValues(*result.character);
    // The round trip compares written text rather than structures: what was read, written, read
    // again and written again must give the same text.
    const std::string once = written(*result.character);
    const CharacterFileResult again = parseCharacterFile(once);
    check(again.character.has_value());
    check(written(*again.character) == once);
    return 0;
}
