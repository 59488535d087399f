/*
 * Tests readRoster, which turns a roster text into slot entries. The text is a list of character
 * file names, each followed by " | ". Each entry gets its slot from the position character in its
 * name, plus an id, a display name and a sex letter. A roster damaged in any way reads as the
 * whole default list. The tests also cover slot home positions and the message that lists files
 * which could not be loaded.
 */
#include "characters/roster.h"

#include <gtest/gtest.h>

#include "settings/setting_keys.h"

namespace rollwell {
namespace {

// Rosters are compared by file name alone, so one expectation covers order, count and spelling.
std::vector<std::string> fileNames(const std::vector<RosterEntry>& roster) {
    std::vector<std::string> names;
    for (const RosterEntry& entry : roster) names.push_back(entry.fileName);
    return names;
}

TEST(Roster, TheDefaultRosterFillsEverySlotWithIdsAndDisplayNames) {
    // An empty text reads as the default: eleven entries whose slots run 1 to 11 in order, with
    // DealerWW in slot 10 and PitbossEM in slot 11.
    const std::vector<RosterEntry> roster = readRoster("");
    ASSERT_EQ(roster.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(roster[static_cast<std::size_t>(i)].slot, i + 1) << i;
    EXPECT_EQ(roster.front().id, "Hal1M");
    EXPECT_EQ(roster.front().displayName, "Hal");
    EXPECT_EQ(roster[9].id, "DealerWW");
    EXPECT_EQ(roster[9].slot, walkingDealerSlot);
    // The sex is the letter after the position character, so Mary2F gives 'F'.
    EXPECT_EQ(roster[1].sex, 'F');
    EXPECT_EQ(roster.back().id, "PitbossEM");
    EXPECT_EQ(roster.back().slot, tableEastSlot);
}

TEST(Roster, PositionCharactersNameSlotsThroughTheirWords) {
    struct Case {
        char position;
        std::optional<int> slot;
    };
    // Digits 1 to 9 are their own slot, W or w is 10, E or e is 11, and 0 or any other character
    // names no slot.
    for (const Case& c : {Case{'1', 1}, Case{'6', 6}, Case{'7', 7}, Case{'9', 9}, Case{'W', 10}, Case{'w', 10},
                          Case{'E', 11}, Case{'e', 11}, Case{'0', std::nullopt}, Case{'X', std::nullopt}}) {
        EXPECT_EQ(slotOfPositionCharacter(c.position), c.slot) << c.position;
    }
    EXPECT_EQ(slotHome(7).x, 275);
    EXPECT_EQ(slotHome(7).y, 320);
    EXPECT_EQ(slotHome(11).positionWord, "TableEast");
}

// The ten of the table in another order, with other people in two seats
// and no table-east figure.
constexpr std::string_view ownRoster =
    "DealerWW.acs | Bob1M.acs | Sue2f.ACS | Marvin3M.acs | Marty4M.acs | Mona5F.acs | Jan6M.acs | Dealer7M.acs | "
    "Boxman8M.acs | Stickman9M.acs | ";

TEST(Roster, APlayersOwnRosterNamesTheFilesAndSlots) {
    // Entries keep the roster's order, but each slot comes from the name, so DealerWW listed first
    // still takes slot 10. The id drops the extension whatever its case, and a lower-case sex
    // letter is kept as written.
    const std::vector<RosterEntry> roster = readRoster(ownRoster);
    ASSERT_EQ(roster.size(), 10u);
    EXPECT_EQ(roster[0].slot, walkingDealerSlot);
    EXPECT_EQ(roster[1].fileName, "Bob1M.acs");
    EXPECT_EQ(roster[1].displayName, "Bob");
    EXPECT_EQ(roster[1].slot, 1);
    EXPECT_EQ(roster[2].fileName, "Sue2f.ACS");
    EXPECT_EQ(roster[2].id, "Sue2f");
    EXPECT_EQ(roster[2].sex, 'f');
    EXPECT_EQ(roster[2].slot, 2);
}

// The roster with `entry` (and its separator) put in place of `from`.
std::string replaced(std::string_view roster, std::string_view from, std::string_view entry) {
    std::string text(roster);
    const std::string cut = std::string(from) + " | ";
    // An empty entry removes the old name together with its separator. For example, replaced(own,
    // "Sue2f.ACS", "") leaves slot 2 with no file.
    text.replace(text.find(cut), cut.size(), entry.empty() ? std::string() : std::string(entry) + " | ");
    return text;
}

TEST(Roster, ADamagedRosterReadsAsTheDefault) {
    const std::vector<std::string> defaults = fileNames(readRoster(setting::defaultCharacterList));
    const std::string own(ownRoster);
    // Each damage falls back to the entire default, never to a partly read roster.
    const std::pair<const char*, std::string> damaged[] = {
        {"no separator after the last entry", own.substr(0, own.size() - 3)},
        {"a separator without its blank", own.substr(0, own.size() - 1)},
        {"an empty entry", own + " | "},
        {"a blank entry", own + "  | "},
        {"only separators", " |  | "},
        {"a name with no slot", own + "Odd0M.acs | "},
        {"a copy beside a real file", own + "Hal1M - Copy.acs | "},
        {"a name too short for a display name", replaced(own, "Bob1M.acs", "1M.acs")},
        {"a name too short for a slot", replaced(own, "Bob1M.acs", "M.acs")},
        {"a name that is only the extension", own + ".acs | "},
        {"another extension", own + "PitbossEM.txt | "},
        {"no extension", own + "PitbossEM | "},
        {"a path", own + "../PitbossEM.acs | "},
        {"a path with back slashes", own + "x\\PitbossEM.acs | "},
        {"a NUL in a name", own + std::string("Pit\0bossEM.acs | ", 17)},
        {"two in one slot", own + "Hal1M.acs | "},
        {"the same file twice", own + "Bob1M.acs | "},
        {"a seat left out", replaced(own, "Sue2f.ACS", "")},
        {"the walking dealer left out", replaced(own, "DealerWW.acs", "")},
        {"the dealer left out", replaced(own, "Dealer7M.acs", "")},
        {"an older roster cut short", "Hal1M.acs | Mary2F.acs | "},
        {"no separators at all", "Hal1M.acs, Mary2F.acs"},
        {"text of another setting", "Green Apple 0.jpg"},
    };
    for (const auto& [what, roster] : damaged) EXPECT_EQ(fileNames(readRoster(roster)), defaults) << what;
    // Adding one valid table-east entry still reads as eleven entries, so the cases above fail on
    // their damage and not on having an eleventh entry.
    EXPECT_EQ(fileNames(readRoster(own + "PitbossEM.acs | ")).size(), 11u);
}

TEST(Roster, TheMessageNamesEveryUnloadedFileWhyAndWhere) {
    // With several files the wording is plural, and with one it is singular. An empty reason drops
    // the parentheses, and the folder is printed on its own line.
    const std::string several = unloadedCharactersMessage(
        {{"Hal1M.acs", "it is not there"}, {"Mary2F.acs", "line 3: unknown key \"hieght\""}, {"Jan6M.acs", ""}},
        "/games/rollwell/players");
    EXPECT_EQ(several,
              "These character files could not be loaded:\n\n"
              "Hal1M.acs (it is not there)\n"
              "Mary2F.acs (line 3: unknown key \"hieght\")\n"
              "Jan6M.acs\n"
              "\nThey belong in the folder\n/games/rollwell/players\n\n"
              "The game goes on without their characters. Installing the game again puts back the files it came "
              "with.");
    const std::string one = unloadedCharactersMessage({{"Dealer7M.acs", "it is not a plain file"}}, "/p");
    EXPECT_EQ(one,
              "This character file could not be loaded:\n\nDealer7M.acs (it is not a plain file)\n"
              "\nIt belongs in the folder\n/p\n\n"
              "The game goes on without its character. Installing the game again puts back the files it came with.");
}

}  // namespace
}  // namespace rollwell
