/*
 * Checks the sign-in commands that run without any widgets: opening the sign-in, OK, Clear, going
 * back, and how the sign-in list and each player's purse file are read, written and protected.
 * Each test sets the state's name box, runs signInOk to its end with finishNow, and then reads the
 * fixture's records of speech, sounds, window steps, messages and file problems. The files live in
 * the fixture's data folder, so several tests first damage or replace them. These show that
 * sign-in still ends at the seat choice, while files that cannot be read are reported and left as
 * they were.
 */
#include "signin/sign_in_commands.h"

#include <sys/stat.h>

#include "history/roll_history.h"
#include "money/new_game.h"
#include "money/player_file_name.h"
#include "money/purse_record.h"
#include "money/record_slots.h"
#include "sign_in_fixture.h"
#include "support/finish_now.h"

namespace rollwell::testing {
namespace {

// The exact texts spoken when the seats are offered and when a purse is found on record.
const std::string chooseSeatSpeech = "Select a Character number, \\pau=400\\for a position at the craps table.";
const std::string previousSessionSpeech = "A previous game session is on record.  \\pau=800\\Click a button.";

class SignInRules : public SignInTest {
protected:
    // Puts the text in the name box and runs OK to completion, returning whether the player was
    // signed in.
    bool ok(const std::string& box) {
        state.nameBox = box;
        return testing::finishNow(signInOk(state, records));
    }
};

TEST_F(SignInRules, TheGreetingAsksForANameOrAListedOne) {
    // With no list file the prompt leaves out the list, and the open still creates an empty list
    // file.
    openSignIn(state, records);
    EXPECT_EQ(heard.said.back(),
              "Enter your name into the flashing blue box.  \\pau= 900\\ Click OK when done.");
    EXPECT_TRUE(state.nameFlashing);
    EXPECT_EQ(state.stage, SignInStage::signedOut);
    // Reading a missing list leaves an empty one behind.
    EXPECT_TRUE(std::filesystem::exists(folder() / signInFileName));

    // Once two names are listed, the prompt mentions the list, and the state keeps the names
    // sorted ignoring case.
    listNames({"Bob", "anna"});
    openSignIn(state, records);
    EXPECT_EQ(heard.said.back(), "Enter your name into the flashing blue box, \\pau=500\\ or select a name from the "
                                 "list.  \\pau= 900\\ Click OK when done.");
    EXPECT_EQ(state.names.names(), (std::vector<std::string>{"anna", "Bob"}));
}

TEST_F(SignInRules, AnEmptyNameBoxOnlySoundsTheError) {
    state.nameFlashing = true;
    // OK (true) and Clear (false) are each tried on the empty box; OK must be run to completion
    // with finishNow, while Clear returns its result at once.
    for (bool isOk : {true, false}) {
        clearHeard();
        const SignInState before = state;
        EXPECT_FALSE(isOk ? testing::finishNow(signInOk(state, records)) : signInClear(state, records)) << isOk;
        EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::error});
        EXPECT_TRUE(window.steps.empty());
        EXPECT_TRUE(heard.said.empty());
        EXPECT_EQ(state.stage, before.stage);
        EXPECT_TRUE(state.nameFlashing);
        // Nothing is written, so no list file appears.
        EXPECT_FALSE(std::filesystem::exists(folder() / signInFileName));
    }
}

TEST_F(SignInRules, OkSignsInTheNameAndOffersTheSeats) {
    openSignIn(state, records);
    // Set beforehand to show that OK hides the remove button.
    state.removeShown = true;
    clearHeard();
    ASSERT_TRUE(ok("Anna"));
    EXPECT_EQ(state.playerName, "Anna");
    EXPECT_EQ(state.stage, SignInStage::choosingSeat);
    EXPECT_FALSE(state.nameFlashing);
    EXPECT_FALSE(state.removeShown);
    EXPECT_EQ(state.seatInstructions,
              "\n\nChoose a position to play at the craps table.\n\n   1. Place your mouse cursor on a number in the "
              "yellow circular overlay next to a character.\n   2. Click the number in the yellow circle.");
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    // The purse labels are refreshed twice, once before the seats are offered and once after.
    EXPECT_EQ(window.steps, (std::vector<std::string>{"money panels", "dark blue", "purse labels", "seats offered",
                                                      "purse labels"}));
    EXPECT_EQ(heard.said, std::vector<std::string>{chooseSeatSpeech});
    EXPECT_EQ(settings.readSetting("general", "Player Name"), "Anna");
    EXPECT_EQ(listedInFile(), std::vector<std::string>{"Anna"});
}

