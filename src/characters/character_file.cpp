/*
 * Turns the line-based text of a character file into a CharacterDefinition, collecting every error
 * with its line number instead of stopping at the first one. Parser walks the text a line at a
 * time. A section header selects which key table applies, key = value lines go through that
 * table's setter, and "at" lines append keyframes to the current animation. Setters are closures
 * built from member pointers; each checks one value and stores it only when it is valid. A
 * character is returned only if no error was found, including the final check that every animation
 * has keyframes.
 */
#include "characters/character_file.h"

#include <functional>
#include <map>
#include <set>

#include "characters/character_file_values.h"

namespace rollwell {

namespace {

// A setter checks one value and stores it; it returns what is wrong, or "".
template <typename Record>
using Setter = std::function<std::string(Record&, std::string_view)>;

// The bounds appear in the message cut to int, so build's 0.6 to 1.6 reads "from 0 to 1". The
// stored value is cast to Field, so a height of 84.7 is stored as 84.
template <typename Record, typename Field>
Setter<Record> numberIn(Field Record::*member, double lowest, double highest) {
    // Captures the member pointer and bounds by value, so the setter outlives this call.
    return [=](Record& record, std::string_view text) -> std::string {
        const auto number = parseNumber(text);
        if (!number || *number < lowest || *number > highest)
            return "wants a number from " + std::to_string(static_cast<int>(lowest)) + " to " +
                   std::to_string(static_cast<int>(highest));
        record.*member = static_cast<Field>(*number);
        return {};
    };
}

template <typename Record>
Setter<Record> colour(CharacterColour Record::*member, bool noneAllowed) {
    return [=](Record& record, std::string_view text) -> std::string {
        const auto value = parseColour(text, noneAllowed);
        // "none" is accepted only for fields built with noneAllowed, here jacket and vest, which
        // then hold noColour.
        if (!value) return noneAllowed ? "wants a colour #rrggbb or none" : "wants a colour #rrggbb";
        record.*member = *value;
        return {};
    };
}

template <typename Record, typename Value>
Setter<Record> choice(Value Record::*member, std::vector<std::pair<std::string_view, Value>> choices) {
    return [=](Record& record, std::string_view text) -> std::string {
        const auto value = parseChoice(text, choices);
        if (!value) return "wants " + choiceList(choices);
        record.*member = *value;
        return {};
    };
}

template <typename Record>
Setter<Record> word(std::string Record::*member) {
    return [=](Record& record, std::string_view text) -> std::string {
        // Only spaces and tabs are rejected. Because the value was trimmed, "variant =" stores an
        // empty string.
        if (text.find_first_of(" \t") != std::string_view::npos) return "wants one word";
        record.*member = std::string(text);
        return {};
    };
}

// Shared by glasses and loop, so both accept exactly "yes" or "no".
const std::vector<std::pair<std::string_view, bool>> yesNo{{"yes", true}, {"no", false}};

// std::less<> lets find look up a string_view key directly. Keys must match exactly, case
// included.
const std::map<std::string_view, Setter<CharacterAppearance>, std::less<>> appearanceKeys{
    {"sex", choice(&CharacterAppearance::sex, {{"male", CharacterSex::male}, {"female", CharacterSex::female}})},
    {"height", numberIn(&CharacterAppearance::height, 50, 100)},
    {"build", numberIn(&CharacterAppearance::build, 0.6, 1.6)},
    {"skin", colour(&CharacterAppearance::skin, false)},
    {"hair", colour(&CharacterAppearance::hair, false)},
    {"hairStyle", choice(&CharacterAppearance::hairStyle, {{"bald", HairStyle::bald},
                                                           {"balding", HairStyle::balding},
                                                           {"short", HairStyle::short_},
                                                           {"long", HairStyle::long_},
                                                           {"bun", HairStyle::bun},
                                                           {"curly", HairStyle::curly}})},
    {"facialHair", choice(&CharacterAppearance::facialHair, {{"none", FacialHair::none},
                                                             {"moustache", FacialHair::moustache},
                                                             {"beard", FacialHair::beard}})},
    {"glasses", choice(&CharacterAppearance::glasses, yesNo)},
    {"shirt", colour(&CharacterAppearance::shirt, false)},
    {"jacket", colour(&CharacterAppearance::jacket, true)},
    {"vest", colour(&CharacterAppearance::vest, true)},
    {"neckwear", choice(&CharacterAppearance::neckwear,
                        {{"none", Neckwear::none}, {"tie", Neckwear::tie}, {"bowTie", Neckwear::bowTie}})},
    {"neckwearColour", colour(&CharacterAppearance::neckwearColour, false)},
    {"lower", choice(&CharacterAppearance::lower,
                     {{"trousers", LowerGarment::trousers}, {"skirt", LowerGarment::skirt}})},
    {"lowerColour", colour(&CharacterAppearance::lowerColour, false)},
    {"shoes", colour(&CharacterAppearance::shoes, false)},
};

// pitch is limited to 0 to 99 and the speed key to 0 to 500. Both are truncated to int when
// stored.
const std::map<std::string_view, Setter<CharacterVoice>, std::less<>> voiceKeys{
    {"language", word(&CharacterVoice::language)},
    {"variant", word(&CharacterVoice::variant)},
    {"pitch", numberIn(&CharacterVoice::pitch, 0, 99)},
    {"Speed", numberIn(&CharacterVoice::speed, 0, 500)},
};

// An animation section takes only this key; its keyframes come on "at" lines instead.
const std::map<std::string_view, Setter<CharacterAnimation>, std::less<>> animationKeys{
    {"loop", choice(&CharacterAnimation::loops, yesNo)},
};

// Upper bound for a keyframe's time, also quoted in the keyframe error message.
constexpr int longestAnimationMilliseconds = 60000;

class Parser {
public:
    // line_ is counted before each line is parsed, so errors are 1-based. A trailing newline adds
    // no extra line, since the loop stops once the text is empty: "a\nb\n" is two lines.
    CharacterFileResult parse(std::string_view text) {
        while (!text.empty()) {
            ++line_;
            const auto end = text.find('\n');
            parseLine(trimmed(text.substr(0, end)));
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        }
        for (const auto& [name, animation] : character_.animations)
            if (animation.keyframes.empty()) errors_.push_back({0, "animation " + name + " has no keyframes"});
        CharacterFileResult result;
        // On any error, character stays empty and only the errors are returned.
        if (errors_.empty()) result.character = std::move(character_);
        result.errors = std::move(errors_);
        return result;
    }

private:
    enum class Section { none, appearance, voice, animation };

