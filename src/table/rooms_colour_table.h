#pragma once

#include <optional>
#include <span>

#include "base/colour.h"

namespace rollwell {

// The parts of the panels that take the room's colours.
enum class RoomElement {
    signInNameList,      // background of the sign-in name list
    positionPanelText,   // background of the seat panel's text
    signInHeading,       // background of the sign-in heading
    purseLabel,          // background of the purse label
    wonAndLostCounters,  // text colour of the games won and lost
    resultsWinners,      // background of the results panel's winners box
    bankRollHeading,     // background of the money manager's "Bank Roll" heading
    bankrollChooser,     // background of the bankroll chooser
};

// One element's colour in rooms of scheme 0, 1 and 2.
struct RoomElementColours {
    RoomElement element;
    Rgb scheme0;
    Rgb scheme1;
    Rgb scheme2;
};

// Every element with its colours, one row each.
std::span<const RoomElementColours> roomColourTable();

// The colour of `element` in a room of `scheme`; nothing in scheme 3,
// whose rooms leave every colour as it is.
std::optional<Rgb> roomElementColour(int scheme, RoomElement element);

}  // namespace rollwell
