/*
 * Checks the purse file's layout of five 128-byte slots: a length-prefixed purse text, a
 * length-prefixed start date, then the session number and the won and lost counts as little-endian
 * 16-bit values, each slot padded with zero bytes. encodePurseRecord and decodePurseRecord are
 * tested on byte strings, and readPurseFile and writePurseFile on a temporary folder. Damaged
 * input is read up to the damage, and the rest of the record is left as it was.
 */
#include <gtest/gtest.h>

#include "money/player_file_purse.h"
#include "money/temp_folder.h"

namespace rollwell {
namespace {

std::string zeros(std::size_t n) {
    return std::string(n, '\0');
}

// Purse 1250, started "12/13/2026", session 3, 2 won, 1 lost.
const std::string purseSlot = std::string(
                                  "\x04\x00"
                                  "1250",
                                  6) +
                              zeros(122);
const std::string dateSlot = std::string(
                                 "\x0A\x00"
                                 "12/13/2026",
                                 12) +
                             zeros(116);
// Each count slot is a two-byte value, low byte first, then 126 zeros: 2 + 126 = 128, and five
// slots of 128 make the 640 bytes checked below.
const std::string sessionFile = purseSlot + dateSlot + std::string("\x03\x00", 2) + zeros(126) +
                                std::string("\x02\x00", 2) + zeros(126) + std::string("\x01\x00", 2) + zeros(126);

PurseRecord record(Money purse, int session, int won, int lost) {
    PurseRecord r;
    r.purse = purse;
    r.sessionNumber = session;
    r.sessionsWon = won;
    r.sessionsLost = lost;
    return r;
}

void expectCounts(const PurseRecord& r, int session, int won, int lost) {
    EXPECT_EQ(r.sessionNumber, session);
    EXPECT_EQ(r.sessionsWon, won);
    EXPECT_EQ(r.sessionsLost, lost);
}

TEST(PurseFile, FiveWholeSlotsByteForByte) {
    ASSERT_EQ(sessionFile.size(), 640u);
    EXPECT_EQ(encodePurseRecord(record(Money::dollars(1250), 3, 2, 1), "12/13/2026"), sessionFile);

    PurseRecord read;
    decodePurseRecord(sessionFile, read);
    EXPECT_EQ(read.purse, Money::dollars(1250));
    EXPECT_EQ(read.startDate, "12/13/2026");
    expectCounts(read, 3, 2, 1);
}

TEST(PurseFile, PurseTextIsTrimmedDecimalAndCountsAreSigned16Bit) {
    // -3'002'500 units print as "-300.25" with no trailing zero. 40000 and -40000 do not fit in 16
    // signed bits, so they are clamped to the ends of the range rather than wrapped.
    const std::string bytes = encodePurseRecord(record(Money::fromUnits(-3'002'500), -2, 40000, -40000), "");
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x07\x00"
                                              "-300.25",
                                              9));
    EXPECT_EQ(bytes.substr(128, 2), std::string("\x00\x00", 2));  // empty date
    EXPECT_EQ(bytes.substr(256, 2), std::string("\xFE\xFF", 2));  // -2
    EXPECT_EQ(bytes.substr(384, 2), std::string("\xFF\x7F", 2));  // held at 32767
    EXPECT_EQ(bytes.substr(512, 2), std::string("\x00\x80", 2));  // held at -32768
}

