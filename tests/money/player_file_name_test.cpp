/*
 * Checks how a player's name becomes the file name of that player's purse record. A name usable as
 * it stands gets "_purse.dta" appended; any other name has characters escaped as a percent sign
 * and two upper-case hex digits and gets "_purse.esc.dta". A name too long for 255 bytes is cut
 * and given a tilde and the whole name's hash. Writing and reading records for awkward names shows
 * each lands in its own file inside the data folder.
 */
#include "money/player_file_name.h"

#include <gtest/gtest.h>

#include <set>

#include "money/player_file_purse.h"
#include "money/temp_folder.h"

namespace rollwell {
namespace {

namespace fs = std::filesystem;

// Once a name must be escaped, its dots, tildes and percent signs are escaped too, though a plain
// name keeps them: "50%" stays as it is, while "50%:" becomes "50%25%3A".
TEST(PurseFileName, SafeNamesKeepThePlainNameAndOthersAreEscaped) {
    struct Case {
        std::string name;
        std::string file;
    };
    const Case cases[] = {
        {"Anna", "Anna_purse.dta"},
        {"", "_purse.dta"},
        {"Ann ", "Ann _purse.dta"},  // trailing blanks belong to the name
        {"Zo\u00eb", "Zo\u00eb_purse.dta"},
        {"Dr.Who", "Dr.Who_purse.dta"},
        {"50%", "50%_purse.dta"},
        {"CON", "CON_purse.dta"},  // "CON_purse.dta" is no device
        {"..", ".._purse.dta"},    // a name of dots is an ordinary file in the folder
        {".....", "....._purse.dta"},
        {"../x", "%2E%2E%2Fx_purse.esc.dta"},
        {"a/b", "a%2Fb_purse.esc.dta"},
        {"a\\b", "a%5Cb_purse.esc.dta"},
        {"nul.txt", "nul%2Etxt_purse.esc.dta"},  // Windows would take "nul.txt_purse.dta" as the device NUL
        {"Com1.x", "Com1%2Ex_purse.esc.dta"},
        {"aux .a", "aux %2Ea_purse.esc.dta"},
        {"a:b", "a%3Ab_purse.esc.dta"},
        {"a*b", "a%2Ab_purse.esc.dta"},
        {"a?b", "a%3Fb_purse.esc.dta"},
        {"a\"b", "a%22b_purse.esc.dta"},
        {"<a|b>", "%3Ca%7Cb%3E_purse.esc.dta"},
        {"a\tb", "a%09b_purse.esc.dta"},
        {std::string("a\0b", 3), "a%00b_purse.esc.dta"},
        {"50%:", "50%25%3A_purse.esc.dta"},
        {"~.:", "%7E%2E%3A_purse.esc.dta"},
    };
    for (const Case& c : cases) EXPECT_EQ(purseFileName(c.name), c.file) << c.name;
}

// Joins the given count of copies of piece; a count of zero or less gives an empty string.
std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The plain suffix takes 10 bytes, leaving 245 for the name; a cut name keeps at most 224 bytes so
// the tilde, 16 hex digits and 14-byte escaped suffix end at 255. The cut backs off to a whole
// escape or character: 74 escapes use 222 bytes, and 81 letters plus 71 two-byte characters use
// 223.
TEST(PurseFileName, VeryLongNamesAreCutToAFileNameWithTheWholeNamesHash) {
    // 255 bytes is the longest file name; the hashes are FNV-1a (64-bit) of
    // the whole names, worked out apart from the game's code.
    struct Case {
        const char* what;
        std::string name;
        std::string file;
    };
    const Case cases[] = {
        {"longest plain name", std::string(245, 'a'), std::string(245, 'a') + "_purse.dta"},
        {"300 letters", std::string(300, 'a'), std::string(224, 'a') + "~EE7717EBA7A17E21_purse.esc.dta"},
        {"escapes fill the room", std::string(100, ':'), repeated("%3A", 74) + "~8409AD0821467E05_purse.esc.dta"},
        {"escaped, just short enough", std::string(223, 'a') + std::string(6, ':'),
         std::string(223, 'a') + repeated("%3A", 6) + "_purse.esc.dta"},
        {"the cut would split an escape", std::string(223, 'a') + std::string(7, ':'),
         std::string(223, 'a') + "~8FE92A7DCFDE4F08_purse.esc.dta"},
        {"the cut would split a character", std::string(81, 'a') + repeated("\u00e9", 100),
         std::string(81, 'a') + repeated("\u00e9", 71) + "~1F79DC1BDAB0707C_purse.esc.dta"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(purseFileName(c.name), c.file) << c.what;
        EXPECT_LE(c.file.size(), 255u) << c.what;
    }
}

// Names here that would collide under a careless scheme: letters differing only in case, a name
// beside its own escaped spelling (the .esc suffix keeps "a:b" apart from "a%3Ab"), names ending
// like a suffix, and long names sharing the cut prefix.
const std::vector<std::string> hostileNames{
    "Anna",
    "anna",
    "",
    "../x",
    "..",
    ".",
    "...",
    "/",
    "a/b",
    "a\\b",
    "CON",
    "nul.txt",
    "NUL.txt",
    "a:b",
    "a*b",
    "a?b",
    "a\"b",
    "a<b",
    "a>b",
    "a|b",
    "a_b",
    "a%3Ab",
    "a%3Ab_purse.esc",
    "a:b_purse",
    "..\\..\\x",
    std::string(300, 'a'),
    std::string(299, 'a'),
    std::string(300, 'a') + "b",
    std::string(200, ':'),
    std::string(200, ':') + "a",
};

TEST(PurseFileName, NamesThatDifferOnlyInRefusedCharactersGetTheirOwnFiles) {
    std::set<std::string> files;
    for (const std::string& name : hostileNames) files.insert(purseFileName(name));
    EXPECT_EQ(files.size(), hostileNames.size());
}

TEST(PurseFileName, EveryNameGetsItsOwnFileInsideTheDataFolder) {
    TempFolder program;
    const fs::path data = program.path() / "Data";
    for (std::size_t i = 0; i < hostileNames.size(); ++i) {
        PurseRecord r;
        r.sessionNumber = static_cast<int>(i) + 1;
        writePurseFile(data, hostileNames[i], r, "12/13/2026", false);
    }
    // Nothing was written beside the data folder, so no name reached outside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), {}), 1);  // only "Data"
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), static_cast<long>(hostileNames.size()));
    for (std::size_t i = 0; i < hostileNames.size(); ++i) {
        PurseRecord back;
        readPurseFile(data, hostileNames[i], back);
        EXPECT_EQ(back.sessionNumber, static_cast<int>(i) + 1) << hostileNames[i];
    }
}

}  // namespace
}  // namespace rollwell
