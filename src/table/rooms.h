#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_store.h"

namespace rollwell {

// A room picture is named display name + blank + scheme digit + ".jpg",
// for example "Green Apple 0.jpg"; the digit picks the colours of the
// panels and the small table sign.

// The file name without its last six characters (blank, digit, ".jpg").
std::string roomDisplayName(std::string_view fileName);

// The digit before ".jpg": 0 to 3. Any other character, and the digits 4
// to 9, which have no colours and no sign, give scheme 0.
int roomColourScheme(std::string_view fileName);

// Schemes 0, 1 and 2 have their own sign picture; scheme 3 shows that of 0.
int tableSignScheme(int colourScheme);

// The one room name the table refuses to show (an empty chooser entry).
bool isRefusedRoom(std::string_view crapsRoom);

// Both room choosers: the file names and, in the same order, what the
// player sees.
struct RoomChooser {
    std::vector<std::string> fileNames;
    std::vector<std::string> displayNames;
};

// The chooser for these room pictures, sorted by name whatever their case.
RoomChooser roomChooser(std::vector<std::string> fileNames);

// The player picked the entry at `position` (0 up): its file name becomes
// the room and is stored as "Craps Room". Nothing for a position the
// chooser does not have.
std::optional<std::string> chooseRoom(const RoomChooser& chooser, int position, SettingsStore& store);

}  // namespace rollwell