    void error(std::string message) { errors_.push_back({line_, std::move(message)}); }

    // Checks run in this order: blank or '#' lines, then headers, then lines starting with "at "
    // (lowercase, with a space), then key = value.
    void parseLine(std::string_view text) {
        if (text.empty() || text.front() == '#') return;
        if (text.front() == '[') return openSection(text);
        if (text.substr(0, 3) == "at ") return keyframe(text.substr(3));
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) return error("expected key = value");
        const auto key = trimmed(text.substr(0, equals));
        const auto value = trimmed(text.substr(equals + 1));
        switch (section_) {
            case Section::appearance: return set(appearanceKeys, character_.appearance, key, value);
            case Section::voice: return set(voiceKeys, character_.voice, key, value);
            // animation_ is non-null here, because openSection sets it together with
            // Section::animation.
            case Section::animation: return set(animationKeys, *animation_, key, value);
            case Section::none: return error("\"" + std::string(key) + "\" comes before any [section]");
        }
    }

    template <typename Keys, typename Record>
    void set(const Keys& keys, Record& record, std::string_view key, std::string_view value) {
        const auto setter = keys.find(key);
        if (setter == keys.end()) return error("unknown key \"" + std::string(key) + "\"");
        const std::string problem = setter->second(record, value);
        // Example message: height wants a number from 50 to 100, not "120".
        if (!problem.empty()) error(std::string(key) + " " + problem + ", not \"" + std::string(value) + "\"");
    }