TEST_F(SignInRules, APlayerHeldByAnotherCopyOfTheGameIsRefusedWithNothingTouched) {
    // heldElsewhere makes the window's claim on this name fail, as if another running copy of the
    // game held it.
    window.heldElsewhere = "Anna";
    money.purse = dollars(5);
    // The leading blanks are trimmed before the claim, so the claim matches the held name.
    EXPECT_FALSE(ok("  Anna"));
    EXPECT_EQ(window.claimed, std::vector<std::string>{"Anna"});
    EXPECT_EQ(window.messages,
              std::vector<std::string>{"Anna is already playing at the table in another Rollwell window."});
    EXPECT_TRUE(window.steps.empty());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(state.stage, SignInStage::signedOut);
    EXPECT_TRUE(state.playerName.empty());
    // The purse set earlier is untouched and nothing is added to the list.
    EXPECT_EQ(money.purse, dollars(5));
    EXPECT_TRUE(listedInFile().empty());

    EXPECT_TRUE(ok("Bob"));  // anyone else signs in
}

// Only leading blanks are removed; trailing and inner blanks stay in the name, in the setting and
// in the purse file name.
TEST_F(SignInRules, TheNameSignedInIsTheBoxWithoutLeadingBlanks) {
    struct Case {
        const char* box;
        const char* name;
    };
    const Case cases[] = {
        {"   Anna", "Anna"},
        {"Bob  ", "Bob  "},
        {" Carl Lee ", "Carl Lee "},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ok(c.box));
        EXPECT_EQ(state.playerName, c.name);
        EXPECT_EQ(settings.readSetting("general", "Player Name"), c.name);
        EXPECT_TRUE(std::filesystem::exists(folder() / (std::string(c.name) + "_purse.dta"))) << c.box;
    }
    // The list file keeps each name exactly as signed in, trailing blanks included.
    EXPECT_EQ(listedInFile(), (std::vector<std::string>{"Anna", "Bob  ", "Carl Lee "}));
}

// Names are told apart with case, so each spelling that differs in case is a separate entry, while
// the order of the list ignores case.
TEST_F(SignInRules, ANameDifferingOnlyInCaseIsANewEntryAndTheListStaysSortedIgnoringCase) {
    listNames({"anna", "Carl"});
    openSignIn(state, records);
    for (const char* name : {"Anna", "bob", "anna"}) ASSERT_TRUE(ok(name));
    // Names equal but for case stand in the order of their bytes.
    const std::vector<std::string> expected{"Anna", "anna", "bob", "Carl"};
    EXPECT_EQ(state.names.names(), expected);
    EXPECT_EQ(listedInFile(), expected);
}

TEST_F(SignInRules, AListedNameLeavesTheListFileAsItWas) {
    // Written out of order by hand: a rewrite would sort it.
    RecordWriter unsorted;
    unsorted.text("Zed");
    unsorted.text("Anna");
    putFileBytes(folder() / signInFileName, unsorted.bytes());
    openSignIn(state, records);
    // Signing in a name already on the list writes nothing, so the out-of-order bytes survive
    // unchanged.
    ASSERT_TRUE(ok("Anna"));
    EXPECT_EQ(fileBytes(folder() / signInFileName), unsorted.bytes());

    // A new name rewrites the list, which then comes back sorted.
    ASSERT_TRUE(ok("Bob"));
    EXPECT_EQ(listedInFile(), (std::vector<std::string>{"Anna", "Bob", "Zed"}));
    EXPECT_NE(fileBytes(folder() / signInFileName), unsorted.bytes());
}

