// The bet unit and the game odds kept between games: shown when the panels
// are made, stored when the player changes them.
#include <QComboBox>
#include <ostream>

#include "bets/qt/bet_control_names.h"
#include "bets/qt/bet_panels_fixture.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"

namespace rollwell::testing {
namespace {

// The store holds these texts before the menu is made.
struct StoredCase {
    // Raw texts written to the store under Bet Units and Game Odds.
    std::string unit;
    std::string odds;
    // Expected texts for the unit list and menu, the first amount label, the game odds cell and
    // list, and the right-odds edge.
    const char* unitShown;
    const char* firstAmount;
    const char* oddsShown;
    const char* edge;
};

// Prints at most 20 characters of each stored text, since one case stores 5000-character strings.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << '"' << c.unit.substr(0, 20) << "\" \"" << c.odds.substr(0, 20) << '"';
}

class StoredChoicesAtStart : public BetPanelsTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    // Writes the case's texts in the constructor, which gtest runs before any SetUp.
    StoredChoicesAtStart() {
        store.writeSetting("parameters", "Bet Units", GetParam().unit);
        store.writeSetting("parameters", "Game Odds", GetParam().odds);
    }
};

TEST_P(StoredChoicesAtStart, TheUnitListTheAmountsAndTheGameOddsShowWhatWasStored) {
    const StoredCase& c = GetParam();
    EXPECT_EQ(control<QComboBox>(betNames::unitList).currentText(), c.unitShown);
    // The unit list holds 14 entries whatever was stored.
    EXPECT_EQ(control<QComboBox>(betNames::unitList).count(), 14);
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 0)), c.firstAmount);
    EXPECT_EQ(menu->betUnitText(), c.unitShown);
    EXPECT_EQ(textOf(betNames::gameOdds), c.oddsShown);
    EXPECT_EQ(control<QComboBox>(betNames::oddsList).currentText(), c.oddsShown);
    // The menu's parsed odds, turned back into text, must match the odds cell, so the value and
    // the display agree.
    EXPECT_EQ(shown(oddsMultipleText(menu->gameOdds())), c.oddsShown);
    EXPECT_EQ(textOf(betNames::rightOddsEdge), c.edge);
    // Nothing is written back by reading, and a bet is made as usual.
    EXPECT_EQ(store.readSetting("parameters", "Bet Units"), c.unit);
    clickOn(gameName(betNames::menuRows, 7));
    clickOn(betNames::fieldAmount);
    clickOn(gameName(betNames::amountLabels, 0));
    // Unit list entries carry two leading spaces that the field cell omits, so they are added
    // before comparing with the one-unit bet.
    EXPECT_EQ("  " + textOf(betNames::fieldAmount), QString(c.unitShown));
}

// Empty, malformed and unlisted texts fall back to $2.00 and 1x. A single leading space before $
// 5.00 is still accepted, and the odds are read from a bare digit.
INSTANTIATE_TEST_SUITE_P(
    GoodAndBadValues, StoredChoicesAtStart,
    ::testing::Values(StoredCase{"", "", "  $ 2.00", " 1 Bet Unit  =  $ 2.00", "1x", "0.85%"},
                      StoredCase{"  $ 25.00", "2", "  $ 25.00", " 1 Bet Unit  =  $ 25.00", "2x", "0.61%"},
                      StoredCase{" $ 5.00", "1", "  $ 5.00", " 1 Bet Unit  =  $ 5.00", "1x", "0.85%"},
                      StoredCase{"x", "x", "  $ 2.00", " 1 Bet Unit  =  $ 2.00", "1x", "0.85%"},
                      StoredCase{"3x", "3x", "  $ 2.00", " 1 Bet Unit  =  $ 2.00", "1x", "0.85%"},
                      StoredCase{"$ 99.00", "$ 99.00", "  $ 2.00", " 1 Bet Unit  =  $ 2.00", "1x", "0.85%"},
                      StoredCase{std::string(5000, '$'), std::string(5000, '2'), "  $ 2.00", " 1 Bet Unit  =  $ 2.00",
                                 "1x", "0.85%"}));

class StoredChoices : public BetPanelsTest {
protected:
    // Reads a text kept under the parameters group.
    std::string stored(const char* key) { return store.readSetting("parameters", key); }
    // Emits the list's textActivated signal directly, as a user choosing that entry would.
    void chooseUnit(const char* entry) { emit control<QComboBox>(betNames::unitList).textActivated(entry); }
};

