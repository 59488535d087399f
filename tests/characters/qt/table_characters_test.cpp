/*
 * Tests TableCharacters, which loads the character files named by a roster into numbered slots and
 * passes the game's requests to them. Those requests include show and hide, speech with its rate,
 * kept words, gestures by seat, the walk-in and the centre step-away. The fixture hands it a
 * loader lambda that records each file asked for. For files listed in failing, the loader returns
 * the canned problem text. Otherwise it builds a NotedCharacter that writes every request into
 * that slot's log in the fixture. The tests then read those logs, along with visibility and
 * position, and GameClock::now() measures the waits.
 */
#include "characters/qt/table_characters.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "common/game_run.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "kit/qt/fake_sound_service.h"
#include "kit/qt/game_clock.h"

namespace rollwell {
namespace {

// A character that notes what it was asked and ends each request as told.
class NotedCharacter final : public AnimatedCharacter {
public:
    // The log is held by reference into the fixture's logs array, so entries stay readable after
    // TableCharacters drops the character.
    NotedCharacter(QString id, std::vector<QString>& log) : log(log), id_(std::move(id)) {}

    QString id() const override { return id_; }
    // Every request goes through ended(), so it is logged and handed back already finished. Show
    // and hide also flip visible_ so tests can read the result.
    RequestHandle show() override { visible_ = true; return ended("show"); }
    RequestHandle hide(bool) override { visible_ = false; return ended("hide"); }
    RequestHandle moveTo(QPoint at) override {
        position_ = at;
        return ended(QStringLiteral("move %1,%2").arg(at.x()).arg(at.y()));
    }
    RequestHandle play(const QString& animation) override { return ended("play " + animation); }
    RequestHandle speak(const QString& text) override { return ended("speak " + text); }
    RequestHandle speakAndKeepWords(const QString& text) override { return ended("speak and keep " + text); }
    void letWordsGo() override { log.push_back("let words go"); }
    RequestHandle think(const QString& text) override { return ended("think " + text); }
    void stopAll() override { log.push_back("stop"); }
    int speed() const override { return speed_; }
    void setSoundEffectsOn(bool on) override { soundEffects = on; }
    bool visible() const override { return visible_; }
    QPoint position() const override { return position_; }

    std::vector<QString>& log; // outlives the character, which the walk-in unloads
    // The status every later request reports. Setting it to interrupted lets a test check that
    // sayAndWait skips its closing pause.
    RequestStatus endsAs = RequestStatus::done;
    // Zero means the character has no rate of its own; the speech test shows TableCharacters then
    // tags the text with 180.
    int speed_ = 0;
    bool soundEffects = true;

private:
    // Logs first, then returns a request whose status is already set, so a flow waiting on it goes
    // straight on instead of blocking.
    RequestHandle ended(const QString& what) {
        log.push_back(what);
        auto request = std::make_shared<CharacterRequest>();
        request->setStatus(endsAs);
        return request;
    }
    QString id_;
    bool visible_ = false;
    QPoint position_;
};

class CharactersAtTheTable : public ::testing::Test {
protected:
    // The loader stores only the bare file name in askedFor, so the folder path does not matter. A
    // file listed in failing returns its text as the load result. Otherwise the loader keeps a raw
    // pointer in noted, because ownership of the character passes to TableCharacters.
    CharactersAtTheTable()
        : characters(table, sound, random, [this](const RosterEntry& entry, const QString& path) -> LoadedCharacter {
              askedFor.push_back(QFileInfo(path).fileName());
              const auto fails = failing.find(entry.fileName);
              if (fails != failing.end()) return fails->second;
              auto c = std::make_unique<NotedCharacter>(QString::fromStdString(entry.id),
                                                        logs[static_cast<std::size_t>(entry.slot)]);
              noted[static_cast<std::size_t>(entry.slot)] = c.get();
              return std::unique_ptr<AnimatedCharacter>(std::move(c));
          }) {
        // These files stay empty because the loader never reads them. PitbossEM is left out, so by
        // default the table-east slot has no file.
        for (const char* name : {"Hal1M", "Mary2F", "Marvin3M", "Marty4M", "Mona5F", "Jan6M", "Dealer7M", "Boxman8M",
                                 "Stickman9M", "DealerWW"}) {
            putFile(QString(name) + ".acs");
        }
        // Seat number 3's player is the shooter, which the dice-gesture test relies on.
        table.shooterSeat = seatOfNumber(3);
    }
    void putFile(const QString& name) {
        QFile file(folder.filePath(name));
        // Opening for writing is enough to create an empty file, and it is closed when the QFile
        // goes out of scope.
        file.open(QIODevice::WriteOnly);
    }
    std::vector<UnloadedCharacter> load(std::string_view roster = "") {
        return characters.load(folder.path(), roster, CharacterOptions{});
    }
    // Dereferences the pointer the loader recorded, so call it only for slots that loaded; any
    // other slot holds null.
    NotedCharacter& at(int slot) { return *noted[static_cast<std::size_t>(slot)]; }