TEST_F(SignInRules, TheSessionCountsComeFromThePurseFile) {
    struct Case {
        const char* name;
        bool stored;
        int session, won, lost;
        const char* sessionText;
        const char* wonText;
        const char* lostText;
    };
    // No purse file and a stored session 0 both read as Session 1 with no wins or losses, even
    // when the session-0 record holds counts; a stored session 3 shows as stored.
    const Case cases[] = {
        {"Newcomer", false, 0, 0, 0, "Session 1", "Won  0", "Lost 0"},
        {"Zeroed", true, 0, 4, 2, "Session 1", "Won  0", "Lost 0"},
        {"Regular", true, 3, 2, 1, "Session 3", "Won  2", "Lost 1"},
    };
    for (const Case& c : cases) {
        // The stored purse is zero, which is why no question about a previous session follows.
        if (c.stored) storePurse(c.name, Money{}, c.session, c.won, c.lost);
        clearHeard();
        ASSERT_TRUE(ok(c.name));
        EXPECT_EQ(money.labels.session, c.sessionText) << c.name;
        EXPECT_EQ(money.labels.won, c.wonText) << c.name;
        EXPECT_EQ(money.labels.lost, c.lostText) << c.name;
        EXPECT_EQ(money.labels.purse, "Your Purse $0") << c.name;
        // A zero purse asks nothing.
        EXPECT_FALSE(said(previousSessionSpeech)) << c.name;
    }
}

TEST_F(SignInRules, APurseOnRecordAsksAboutThePreviousSession) {
    struct Case {
        PreviousGameAnswer answer;
        Money purse;
        const char* sessionText;
    };
    const Case cases[] = {
        {PreviousGameAnswer::keep, Money::dollars(250), "Session 4"},
        {PreviousGameAnswer::reset, Money{}, "Session 1"},
    };
    for (const Case& c : cases) {
        storePurse("Anna", Money::dollars(250), 4, 2, 1);
        money.purse = Money{};
        // The fake listener answers the previous-session question by pressing keep or reset, so OK
        // finishes with the answer already given.
        heard.answerPreviousSession = [&] {
            if (c.answer == PreviousGameAnswer::keep)
                pressKeepPurse(money, table);
            else
                pressResetPurse(money, table);
        };
        clearHeard();
        ASSERT_TRUE(ok("Anna"));
        EXPECT_TRUE(said(previousSessionSpeech));
        EXPECT_EQ(money.previousSession.date, "12/31/2025");
        // Keep restores the stored purse and its session count; reset gives an empty purse and
        // Session 1.
        EXPECT_EQ(money.purse, c.purse);
        EXPECT_EQ(money.labels.purse, "Your Purse " + c.purse.dollarText());
        EXPECT_EQ(money.labels.session, c.sessionText);
        EXPECT_EQ(heard.said.back(), chooseSeatSpeech);
        EXPECT_EQ(state.stage, SignInStage::choosingSeat);
    }
}

TEST_F(SignInRules, DamagedOrUnreadablePlayerFilesNeverStopTheSignIn) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"a damaged list and purse",
         [](const std::filesystem::path& data) {
             // Bytes that form neither a valid list nor a valid purse record.
             putFileBytes(data / signInFileName, std::string("\xF0\x00Anna", 6));
             putFileBytes(data / "Anna_purse.dta", std::string("\x7F\x00", 2));
         }},
        {"folders in the files' places",
         [](const std::filesystem::path& data) {
             std::filesystem::create_directory(data / signInFileName);
             std::filesystem::create_directory(data / "Anna_purse.dta");
         }},
        {"no data folder", [](const std::filesystem::path& data) { std::filesystem::remove_all(data); }},
        {"a file in the data folder's place",
         [](const std::filesystem::path& data) {
             std::filesystem::remove_all(data);
             putFileBytes(data, "not a folder");
         }},
    };
    // Each case gets a fresh program folder and points the records at its Data folder, so one
    // case's damage cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder program;
        const std::filesystem::path dataFolder = program.path() / "Data";
        std::filesystem::create_directory(dataFolder);
        c.spoil(dataFolder);
        records.dataFolder = dataFolder;
        state = SignInState{};
        clearHeard();
        openSignIn(state, records);
        // In every case OK still signs the name in, offers the seats and starts at Session 1.
        ASSERT_TRUE(ok("Anna"));
        EXPECT_EQ(state.stage, SignInStage::choosingSeat);
        EXPECT_EQ(state.playerName, "Anna");
        EXPECT_EQ(money.labels.session, "Session 1");
        EXPECT_EQ(heard.said.back(), chooseSeatSpeech);
    }
}

