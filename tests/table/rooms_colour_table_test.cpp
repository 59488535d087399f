/*
 * Tests the room colour table. Each element listed here gets its own colour under scheme 0, a
 * shared purple under scheme 1, a shared brown under scheme 2 and no colour under scheme 3. The
 * table from roomColourTable names each element once, in as many rows as this list has entries.
 */
#include "table/rooms_colour_table.h"

#include <gtest/gtest.h>

#include <set>

namespace rollwell {
namespace {

constexpr Rgb purple{128, 0, 128};
constexpr Rgb brown{128, 64, 0};
constexpr Rgb green{0, 128, 0};
constexpr Rgb lightGreen{0, 192, 0};
constexpr Rgb darkGreen{0, 64, 0};

// One element and its scheme 0 colour; schemes 1 and 2 give every element the same colour, so only
// scheme 0 needs a per-element entry.
struct ElementColour {
    RoomElement element;
    Rgb scheme0;
};

const ElementColour schemeZeroColours[] = {
    {RoomElement::signInNameList, green},          {RoomElement::positionPanelText, green},
    {RoomElement::signInHeading, green},           {RoomElement::purseLabel, lightGreen},
    {RoomElement::wonAndLostCounters, lightGreen}, {RoomElement::resultsWinners, darkGreen},
    {RoomElement::bankRollHeading, darkGreen},     {RoomElement::bankrollChooser, darkGreen},
};

TEST(RoomColourTable, EachSchemeGivesEveryElementItsColour) {
    for (const ElementColour& c : schemeZeroColours) {
        // The element's enum value is streamed with each failure, so a wrong entry can be found in
        // the list.
        const int row = static_cast<int>(c.element);
        EXPECT_EQ(roomElementColour(0, c.element), c.scheme0) << row;
        EXPECT_EQ(roomElementColour(1, c.element), purple) << row;
        EXPECT_EQ(roomElementColour(2, c.element), brown) << row;
        EXPECT_EQ(roomElementColour(3, c.element), std::nullopt) << row;
    }
}

TEST(RoomColourTable, TheTableNamesEveryElementOnce) {
    std::set<RoomElement> seen;
    // insert reports false for an element already in the set, so a row naming an element twice
    // fails here.
    for (const RoomElementColours& row : roomColourTable()) EXPECT_TRUE(seen.insert(row.element).second);
    // With no duplicates, equal sizes mean the table holds as many distinct elements as this list.
    EXPECT_EQ(seen.size(), std::size(schemeZeroColours));
}

}  // namespace
}  // namespace rollwell