TEST(PurseFile, DamagedFilesKeepWhatWasReadBeforeTheDamage) {
    struct Case {
        const char* name;
        std::string bytes;
        Money purse;
        const char* startDate;
        int session, won, lost;
    };
    const Money before = Money::dollars(77);  // the purse held before reading
    const std::string session3 = std::string("\x03\x00", 2) + zeros(126);
    // Each case starts from $77, a date of "-" and counts of 9, so a field still holding those was
    // never reached. A length over 126, or text or a count running past the end, stops the read. A
    // slot that begins past the end reads as empty or zero.
    const Case cases[] = {
        {"new empty file", "", before, "", 0, 0, 0},
        {"purse only", purseSlot, Money::dollars(1250), "", 0, 0, 0},
        {"empty purse text leaves the purse", std::string("\x00\x00", 2) + zeros(126) + dateSlot, before, "12/13/2026",
         0, 0, 0},
        {"purse length over 126", std::string("\x7F\x00", 2) + zeros(126) + dateSlot, before, "-", 9, 9, 9},
        {"purse cut short",
         std::string("\x04\x00"
                     "12",
                     4),
         before, "-", 9, 9, 9},
        {"date length over 126", purseSlot + std::string("\xC8\x00", 2) + zeros(126) + session3, Money::dollars(1250),
         "-", 9, 9, 9},
        {"date cut short",
         purseSlot + std::string("\x0A\x00"
                                 "12/1",
                                 6),
         Money::dollars(1250), "-", 9, 9, 9},
        {"session cut to one byte", purseSlot + dateSlot + std::string("\x03", 1), Money::dollars(1250), "12/13/2026",
         9, 9, 9},
        {"counts past the end read 0", purseSlot + dateSlot + std::string("\x03\x00", 2), Money::dollars(1250),
         "12/13/2026", 3, 0, 0},
        {"purse text with words",
         std::string("\x09\x00"
                     "12.5 cash",
                     11),
         Money::fromUnits(125000), "", 0, 0, 0},
        {"purse text not a number",
         std::string("\x03\x00"
                     "abc",
                     5),
         Money{}, "", 0, 0, 0},
        {"garbage", std::string("\x05\x00\xFF\xFE\x81\x00\x01", 7), Money{}, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        PurseRecord r;
        r.purse = before;
        r.startDate = "-";
        r.sessionNumber = r.sessionsWon = r.sessionsLost = 9;
        SCOPED_TRACE(c.name);
        // A leading number is read from the purse text ("12.5 cash" gives 125000 units), and text
        // with no number gives zero. An empty purse text keeps the purse as it was.
        decodePurseRecord(c.bytes, r);
        EXPECT_EQ(r.purse, c.purse);
        EXPECT_EQ(r.startDate, c.startDate);
        expectCounts(r, c.session, c.won, c.lost);
    }
}

TEST(PurseFile, TheStartDateIsTheDateBeforeTheFirstBlank) {
    // Only the part before the first blank is kept, so a date-and-time text loses its time; a text
    // with no blank is kept whole.
    EXPECT_EQ(dateOf("12/13/2026 9:37:34 AM"), "12/13/2026");
    EXPECT_EQ(dateOf("13.12.26"), "13.12.26");
    EXPECT_EQ(dateOf(""), "");
}

TEST(PurseFile, ANewPlayerGetsAnEmptyFileAtSignInAndAllFiveRecordsAtExit) {
    TempFolder data;
    PurseRecord r;
    // Reading a player who has no file leaves an empty file in its place and counts of 0.
    readPurseFile(data.path(), "Anna", r);
    EXPECT_EQ(fileBytes(data.path() / "Anna_purse.dta"), "");
    expectCounts(r, 0, 0, 0);

    writePurseFile(data.path(), "Anna", record(Money::dollars(1250), 3, 2, 1), "12/13/2026", false);
    EXPECT_EQ(fileBytes(data.path() / "Anna_purse.dta"), sessionFile);

    PurseRecord back;
    readPurseFile(data.path(), "Anna", back);
    EXPECT_EQ(back.purse, Money::dollars(1250));
    EXPECT_EQ(back.startDate, "12/13/2026");
    expectCounts(back, 3, 2, 1);
}

TEST(PurseFile, AfterAResetTheStoredStartDateStays) {
    TempFolder data;
    writePurseFile(data.path(), "Anna", record(Money::dollars(1250), 3, 2, 1), "12/13/2026", false);
    // The last argument marks a reset: the date passed in is dropped and the date already stored
    // stays.
    writePurseFile(data.path(), "Anna", record(Money{}, 1, 0, 0), "1/2/2027", true);

    PurseRecord back;
    readPurseFile(data.path(), "Anna", back);
    EXPECT_EQ(back.purse, Money{});
    EXPECT_EQ(back.startDate, "12/13/2026");
    expectCounts(back, 1, 0, 0);
}

TEST(PurseFile, AResetOverADamagedDateWritesAnEmptyOneSoTheCountsReadAgain) {
    TempFolder data;
    // A start-date length of 200 is damage, so the counts after it cannot be read from this file.
    putFileBytes(data.path() / "Anna_purse.dta", purseSlot + std::string("\xC8\x00", 2) + zeros(126));
    writePurseFile(data.path(), "Anna", record(Money{}, 1, 0, 0), "1/2/2027", true);

    PurseRecord back;
    back.startDate = "-";
    readPurseFile(data.path(), "Anna", back);
    // The reset writes an empty date over the damaged one, so the session count 1 written after it
    // reads back.
    EXPECT_EQ(back.startDate, "");
    expectCounts(back, 1, 0, 0);
}

TEST(PurseFile, WithoutASignInTheRecordGoesToUnderscorePurse) {
    TempFolder program;
    // An empty player name gives the file name "_purse.dta", and the Data folder, which did not
    // exist, is made for it.
    writePurseFile(program.path() / "Data", "", record(Money::dollars(5), 1, 0, 0), "12/13/2026", false);
    EXPECT_EQ(fileBytes(program.path() / "Data" / "_purse.dta").size(), 640u);
}

}  // namespace
}  // namespace rollwell
