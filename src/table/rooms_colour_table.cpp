/*
 * Holds a fixed table that gives each room element one colour per scheme from 0 to 2, and finds an
 * element's row by linear search. Scheme 3 yields no colour, so its rooms keep the colours they
 * have.
 */
#include "table/rooms_colour_table.h"

#include <algorithm>
#include <array>

namespace rollwell {
namespace {

constexpr Rgb purple{128, 0, 128};
constexpr Rgb brown{128, 64, 0};
constexpr Rgb green{0, 128, 0};
constexpr Rgb lightGreen{0, 192, 0};
constexpr Rgb darkGreen{0, 64, 0};

// One row for each of the eight `RoomElement` values, in enum order.
constexpr std::array<RoomElementColours, 8> table{{
    {RoomElement::signInNameList, green, purple, brown},
    {RoomElement::positionPanelText, green, purple, brown},
    {RoomElement::signInHeading, green, purple, brown},
    {RoomElement::purseLabel, lightGreen, purple, brown},
    {RoomElement::wonAndLostCounters, lightGreen, purple, brown},
    {RoomElement::resultsWinners, darkGreen, purple, brown},
    {RoomElement::bankRollHeading, darkGreen, purple, brown},
    {RoomElement::bankrollChooser, darkGreen, purple, brown},
}};

constexpr int unchangedScheme = 3;

}  // namespace

std::span<const RoomElementColours> roomColourTable() {
    return table;
}

std::optional<Rgb> roomElementColour(int scheme, RoomElement element) {
    // Scheme 3 returns before the table is searched.
    if (scheme == unchangedScheme) return std::nullopt;
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.element == element; });
    // An element with no row gives nothing rather than a default colour.
    if (row == table.end()) return std::nullopt;
    switch (scheme) {
        case 1:
            return row->scheme1;
        case 2:
            return row->scheme2;
        // Every scheme other than 1, 2 and 3, including negative ones and 4 or more, takes the
        // scheme 0 colour. For example, scheme 5 gives green for `signInNameList`.
        default:
            return row->scheme0;
    }
}

}  // namespace rollwell
