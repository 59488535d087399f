#pragma once

#include <array>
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

inline constexpr std::string_view missingCharactersMessage =
    "Sorry, I can't find all the characters for this game.  The proram will end.\r\n\r\n"
    "The game archive may have been corrupted, download again and re-install.\r\n\r\nThe program will end.";

// The first `fileCount` entries of the roster ("Characters Used", empty
// meaning the default), each cut off at the next " | ". Nothing when the
// roster runs out or an entry is empty: the game cannot start. An entry
// whose position character names no slot, or a name too short to hold one,
// gives slot 0 and is left unplaced.
std::optional<std::vector<RosterEntry>> readRoster(std::string_view roster, int fileCount);

}  // namespace rollwell
