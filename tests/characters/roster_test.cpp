#include "characters/roster.h"

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(Roster, TheDefaultRosterFillsSlotsOneToTenWithIdsAndDisplayNames) {
    const auto roster = readRoster("", 10);
    ASSERT_TRUE(roster.has_value());
    ASSERT_EQ(roster->size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ((*roster)[static_cast<std::size_t>(i)].slot, i + 1) << i;
    EXPECT_EQ(roster->front().id, "Hal1M");
    EXPECT_EQ(roster->front().displayName, "Hal");
    EXPECT_EQ((*roster)[9].id, "DealerWW");
    EXPECT_EQ((*roster)[9].slot, walkingDealerSlot);
    EXPECT_EQ((*roster)[1].sex, 'F');
}

TEST(Roster, PositionCharactersNameSlotsThroughTheirWords) {
    struct Case {
        char position;
        std::optional<int> slot;
    };
    for (const Case& c : {Case{'1', 1}, Case{'6', 6}, Case{'7', 7}, Case{'9', 9}, Case{'W', 10}, Case{'w', 10},
                          Case{'E', 11}, Case{'e', 11}, Case{'0', std::nullopt}, Case{'X', std::nullopt}}) {
        EXPECT_EQ(slotOfPositionCharacter(c.position), c.slot) << c.position;
    }
    EXPECT_EQ(slotHome(7).x, 275);
    EXPECT_EQ(slotHome(7).y, 320);
    EXPECT_EQ(slotHome(11).positionWord, "TableEast");
}

TEST(Roster, ARosterThatRunsOutOrHasAnEmptyEntryCannotStartTheGame) {
    // More files than entries, a last entry without its separator, an empty entry.
    EXPECT_FALSE(readRoster("Hal1M.acs | Mary2F.acs | ", 3).has_value());
    EXPECT_FALSE(readRoster("Hal1M.acs | Mary2F.acs", 2).has_value());
    EXPECT_TRUE(readRoster("Hal1M.acs | Mary2F.acs", 1).has_value());
    EXPECT_FALSE(readRoster("Hal1M.acs |  | Mary2F.acs | ", 2).has_value());
    // Extra entries beyond the files are ignored.
    EXPECT_EQ(readRoster("", 3)->size(), 3u);
}

TEST(Roster, AnEntryNamingNoSlotStaysUnplaced) {
    const auto roster = readRoster("Odd0M.acs | X.acs | ", 2);
    ASSERT_TRUE(roster.has_value());
    EXPECT_EQ((*roster)[0].slot, 0);
    EXPECT_EQ((*roster)[1].slot, 0);
}

}  // namespace
}  // namespace rollwell

namespace rollwell {
namespace {

TEST(Roster, TheTableEastFigureJoinsWhenItsFileIsThere) {
    const auto roster = readRoster("", 11);
    ASSERT_TRUE(roster.has_value());
    EXPECT_EQ(roster->back().id, "PitbossEM");
    EXPECT_EQ(roster->back().slot, 11);
}

}  // namespace
}  // namespace rollwell
