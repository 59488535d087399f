#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/character_slots.h"

namespace rollwell {


// Where each slot's character stands: its position word and the top-left
// corner of its home on the 1024 by 768 table.
struct SlotHome {
    std::string_view positionWord;
    int x;
    int y;
};
// By slot 1..11 (index 0 holds nothing).
const SlotHome& slotHome(int slot);

// The slot a file's position character names: the digit of the slot, "W"
// for the walking dealer, "E" for the table-east figure, in either case,
// turned into its position word first. Nothing for any other character
// ("0" names "dtTalk", which has no slot).
std::optional<int> slotOfPositionCharacter(char position);

// One character of the roster: "Hal1M.acs" is ID "Hal1M", display name
// "Hal", slot 1, male.
struct RosterEntry {
    std::string fileName;
    std::string id;
    std::string displayName;
    int slot = 0;
    char sex = 'M';
};

// The roster ("Characters Used"): file names in the players folder, each
// followed by " | ". It names the files the game loads; any other file in
// the folder is left alone. Empty means the default roster.
//
// A damaged roster reads as the default one. It is damaged when
//   - it does not end in " | ", or an entry between separators is empty;
//   - an entry is not a plain file name ending in ".acs" (any case);
//   - a name is too short for a display name, a position character and a
//     sex character ("Hal1M.acs"), or its position character names no slot;
//   - two entries stand in the same slot;
//   - one of the slots 1 to 10 (the six seats, the crew and the walking
//     dealer) is not named: the table is never short of a character because
//     of the setting. Only the figure at the table's east end may be left out.
std::vector<RosterEntry> readRoster(std::string_view roster);

// A roster file that gave no character, and why when it is known.
struct UnloadedCharacter {
    std::string fileName;
    std::string problem;  // "it is not there", "line 12: unknown key ..."; may be empty
};

// What the player is told when some characters could not be loaded: the
// files, why, and the folder they should be in. The game goes on without them.
std::string unloadedCharactersMessage(const std::vector<UnloadedCharacter>& unloaded, std::string_view folder);

}  // namespace rollwell
