#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "characters/character_pose.h"

namespace rollwell {

// A colour as 0xRRGGBB; `none` where a piece of clothing may be left off.
using CharacterColour = std::uint32_t;
inline constexpr CharacterColour noColour = 0xFFFFFFFFu;

enum class CharacterSex { male, female };
enum class HairStyle { bald, balding, short_, long_, bun, curly };
enum class Neckwear { none, tie, bowTie };
enum class LowerGarment { trousers, skirt };
enum class FacialHair { none, moustache, beard };

// How the figure looks; drawn by the game's own painter.
struct CharacterAppearance {
    CharacterSex sex = CharacterSex::male;
    int height = 84;     // pixels from the shoes to the top of the head
    double build = 1.0;  // shoulder and waist width against an average figure
    CharacterColour skin = 0xE0B090;
    CharacterColour hair = 0x5A3A20;
    HairStyle hairStyle = HairStyle::short_;
    FacialHair facialHair = FacialHair::none;
    bool glasses = false;
    CharacterColour shirt = 0xFFFFFF;
    CharacterColour jacket = noColour;
    CharacterColour vest = noColour;
    Neckwear neckwear = Neckwear::none;
    CharacterColour neckwearColour = 0x000000;
    LowerGarment lower = LowerGarment::trousers;
    CharacterColour lowerColour = 0x303040;
    CharacterColour shoes = 0x202020;
};

// How the character sounds through espeak-ng.
struct CharacterVoice {
    std::string language = "en-us";
    std::string variant;  // an espeak-ng variant such as "m3" or "f2"; empty for the plain voice
    int pitch = 50;       // 0 to 99
    int speed = 0;        // words per minute; 0 when the character has no rate of its own
};

struct CharacterDefinition {
    CharacterAppearance appearance;
    CharacterVoice voice;
    std::map<std::string, CharacterAnimation> animations;

    const CharacterAnimation* animation(const std::string& name) const {
        const auto found = animations.find(name);
        return found == animations.end() ? nullptr : &found->second;
    }
};

}  // namespace rollwell