    void openSection(std::string_view text) {
        // Reset first, so after a bad header the following lines report "comes before any
        // [section]" rather than landing in the previous section.
        section_ = Section::none;
        // text starts with '[', so it is not empty and back() is valid.
        if (text.back() != ']') return error("a section header ends with ]");
        const auto inside = trimmed(text.substr(1, text.size() - 2));
        if (inside == "appearance" || inside == "voice") {
            // Only appearance and voice are recorded here, each allowed once; animations are
            // checked through the map below.
            if (!seenSections_.insert(std::string(inside)).second)
                return error("[" + std::string(inside) + "] appears twice");
            section_ = inside == "voice" ? Section::voice : Section::appearance;
            return;
        }
        // Needs the exact prefix "animation " with one space; extra spaces before the name are
        // trimmed next.
        if (inside.substr(0, 10) != "animation ") return error("unknown section [" + std::string(inside) + "]");
        const std::string name(trimmed(inside.substr(10)));
        if (name.empty() || name.find_first_of(" \t") != std::string::npos)
            return error("an animation's name is one word");
        // try_emplace keeps the first animation of a name, and a repeat is reported instead of
        // replacing it.
        const auto [place, added] = character_.animations.try_emplace(name);
        if (!added) return error("animation " + name + " appears twice");
        animation_ = &place->second;
        section_ = Section::animation;
    }

    void keyframe(std::string_view text) {
        if (section_ != Section::animation) return error("a keyframe belongs in an [animation] section");
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) return error("a keyframe reads \"at TIME: channel=value ...\"");
        const auto time = parseNumber(trimmed(text.substr(0, colon)));
        auto& frames = animation_->keyframes;
        // -1 lets the first keyframe sit at time 0.
        const int previous = frames.empty() ? -1 : frames.back().atMilliseconds;
        // The time is truncated before the comparison. After a keyframe at 250, "250.7" becomes
        // 250 and is rejected, while "251.2" is stored as 251.
        if (!time || *time < 0 || *time > longestAnimationMilliseconds || static_cast<int>(*time) <= previous)
            return error("a keyframe's time is whole milliseconds after the one before, up to 60000");
        // Each frame starts from the previous frame's pose, so channels it does not name carry
        // over; the first starts from the default pose.
        CharacterKeyframe frame{static_cast<int>(*time), frames.empty() ? CharacterPose{} : frames.back().pose};
        std::string_view rest = text.substr(colon + 1);
        while (!(rest = trimmed(rest)).empty()) {
            const auto end = rest.find_first_of(" \t");
            // The first bad channel drops the whole keyframe. Later keyframes are then compared
            // with the last one that was accepted.
            if (!setChannel(frame.pose, rest.substr(0, end))) return;
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        }
        frames.push_back(frame);
    }

    bool setChannel(CharacterPose& pose, std::string_view assignment) {
        const auto equals = assignment.find('=');
        const auto name = assignment.substr(0, equals);
        // An assignment with no '=' gets empty text, which then fails the number or dice check.
        const auto text = equals == std::string_view::npos ? std::string_view{} : assignment.substr(equals + 1);
        if (name == "dice") {
            const auto hand = parseChoice(text, diceHands);
            if (!hand) error("dice wants " + choiceList(diceHands) + ", not \"" + std::string(text) + "\"");
            // dice is not among poseChannels, so it is handled separately as a word.
            if (hand) pose.dice = *hand;
            return hand.has_value();
        }
        for (const PoseChannel& channel : poseChannels) {
            if (channel.name != name) continue;
            const auto value = parseNumber(text);
            // The 0 to 1 check applies to opacity and mouth; every channel must also fall within
            // -360 to 360.
            const bool fraction = name == "opacity" || name == "mouth";
            if (!value || (fraction && (*value < 0 || *value > 1)) || *value < -360 || *value > 360) {
                error(std::string(name) + (fraction ? " wants a number from 0 to 1" : " wants a number from -360 to 360") +
                      ", not \"" + std::string(text) + "\"");
                return false;
            }
            pose.*channel.member = *value;
            return true;
        }
        error("unknown channel \"" + std::string(name) + "\"");
        return false;
    }

    const std::vector<std::pair<std::string_view, DiceHand>> diceHands{
        {"none", DiceHand::none}, {"left", DiceHand::left}, {"right", DiceHand::right}};

    CharacterDefinition character_;
    std::vector<CharacterFileError> errors_;
    std::set<std::string> seenSections_;
    Section section_ = Section::none;
    // Points into character_.animations. std::map nodes stay in place when later animations are
    // added, so the pointer remains valid.
    CharacterAnimation* animation_ = nullptr;
    int line_ = 0;
};

}  // namespace

std::string CharacterFileError::text() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

// A fresh Parser per call, so line count, sections and errors never carry over between files.
CharacterFileResult parseCharacterFile(std::string_view text) { return Parser().parse(text); }

}  // namespace rollwell