    // Declared first so the virtual clock is constructed before, and destroyed after, everything
    // that may read the time.
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    TableState table;
    testing::FakeSoundService sound;
    SeededRandom random{1};
    // Twelve entries let slots 1 to 11 index directly; index 0 stays unused.
    std::array<NotedCharacter*, 12> noted{};
    std::array<std::vector<QString>, 12> logs;
    std::map<std::string, std::string> failing;  // file name: why it does not load
    QStringList askedFor;
    // Declared last because its constructor uses table, sound and random, and its loader uses
    // failing, logs, noted and askedFor; all of these must already exist.
    TableCharacters characters;
};

TEST_F(CharactersAtTheTable, TheDefaultRosterLoadsTenCharactersHomeWithOnlyTheWalkingDealerShowing) {
    // An empty list of unloaded characters means every asked-for file loaded. With no table-east
    // file present, only ten load and slot 11 stays empty.
    ASSERT_TRUE(load().empty());
    for (int slot = 1; slot <= 10; ++slot) {
        ASSERT_NE(characters.character(slot), nullptr) << slot;
        EXPECT_EQ(at(slot).position(), QPoint(slotHome(slot).x, slotHome(slot).y)) << slot;
        EXPECT_EQ(at(slot).visible(), slot == walkingDealerSlot) << slot;
    }
    EXPECT_EQ(characters.character(11), nullptr);
    EXPECT_EQ(characters.displayName(1), "Hal");
}

TEST_F(CharactersAtTheTable, TheRosterNamesTheFilesThatLoadAndOtherFilesInTheFolderAreLeftAlone) {
    // The copy, the second slot-1 name and notes.txt are never asked for. PitbossEM.acs now
    // exists, so it is asked for last and fills the table-east slot.
    for (const char* extra : {"Hal1M - Copy.acs", "Zed1M.acs", "PitbossEM.acs", "notes.txt"}) putFile(extra);
    ASSERT_TRUE(load().empty());
    const QStringList roster{"Hal1M.acs",    "Mary2F.acs",   "Marvin3M.acs",   "Marty4M.acs",  "Mona5F.acs",   "Jan6M.acs",
                             "Dealer7M.acs", "Boxman8M.acs", "Stickman9M.acs", "DealerWW.acs", "PitbossEM.acs"};
    EXPECT_EQ(askedFor, roster);
    for (int slot = 1; slot <= characterSlotCount; ++slot) EXPECT_NE(characters.character(slot), nullptr) << slot;
    EXPECT_EQ(characters.displayName(1), "Hal");
}

TEST_F(CharactersAtTheTable, ADamagedRosterLoadsTheDefaultCharacters) {
    // Whatever the damage, exactly the ten default files are asked for, and all of them load.
    for (std::string_view roster : {"Hal1M.acs | Mary2F.acs | ", "Hal1M.acs | Hal1M.acs", "x | "}) {
        askedFor.clear();
        ASSERT_TRUE(load(roster).empty()) << roster;
        EXPECT_EQ(askedFor.size(), 10u) << roster;  // no table-east file in the folder
        for (int slot = 1; slot <= walkingDealerSlot; ++slot) EXPECT_NE(characters.character(slot), nullptr) << slot;
    }
}

TEST_F(CharactersAtTheTable, FilesThatDoNotLoadAreNamedAndTheOthersTakeTheirPlaces) {
    putFile("PitbossEM.acs");
    // Each problem text comes back beside its file, in roster order. The failed slots stay null,
    // but the display name still comes from the roster.
    failing = {{"Hal1M.acs", "it is not there"},
               {"Dealer7M.acs", "line 3: unknown key \"hieght\""},
               {"PitbossEM.acs", "it is not a plain file"}};
    const std::vector<UnloadedCharacter> unloaded = load();
    ASSERT_EQ(unloaded.size(), 3u);
    EXPECT_EQ(unloaded[0].fileName, "Hal1M.acs");
    EXPECT_EQ(unloaded[0].problem, "it is not there");
    EXPECT_EQ(unloaded[1].fileName, "Dealer7M.acs");
    EXPECT_EQ(unloaded[1].problem, "line 3: unknown key \"hieght\"");
    EXPECT_EQ(unloaded[2].fileName, "PitbossEM.acs");
    for (int slot = 1; slot <= characterSlotCount; ++slot) {
        const bool empty = slot == 1 || slot == dealerSlot || slot == tableEastSlot;
        EXPECT_EQ(characters.character(slot) == nullptr, empty) << slot;
    }
    // The seat's player keeps a name without a figure.
    EXPECT_EQ(characters.displayName(1), "Hal");
}

TEST_F(CharactersAtTheTable, OnlyTheTableEastFigureMayBeMissingWithoutAWord) {
    QFile::remove(folder.filePath("Boxman8M.acs"));
    // A missing Boxman file is reported. A missing table-east file is not even asked for, so it
    // yields no entry.
    failing = {{"Boxman8M.acs", "it is not there"}, {"PitbossEM.acs", "it is not there"}};
    const std::vector<UnloadedCharacter> unloaded = load();
    ASSERT_EQ(unloaded.size(), 1u);
    EXPECT_EQ(unloaded[0].fileName, "Boxman8M.acs");
    EXPECT_FALSE(askedFor.contains("PitbossEM.acs"));
}

// Every request the game makes of a character, to a table where none loaded.
TEST_F(CharactersAtTheTable, EveryRequestToAnEmptySlotIsLetPass) {
    // All ten fail, leaving every slot null, so each call below must cope with a missing character
    // without crashing.
    for (const char* name : {"Hal1M.acs", "Mary2F.acs", "Marvin3M.acs", "Marty4M.acs", "Mona5F.acs", "Jan6M.acs",
                             "Dealer7M.acs", "Boxman8M.acs", "Stickman9M.acs", "DealerWW.acs"}) {
        failing[name] = "it is not there";
    }
    EXPECT_EQ(load().size(), 10u);
    // Flows are started but not settled here; the check is only that starting them on empty slots
    // is harmless.
    startFlow(characters.walkIn());
    characters.setSignInShowing(false);
    for (int slot = 1; slot <= characterSlotCount; ++slot) {
        characters.showCharacter(slot);
        characters.keepNextWords(slot);
        startFlow(characters.sayAndWait("Seven.", slot, 5));
        characters.letWordsGo(slot);
        characters.moveCharacterHome(slot);
        characters.stopCharacter(slot);
        characters.hideCharacter(slot);
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        characters.playBetGesture(seat);
        startFlow(characters.playDiceGesture(seat, "throw", true));
        startFlow(characters.shooterChatter(seat, 6, true));
    }
    characters.hideCentreCharacters();
    characters.showCentreCharacters();
    characters.stopCharacter(everySlot);
    characters.hideCharacter(everySlot);
    for (int slot = 1; slot <= characterSlotCount; ++slot) EXPECT_EQ(characters.character(slot), nullptr) << slot;
}

TEST_F(CharactersAtTheTable, TheWalkInHandsOverToTheStandingDealer) {
    ASSERT_TRUE(load().empty());
    startFlow(characters.walkIn());
    GameRun::settle();
    // The walker's log is still readable after he is unloaded, because it lives in the fixture.
    const auto& walker = logs[walkingDealerSlot];
    // He crosses from his home at the wall to the dealer's place (moving plays his walk).
    const QString toDealer = QStringLiteral("move %1,%2").arg(slotHome(dealerSlot).x).arg(slotHome(dealerSlot).y);
    EXPECT_NE(std::find(walker.begin(), walker.end(), toDealer), walker.end());
    // Once the walk-in finishes, the walking dealer's slot is emptied and the standing dealer is
    // left visible.
    EXPECT_EQ(characters.character(walkingDealerSlot), nullptr);
    EXPECT_TRUE(at(dealerSlot).visible());
}

TEST_F(CharactersAtTheTable, TheStartUpHoldKeepsDealerAndBoxmanAwayUntilTheBoxmanIsAsked) {
    ASSERT_TRUE(load().empty());
    // Right after loading, showing the dealer or the boxman is held back. While the sign-in shows,
    // the boxman stays away. Once the sign-in is gone, both can be shown.
    characters.showCharacter(dealerSlot);
    characters.showCharacter(boxmanSlot);
    EXPECT_FALSE(at(dealerSlot).visible());
    EXPECT_FALSE(at(boxmanSlot).visible());
    characters.setSignInShowing(true);
    characters.showCharacter(boxmanSlot);
    EXPECT_FALSE(at(boxmanSlot).visible());
    characters.setSignInShowing(false);
    characters.showCharacter(boxmanSlot);
    characters.showCharacter(dealerSlot);
    EXPECT_TRUE(at(boxmanSlot).visible());
    EXPECT_TRUE(at(dealerSlot).visible());
}

TEST_F(CharactersAtTheTable, SpeechCarriesTheCharactersRateOr180) {
    ASSERT_TRUE(load().empty());
    at(9).speed_ = 150;
    // The text is tagged with the character's own rate, 150 here. The dealer's rate is zero, so
    // his text gets 180, and its trailing blanks are trimmed while the leading ones stay.
    characters.sayText("The minimum buy bet is 20 dollars.", 9);
    characters.sayText("  Seven.  ", dealerSlot);
    EXPECT_EQ(at(9).log.back(), "speak \\spd=150\\The minimum buy bet is 20 dollars.");
    EXPECT_EQ(at(dealerSlot).log.back(), "speak \\spd=180\\  Seven.");
    const std::size_t before = at(dealerSlot).log.size();
    // An empty text sends no speak request, and the log length is unchanged.
    startFlow(characters.sayAndWait("", dealerSlot, 5));
    EXPECT_EQ(at(dealerSlot).log.size(), before); // an empty text says nothing
}

// Only the speech asked for next is kept; letting go reaches the character.
TEST_F(CharactersAtTheTable, KeptWordsAreTheNextSpeechOfThatCharacterAlone) {
    ASSERT_TRUE(load().empty());
    // Keeping words marks only the dealer's next speech. Slot 9's speech and the dealer's
    // following one go out as plain speak, and letWordsGo reaches the character.
    characters.keepNextWords(dealerSlot);
    characters.sayText("Click one.", 9);
    characters.sayText("Click one.", dealerSlot);
    characters.sayText("Seven.", dealerSlot);
    characters.letWordsGo(dealerSlot);
    EXPECT_EQ(at(9).log.back(), "speak \\spd=180\\Click one.");
    std::vector<QString> dealer;
    for (const QString& asked : at(dealerSlot).log)
        if (asked.startsWith("speak") || asked.startsWith("let")) dealer.push_back(asked);
    EXPECT_EQ(dealer, (std::vector<QString>{"speak and keep \\spd=180\\Click one.", "speak \\spd=180\\Seven.",
                                             "let words go"}));
    characters.sayText("Seven.", dealerSlot);
    EXPECT_EQ(at(dealerSlot).log.back(), "speak \\spd=180\\Seven.");
}

TEST_F(CharactersAtTheTable, AWaitedSpeechPausesAfterwardsUnlessItWasInterrupted) {
    ASSERT_TRUE(load().empty());
    qint64 start = GameClock::now();
    // A speech that ends as done is followed by a wait of at least 500 ms. An interrupted one
    // returns in under 500 ms.
    startFlow(characters.sayAndWait("Nine.", dealerSlot, 5));
    GameRun::settle();
    EXPECT_GE(GameClock::now() - start, 500);
    at(dealerSlot).endsAs = RequestStatus::interrupted;
    start = GameClock::now();
    startFlow(characters.sayAndWait("Nine.", dealerSlot, 5));
    GameRun::settle();
    EXPECT_LT(GameClock::now() - start, 500);
}

TEST_F(CharactersAtTheTable, HidingNinetyNineHidesEveryoneAtTheTable) {
    ASSERT_TRUE(load().empty());
    for (int slot = 1; slot <= 9; ++slot) at(slot).show();
    // Slot 99 means every slot at the table; the nine seats and crew shown above all go hidden.
    characters.hideCharacter(99);
    for (int slot = 1; slot <= 9; ++slot) EXPECT_FALSE(at(slot).visible()) << slot;
}

TEST_F(CharactersAtTheTable, TheShootersGesturesGoToItsCharacter) {
    ASSERT_TRUE(load().empty());
    // A seat is mapped to its character's slot, so seat number 3 reaches slot 3. A bet gesture
    // plays the animation named bet.
    startFlow(characters.playDiceGesture(seatOfNumber(3), "getDice", true));
    characters.playBetGesture(seatOfNumber(5));
    EXPECT_EQ(at(3).log.back(), "play getDice");
    EXPECT_EQ(at(5).log.back(), "play bet");
}

}  // namespace
}  // namespace rollwell

namespace rollwell {
namespace {

TEST_F(CharactersAtTheTable, TheCentreCharactersStepAwayFromAMessageAndComeBack) {
    ASSERT_TRUE(load().empty());
    for (int slot = 1; slot <= 9; ++slot) at(slot).show();
    // Only slots 2, 3, 7 and 8 step away. When they are shown again while the sign-in is up, the
    // boxman's hold keeps him hidden but the other three come back.
    characters.hideCentreCharacters();
    for (int slot : {2, 3, 7, 8}) EXPECT_FALSE(at(slot).visible()) << slot;
    for (int slot : {1, 4, 5, 6, 9}) EXPECT_TRUE(at(slot).visible()) << slot;
    characters.setSignInShowing(true);
    characters.showCentreCharacters();
    for (int slot : {2, 3, 7}) EXPECT_TRUE(at(slot).visible()) << slot;
    EXPECT_FALSE(at(boxmanSlot).visible());
}

}  // namespace
}  // namespace rollwell