TEST_F(StoredChoices, AUnitChosenInTheListIsStoredAndSetsTheAmounts) {
    chooseUnit("  $ 10.00");
    EXPECT_EQ(stored("Bet Units"), "  $ 10.00");
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 4)), " 5 Bet Units  =  $ 50.00");
    EXPECT_EQ(menu->betUnitText(), "  $ 10.00");
}

// A unit chosen while the buy panel is open only resizes that panel's amounts: the store and
// betUnitText keep $4, and the list and labels return to $4 afterwards.
TEST_F(StoredChoices, AUnitChosenWhileTheBuyPanelShowsIsUsedButNotStored) {
    chooseUnit("  $ 4.00");
    clickOn(gameName(betNames::menuRows, 4));
    clickOn(gameName(betNames::buyAmounts, 2));
    chooseUnit("  $ 25.00");
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 1)), " 2 Bet Units  =  $ 50.00");
    EXPECT_EQ(stored("Bet Units"), "  $ 4.00");
    EXPECT_EQ(menu->betUnitText(), "  $ 4.00");

    // Another category, then the pointer over the menu: the stored unit is back.
    clickOn(gameName(betNames::menuRows, 7));
    pointAt(gameName(betNames::menuRows, 7));
    EXPECT_EQ(control<QComboBox>(betNames::unitList).currentText(), "  $ 4.00");
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 0)), " 1 Bet Unit  =  $ 4.00");
}

// 2x doubles the $10 odds amount to $20 and lowers the right-odds edge to 0.61%; going back to 1x
// restores both.
TEST_F(StoredChoices, TheGameOddsChosenAreStoredAsOneCharacterAndSizeTheOddsAgain) {
    pointWithPassLine(6, 10);
    clickOn(gameName(betNames::menuRows, 2));
    clickOn(gameName(betNames::rightOddsBets, 2));
    ASSERT_EQ(textOf(betNames::oddsAmount), "$ 10.00");

    emit control<QComboBox>(betNames::oddsList).textActivated("2x");
    EXPECT_EQ(stored("Game Odds"), "2");
    EXPECT_EQ(textOf(betNames::oddsAmount), "$ 20.00");
    EXPECT_EQ(textOf(betNames::gameOdds), "2x");
    EXPECT_EQ(textOf(betNames::rightOddsEdge), "0.61%");
    EXPECT_EQ(menu->gameOdds(), OddsMultiple::x2);

    emit control<QComboBox>(betNames::oddsList).textActivated("1x");
    EXPECT_EQ(stored("Game Odds"), "1");
    EXPECT_EQ(textOf(betNames::oddsAmount), "$ 10.00");
    EXPECT_EQ(textOf(betNames::rightOddsEdge), "0.85%");
}

// chooseBetUnitText and chooseGameOdds must store the choice, select it in the list and redraw the
// figures; label 2 then reads 3 × $7 = $21.
TEST_F(StoredChoices, TheOptionsPanelsTwinsChooseAsTheListsDo) {
    menu->chooseBetUnitText("  $ 7.00");
    EXPECT_EQ(stored("Bet Units"), "  $ 7.00");
    EXPECT_EQ(control<QComboBox>(betNames::unitList).currentText(), "  $ 7.00");
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 2)), " 3 Bet Units  =  $ 21.00");

    menu->chooseGameOdds("2x");
    EXPECT_EQ(stored("Game Odds"), "2");
    EXPECT_EQ(control<QComboBox>(betNames::oddsList).currentText(), "2x");
    EXPECT_EQ(textOf(betNames::rightOddsEdge), "0.61%");
}

TEST_F(StoredChoices, ATextNoChooserOffersChangesNothingAndStoresNothing) {
    menu->chooseBetUnitText("  $ 7.00");
    menu->chooseGameOdds("2x");
    // None of these texts is offered by the lists, including an unlisted $11 and 0x, so each call
    // must leave the $7 unit and 2x odds as they were.
    for (const char* text : {"", "x", "3x", "$ 99.00", "  $ 11.00", "0x"}) {
        menu->chooseBetUnitText(text);
        menu->chooseGameOdds(text);
        EXPECT_EQ(stored("Bet Units"), "  $ 7.00") << text;
        EXPECT_EQ(stored("Game Odds"), "2") << text;
        EXPECT_EQ(textOf(gameName(betNames::amountLabels, 0)), " 1 Bet Unit  =  $ 7.00") << text;
        EXPECT_EQ(menu->gameOdds(), OddsMultiple::x2) << text;
    }
}

}  // namespace
}  // namespace rollwell::testing