// A file that is there but cannot be read keeps what it holds: the player
// is told where and why, plays on with what could be read, and the file is
// not written over (the purse only once the player resets it).
TEST_F(SignInRules, PlayerFilesThatCannotBeReadAreToldAndKept) {
    // A properly encoded record whose last count is -32768, which reading reports as damaged
    // amounts.
    const std::string damagedPurse = encodePurseRecord(PurseRecord{dollars(1234), {}, 4, 1, -32768}, "1/2/2026");
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"pipes in the files' places",
         [](const std::filesystem::path& data) {
             ::mkfifo((data / signInFileName).c_str(), 0600);
             ::mkfifo((data / "Anna_purse.dta").c_str(), 0600);
         },
         "it is not a plain file"},
        {"a purse whose counts are damaged",
         [&](const std::filesystem::path& data) { putFileBytes(data / "Anna_purse.dta", damagedPurse); },
         "its amounts are damaged"},
        {"a purse beyond what any game could win",
         [](const std::filesystem::path& data) {
             // A purse of a trillion dollars is also read as damaged amounts.
             putFileBytes(data / "Anna_purse.dta",
                          encodePurseRecord(PurseRecord{dollars(1'000'000'000'000), {}, 2, 1, 0}, "1/2/2026"));
         },
         "its amounts are damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder program;
        const std::filesystem::path data = program.path() / "Data";
        std::filesystem::create_directory(data);
        c.spoil(data);
        // The purse bytes are kept only when a regular file is there, so the test can show they
        // are never written over; with the pipes this stays empty.
        const std::string purseBefore = std::filesystem::is_regular_file(data / "Anna_purse.dta")
                                            ? fileBytes(data / "Anna_purse.dta")
                                            : std::string();
        records.dataFolder = data;
        state = SignInState{};
        money = MoneyManager{};
        money.listener = &heard;
        money.voices = &heard;
        // A purse and a reset flag left from earlier, to show that a purse which fails to read
        // replaces them with an empty purse.
        money.purse = dollars(77);  // a purse loaded earlier in the run
        money.purseWasReset = true;
        window.fileProblems.clear();
        clearHeard();

        openSignIn(state, records);
        ASSERT_TRUE(ok("Anna"));
        EXPECT_EQ(state.stage, SignInStage::choosingSeat);
        EXPECT_EQ(money.purse, Money{});
        EXPECT_EQ(money.labels.session, "Session 1");
        EXPECT_FALSE(said(previousSessionSpeech));
        ASSERT_FALSE(window.fileProblems.empty());
        const std::string& told = window.fileProblems.back();
        // The message names the purse, its full path and the reason it could not be read.
        EXPECT_NE(told.find("The purse of Anna could not be read"), std::string::npos) << told;
        EXPECT_NE(told.find((data / "Anna_purse.dta").string()), std::string::npos) << told;
        EXPECT_NE(told.find(c.problem), std::string::npos) << told;
        // The unreadable file may not be saved over until the player resets the purse.
        EXPECT_FALSE(purseMayBeSaved(money));
        if (!purseBefore.empty()) {
            EXPECT_EQ(fileBytes(data / "Anna_purse.dta"), purseBefore);
        }

        // Starting the purse again is the player's choice to write over it.
        RollHistory history{table.historyCapacity};
        SeededRandom rules(3);
        // Running the reset effects is what allows the purse to be saved again.
        testing::finishNow(resetMoneyEffects(GameRecords{table, money, history, rules}));
        EXPECT_TRUE(purseMayBeSaved(money));
    }
}

