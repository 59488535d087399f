/*
 * Tests the sign-in list and its file. SignInList keeps names sorted without regard to case.
 * encodeSignInList and decodeSignInList turn the list into fixed 128-byte slots and back, and
 * readSignInList and writeSignInList move those bytes to and from signIn.dta in a data folder.
 * Names are stored in Windows-1252, so a name like Zoë round-trips through that code page. Damaged
 * or cut slots are skipped rather than ending the read, and reading never changes a file that is
 * already there.
 */
#include <gtest/gtest.h>

#include "money/player_file_sign_in.h"
#include "money/temp_folder.h"

namespace rollwell {
namespace {

using Names = std::vector<std::string>;

// Zero bytes that fill a slot after its name.
std::string zeros(std::size_t n) {
    return std::string(n, '\0');
}

// "Anna", "bob" and "Zoë" (ë is 0xEB in Windows-1252), one 128-byte slot each.
const std::string threeNames = std::string(
                                   "\x04\x00"
                                   "Anna",
                                   6) +
                               zeros(122) +
                               std::string(
                                   "\x03\x00"
                                   "bob",
                                   5) +
                               zeros(123) +
                               std::string(
                                   "\x03\x00"
                                   "Zo\xEB",
                                   5) +
                               zeros(123);

// Adds each name in turn, so the list's own rules on order and repeats decide the result.
SignInList listOf(const Names& names) {
    SignInList list;
    for (const std::string& name : names) list.add(name);
    return list;
}

// When names tie without regard to case, the capitalised spelling comes first whatever the order
// of adding: Anna before anna, Bob before bob. The empty name and the second exact "bob" are
// refused. Removing index 0 drops Anna, and index 99, past the end, is ignored.
TEST(SignInList, KeepsAlphabeticalOrderIgnoringCaseAndRefusesExactRepeats) {
    SignInList list = listOf({"bob", "Zoe", "anna", "Bob", "Anna", "", "bob"});
    EXPECT_EQ(list.names(), (Names{"Anna", "anna", "Bob", "bob", "Zoe"}));
    EXPECT_FALSE(list.add("Zoe"));
    EXPECT_TRUE(list.add("zoe"));
    list.remove(0);
    list.remove(99);
    EXPECT_EQ(list.names(), (Names{"anna", "Bob", "bob", "Zoe", "zoe"}));
}

// Each slot is a two-byte length, low byte first, then the name in Windows-1252, zero-padded to
// 128 bytes. Because adding sorts the list, the sorted order and not the order of adding decides
// the bytes.
TEST(SignInFile, ThreeNamesAreThreeWholeSlots) {
    ASSERT_EQ(threeNames.size(), 384u);
    EXPECT_EQ(encodeSignInList(listOf({"Zo\u00eb", "bob", "Anna"})), threeNames);
    EXPECT_EQ(decodeSignInList(threeNames).names(), (Names{"Anna", "bob", "Zo\u00eb"}));
}

// 101 names give 100 slots. n1099, the hundredth in sorted order, fills the last slot, and n1100
// is left out both when writing and when reading back.
TEST(SignInFile, HoldsTheFirstHundredNamesInListOrder) {
    SignInList list;
    for (int i = 0; i < 101; ++i) list.add("n" + std::to_string(1000 + i));
    const std::string bytes = encodeSignInList(list);
    ASSERT_EQ(bytes.size(), 100u * 128u);
    EXPECT_EQ(bytes.substr(99 * 128, 7), std::string("\x05\x00"
                                                     "n1099",
                                                     7));
    EXPECT_EQ(decodeSignInList(bytes).names().size(), 100u);
}

// A slot whose length is 0 or over 126 gives no name, and decoding moves on to the next 128-byte
// slot. A final slot cut short gives no name either. The bytes after a name's length are never
// read, and bytes the code page leaves undefined become U+FFFD.
TEST(SignInFile, DamagedSlotsAreSkippedAndTheRestIsRead) {
    struct Case {
        const char* name;
        std::string bytes;
        Names names;
    };
    const std::string anna = std::string(
                                 "\x04\x00"
                                 "Anna",
                                 6) +
                             zeros(122);
    // 126 bytes of text plus the two-byte length fill a slot exactly, which makes 126 the largest
    // length accepted.
    const Case cases[] = {
        {"empty file", "", {}},
        {"empty slot", std::string("\x00\x00", 2) + zeros(126) + anna, {"Anna"}},
        {"length over 126", std::string("\x7F\x00", 2) + zeros(126) + anna, {"Anna"}},
        {"length 126 fits", std::string("\x7E\x00", 2) + std::string(126, 'x'), {std::string(126, 'x')}},
        {"length 0xFFFF",
         std::string("\xFF\xFF"
                     "abc",
                     5) +
             zeros(123) + anna,
         {"Anna"}},
        {"last slot cut inside the text",
         anna + std::string("\x04\x00"
                            "Bo",
                            4),
         {"Anna"}},
        {"last slot cut inside the length", anna + std::string("\x04", 1), {"Anna"}},
        {"last slot without its padding",
         anna + std::string("\x03\x00"
                            "Bob",
                            5),
         {"Anna", "Bob"}},
        {"padding is never read",
         std::string("\x03\x00"
                     "Bob"
                     "junk",
                     9) +
             zeros(119),
         {"Bob"}},
        {"undefined bytes",
         std::string("\x02\x00"
                     "\x81"
                     "x",
                     4),
         {"\uFFFDx"}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeSignInList(c.bytes).names(), c.names) << c.name;
}

// An existing data folder without the list gets an empty signIn.dta on the first read.
TEST(SignInFile, AMissingListStartsEmptyAndIsCreated) {
    TempFolder data;
    EXPECT_TRUE(readSignInList(data.path()).names().empty());
    EXPECT_TRUE(std::filesystem::exists(data.path() / "signIn.dta"));
    EXPECT_EQ(std::filesystem::file_size(data.path() / "signIn.dta"), 0u);
}

// Without the data folder, a read neither creates the folder nor fails.
TEST(SignInFile, WithoutTheDataFolderReadingFindsNothingAndCreatesNothing) {
    TempFolder program;
    EXPECT_TRUE(readSignInList(program.path() / "Data").names().empty());
    EXPECT_FALSE(std::filesystem::exists(program.path() / "Data"));
}

// Writing creates the missing Data folder and the same bytes encodeSignInList gives. A shorter
// list later leaves a shorter file of one slot, with no temporary beside it.
TEST(SignInFile, WritingCreatesTheFolderAndReadsBack) {
    TempFolder program;
    const std::filesystem::path data = program.path() / "Data";
    writeSignInList(data, listOf({"Zo\u00eb", "bob", "Anna"}));
    EXPECT_EQ(fileBytes(data / "signIn.dta"), threeNames);
    EXPECT_EQ(readSignInList(data).names(), (Names{"Anna", "bob", "Zo\u00eb"}));

    writeSignInList(data, listOf({"Anna"}));
    EXPECT_EQ(fileBytes(data / "signIn.dta").size(), 128u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1);  // no temporaries left
}

// A file too short for a whole slot, whose length is far past 126, reads as empty. The file is
// left byte for byte as it was, not rewritten as an empty list.
TEST(SignInFile, AReadOfADamagedFileLeavesTheFileAsItWas) {
    TempFolder data;
    const std::string damaged = std::string(
        "\xFF\x7F"
        "garbage",
        9);
    putFileBytes(data.path() / "signIn.dta", damaged);
    EXPECT_TRUE(readSignInList(data.path()).names().empty());
    EXPECT_EQ(fileBytes(data.path() / "signIn.dta"), damaged);
}

}  // namespace
}  // namespace rollwell
