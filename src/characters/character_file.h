#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_definition.h"

namespace rollwell {

struct CharacterFileError {
    int line = 0;  // 1-based; 0 for the file as a whole
    std::string message;

    std::string text() const;  // "line 12: ..." as shown to a player
};

// What reading a character file gave: the character, or every error found.
struct CharacterFileResult {
    std::optional<CharacterDefinition> character;
    std::vector<CharacterFileError> errors;
};

// Reads the text of a character file:
//
//   # a comment
//   [appearance]            key = value lines: sex, height, build, colours...
//   [voice]                 language, variant, pitch, Speed
//   [animation NAME]        loop = yes|no, then keyframes in rising time:
//   at 250: rightShoulder=40 rightElbow=60 dice=right
//
// A keyframe changes only the channels it names; the rest carry over from
// the keyframe before (the first starts from the standing pose).
CharacterFileResult parseCharacterFile(std::string_view text);

}  // namespace rollwell