TEST_F(SignInRules, AListThatCannotBeReadIsToldAndNeverWrittenOver) {
    ::mkfifo((folder() / signInFileName).c_str(), 0600);
    openSignIn(state, records);
    ASSERT_EQ(window.fileProblems.size(), 1u);
    EXPECT_NE(window.fileProblems[0].find("list of players who signed in could not be read"), std::string::npos);
    EXPECT_NE(window.fileProblems[0].find((folder() / signInFileName).string()), std::string::npos);

    // After OK the state lists only the new name, the pipe is still in place, and no second
    // problem is reported.
    ASSERT_TRUE(ok("Carl"));
    EXPECT_EQ(state.names.names(), std::vector<std::string>{"Carl"});
    EXPECT_EQ(std::filesystem::status(folder() / signInFileName).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(window.fileProblems.size(), 1u);
}

TEST_F(SignInRules, AFolderThatCannotBeWrittenIsToldOnceAndThePlayerPlaysOn) {
    // The claim answers that the folder cannot be written, together with the reason text.
    window.claimAnswer = {PlayerClaimResult::notWritable, "Read-only file system"};
    ASSERT_TRUE(ok("Anna"));
    EXPECT_EQ(state.stage, SignInStage::choosingSeat);
    EXPECT_TRUE(window.messages.empty());  // nobody is said to be at the table
    ASSERT_EQ(window.fileProblems.size(), 1u);
    EXPECT_NE(window.fileProblems[0].find("Nothing can be written in the folder of the players' files"),
              std::string::npos);
    EXPECT_NE(window.fileProblems[0].find(folder().string()), std::string::npos);
    // The reason follows the folder in brackets.
    EXPECT_NE(window.fileProblems[0].find("(Read-only file system)"), std::string::npos);
}

// The list and the purse file must name the same player: a name the code
// page of the files cannot hold would be listed as another.
TEST_F(SignInRules, ANameTheFilesCannotKeepExactlyIsRefusedAtTheOk) {
    EXPECT_FALSE(ok("\xC5\x81ukasz \xE2\x98\x83\xC5\x81"));  // "Łukasz ☃Ł"
    // The refusal quotes the name and the characters the files cannot hold, and asks for the name
    // without them.
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0],
              "The name \xC5\x81ukasz \xE2\x98\x83\xC5\x81 cannot be kept in the players' files, which cannot hold "
              "\xC5\x81\xE2\x98\x83.\n\nPlease type the name without them.");
    // The refusal comes before any claim, list entry or purse file.
    EXPECT_TRUE(window.claimed.empty());
    EXPECT_EQ(state.stage, SignInStage::signedOut);
    EXPECT_TRUE(listedInFile().empty());

    EXPECT_TRUE(ok("Zo\xC3\xAB \xE2\x82\xAC"));  // "Zoë €": both are in the code page
    EXPECT_EQ(listedInFile(), std::vector<std::string>{"Zo\xC3\xAB \xE2\x82\xAC"});
    EXPECT_TRUE(std::filesystem::exists(folder() / "Zo\xC3\xAB \xE2\x82\xAC_purse.dta"));
}

TEST_F(SignInRules, ANameReachesAFileOnlyThroughThePurseFileName) {
    // Names that look like paths still reach a file only through purseFileName, inside the data
    // folder; nothing appears above the folder or in a subfolder.
    for (const char* name : {"../up", "a/b", "c:d", "nul"}) {
        ASSERT_TRUE(ok(name));
        EXPECT_TRUE(std::filesystem::exists(folder() / purseFileName(name))) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "up_purse.dta"));
    EXPECT_FALSE(std::filesystem::exists(folder() / "a"));
}

TEST_F(SignInRules, ClearEmptiesTheNameAndTheBox) {
    ASSERT_TRUE(ok("Anna"));
    clearHeard();
    state.nameBox = "Anna";
    // Clear with a name in the box empties both the box and the player name, plays min, and
    // redraws only the money panels and the dark blue box.
    ASSERT_TRUE(signInClear(state, records));
    EXPECT_EQ(state.nameBox, "");
    EXPECT_EQ(state.playerName, "");
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_EQ(window.steps, (std::vector<std::string>{"money panels", "dark blue"}));
}

TEST_F(SignInRules, BackToSignInWithdrawsTheSeatsAndFlashesTheBoxAgain) {
    ASSERT_TRUE(ok("Anna"));
    clearHeard();
    // Going back withdraws the seats and restarts the flash but keeps the player's name.
    backToSignIn(state, records);
    EXPECT_EQ(state.stage, SignInStage::signedOut);
    EXPECT_TRUE(state.nameFlashing);
    EXPECT_EQ(window.steps, std::vector<std::string>{"seats withdrawn"});
    EXPECT_EQ(state.playerName, "Anna");
}

TEST_F(SignInRules, BackFromTheMoneyManagerEmptiesTheTagsAndSignsInTheBoxAgain) {
    ASSERT_TRUE(ok("Anna"));
    // A seated player coming back from the money manager loses every seat name, and the name now
    // in the box becomes the player, who is then offered the seats again.
    state.seatNames = computerNames;
    state.stage = SignInStage::seated;
    state.nameBox = "Bob";
    clearHeard();
    ASSERT_TRUE(testing::finishNow(backFromMoneyManager(state, records)));
    EXPECT_EQ(state.seatNames, SeatNames{});
    EXPECT_EQ(state.playerName, "Bob");
    EXPECT_EQ(state.stage, SignInStage::choosingSeat);
    EXPECT_EQ(heard.said.back(), chooseSeatSpeech);
}

}  // namespace
}  // namespace rollwell::testing
