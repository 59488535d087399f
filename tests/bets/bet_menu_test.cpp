/*
 * Tests the bet menu on the BetsTest fixture. It covers chooseMenuRow with its refusals, sounds
 * and row colours; familyOfMenuRow mapping rows to bet families; relabelBetMenu and switchBetWay
 * setting row texts and grey rows; resetMenuAfterRoll; and pointAtBetMenu bringing back the bet
 * unit. BetMenuRules keeps one menu and one MenuMoment through a test, so each call builds on what
 * earlier calls left: the chosen row, the open panel and the bet unit. A last test checks
 * pointAtPanelRow against its own TableState.
 */
#include "bets/bet_menu.h"

#include "bets/bet_families.h"
#include "bets/panel_pointing.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

// Holds the menu under test and a default MenuMoment, which tests pass unless they need the money
// manager or lesson flags set.
class BetMenuRules : public BetsTest {
protected:
    BetMenu menu;
    MenuMoment moment;

    // A point of six on the table, the shooter's first roll of it.
    void pointOfSix() { rollTotal(6); }
    // Gathers each row's text in menu order, so a whole menu can be compared against one vector.
    std::vector<std::string_view> texts() const {
        std::vector<std::string_view> shown;
        for (const MenuRow& row : menu.rows) shown.push_back(row.text);
        return shown;
    }
};

TEST_F(BetMenuRules, EachRowOpensTheFamilyOfTheWayChosenAndThePoint) {
    struct Case {
        bool comeOut;
        bool rightWay;
        std::array<Family, BetMenu::rowCount> families;
    };
    // On the come-out the odds row maps to no family, and the wrong way never has a buy family.
    const Case cases[] = {
        {true, true,
         {Family::passCome, Family::none, Family::place, Family::buy, Family::proposition, Family::bigSixEight,
          Family::field}},
        {false, true,
         {Family::passCome, Family::rightOdds, Family::place, Family::buy, Family::proposition, Family::bigSixEight,
          Family::field}},
        {true, false,
         {Family::dontPassCome, Family::none, Family::layNo, Family::none, Family::proposition,
          Family::bigSixEight, Family::field}},
        {false, false,
         {Family::dontPassCome, Family::freeOddsOnNo, Family::layNo, Family::none, Family::proposition,
          Family::bigSixEight, Family::field}},
    };
    for (const Case& c : cases) {
        table.comeOut = c.comeOut;
        // Rows are numbered from 1, so row r is element r - 1 of families.
        for (int row = 1; row <= BetMenu::rowCount; ++row)
            EXPECT_EQ(familyOfMenuRow(table, c.rightWay, row), c.families[static_cast<std::size_t>(row - 1)])
                << "come-out " << c.comeOut << " right way " << c.rightWay << " row " << row;
    }
    EXPECT_EQ(familyOfMenuRow(table, true, 8), Family::none);
}

TEST_F(BetMenuRules, TheMenuRefusesDuringARollAndBeforeASeatIsTaken) {
    table.rollInProgress = true;
    table.betUnit = 5;
    // A roll in progress is refused with the twang, and a missing seat with the error sound.
    EXPECT_EQ(chooseMenuRow(menu, table, panel, 3, moment).refusal, Refusal::rollInProgress);
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::twang});

    table.rollInProgress = false;
    table.humanSeat = noSeat;
    sounds.played.clear();
    EXPECT_EQ(chooseMenuRow(menu, table, panel, 3, moment).refusal, Refusal::noSeat);
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::error});

    // Refused choices leave no row chosen and leave row 3 its normal colour.
    EXPECT_EQ(menu.chosenRow, 0);
    EXPECT_EQ(table.betUnit, 5);  // nothing chosen, nothing cleared
    EXPECT_EQ(menu.row(3).background, menuColour::row);
}

TEST_F(BetMenuRules, TheMoneyManagerAndThePendingLessonRefuseWithAnErrorAndChangeNothing) {
    struct Case {
        const char* what;
        bool rollInProgress;
        int seat; // 0: none taken
        MenuMoment moment;
        int row;
        Refusal refusal;
        SoundEffect sound;
    };
    // Each moment sets one flag. The cases show that a roll in progress is refused before either
    // flag is checked, and that a missing seat comes after the money manager but before the
    // lesson.
    const MenuMoment moneyManager{.moneyManagerOpen = true};
    const MenuMoment lesson{.betLessonPending = true};
    const Case cases[] = {
        {"money manager, proposition row", false, 1, moneyManager, 5, Refusal::moneyManagerOpen, SoundEffect::error},
        {"money manager, pass line", false, 1, moneyManager, 1, Refusal::moneyManagerOpen, SoundEffect::error},
        {"money manager before the seat", false, 0, moneyManager, 3, Refusal::moneyManagerOpen, SoundEffect::error},
        {"money manager during a roll", true, 1, moneyManager, 5, Refusal::rollInProgress, SoundEffect::twang},
        {"lesson, pass line", false, 1, lesson, 1, Refusal::betLessonPending, SoundEffect::error},
        {"lesson, odds", false, 1, lesson, 2, Refusal::betLessonPending, SoundEffect::error},
        {"lesson, place", false, 1, lesson, 3, Refusal::betLessonPending, SoundEffect::error},
        {"lesson, buy", false, 1, lesson, 4, Refusal::betLessonPending, SoundEffect::error},
        {"lesson, big 6 and 8", false, 1, lesson, 6, Refusal::betLessonPending, SoundEffect::error},
        {"lesson, field", false, 1, lesson, 7, Refusal::betLessonPending, SoundEffect::error},
        {"lesson before the seat", false, 0, lesson, 5, Refusal::noSeat, SoundEffect::error},
        {"lesson during a roll", true, 1, lesson, 1, Refusal::rollInProgress, SoundEffect::twang},
    };
    for (const Case& c : cases) {
        seatHuman(0);
        menu = BetMenu{};
        // Row 6 is chosen first, so the asserts below show that the refusal kept that choice and
        // its lit row.
        chooseMenuRow(menu, table, panel, 6, moment);
        table.rollInProgress = c.rollInProgress;
        if (c.seat == 0) table.humanSeat = noSeat;
        table.betUnit = 5;
        sounds.played.clear();
        EXPECT_EQ(chooseMenuRow(menu, table, panel, c.row, c.moment).refusal, c.refusal) << c.what;
        EXPECT_EQ(sounds.played, std::vector<SoundEffect>{c.sound}) << c.what;
        EXPECT_EQ(menu.chosenRow, 6) << c.what;
        EXPECT_EQ(table.betUnit, 5) << c.what;
        EXPECT_EQ(menu.row(6).background, menuColour::chosenRow) << c.what;
        EXPECT_EQ(menu.row(c.row).background, c.row == 6 ? menuColour::chosenRow : menuColour::row) << c.what;
    }
}

// The proposition row is the exception: with the lesson pending it still opens, with the usual min
// click.
TEST_F(BetMenuRules, WhileTheLessonIsPendingThePropositionBetsStillOpen) {
    const MenuRowChoice choice = chooseMenuRow(menu, table, panel, BetMenu::propositionRow, {.betLessonPending = true});
    EXPECT_EQ(choice.refusal, Refusal::none);
    EXPECT_EQ(choice.family, Family::proposition);
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});
}

TEST_F(BetMenuRules, ChoosingARowLightsItClearsTheUnitAndOpensItsPanel) {
    // A fresh choice asks for the panel to reopen, sets the bet unit to 0 and plays the min click.
    const MenuRowChoice place = chooseMenuRow(menu, table, panel, 3, moment);
    EXPECT_EQ(place.refusal, Refusal::none);
    EXPECT_TRUE(place.reopen);
    EXPECT_EQ(place.family, Family::place);
    EXPECT_EQ(table.betUnit, 0);
    EXPECT_EQ(menu.row(3).background, menuColour::chosenRow);
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});

    // The same row with its panel open changes nothing.
    sounds.played.clear();
    // The unit is set to 2 so that finding it unchanged shows the repeated choice cleared nothing.
    table.betUnit = 2;
    EXPECT_FALSE(chooseMenuRow(menu, table, panel, 3, moment).reopen);
    EXPECT_EQ(table.betUnit, 2);
    EXPECT_TRUE(sounds.played.empty());

    // Another row takes the light from it.
    chooseMenuRow(menu, table, panel, 7, moment);
    EXPECT_EQ(menu.row(3).background, menuColour::row);
    EXPECT_EQ(menu.row(7).background, menuColour::chosenRow);
    EXPECT_EQ(menu.chosenRow, 7);
}

TEST_F(BetMenuRules, AGreyRowOpensNothingAndStaysDark) {
    relabelBetMenu(menu, table, true);  // come-out: the odds row is grey
    ASSERT_TRUE(menu.row(BetMenu::oddsRow).grey());
    const MenuRowChoice odds = chooseMenuRow(menu, table, panel, BetMenu::oddsRow, moment);
    // A grey row still reports reopen but with no family, so no panel opens, and it plays no
    // sound.
    EXPECT_TRUE(odds.reopen);
    EXPECT_EQ(odds.family, Family::none);
    EXPECT_EQ(menu.row(BetMenu::oddsRow).background, menuColour::darkRow);
    EXPECT_TRUE(sounds.played.empty());
    // Leaving it does not light it back to the normal red either.
    chooseMenuRow(menu, table, panel, 1, moment);
    EXPECT_EQ(menu.row(BetMenu::oddsRow).background, menuColour::darkRow);
}

TEST_F(BetMenuRules, TheTextsAndGreyRowsFollowTheWayAndThePoint) {
    relabelBetMenu(menu, table, true);
    EXPECT_EQ(texts(), (std::vector<std::string_view>{"Pass Line Bet", "Free Odds Bet", "Place Bet", "Buy Bet",
                                                      "Proposition Bet", "Big 6 | 8 Bet", "Field Bet"}));
    // switchBetWay also sets the panel's way, which is checked next.
    switchBetWay(menu, panel, table, false);
    EXPECT_FALSE(panel.rightWay);
    EXPECT_EQ(texts(), (std::vector<std::string_view>{"Don't Pass Bet", "Free Odds on Don't (Lay)",
                                                      "Lay the Don't (No Bets)", "No Bet This Catagory",
                                                      "Proposition Bet", "Big 6 | 8 Bet", "Field Bet"}));
    EXPECT_TRUE(menu.row(BetMenu::oddsRow).grey());  // no don't bet can have odds yet
    EXPECT_TRUE(menu.row(BetMenu::buyRow).grey());

    // Once a point of six is set, the wrong-way odds row opens and the buy row is shown dark.
    pointOfSix();
    relabelBetMenu(menu, table, false);
    EXPECT_EQ(menu.row(1).text, "Don't Come Bet");
    EXPECT_FALSE(menu.row(BetMenu::oddsRow).grey());
    EXPECT_EQ(menu.row(BetMenu::buyRow).background, menuColour::darkRow);

    // Right way again on the point's first roll: the odds row is open, the buy row white.
    switchBetWay(menu, panel, table, true);
    EXPECT_EQ(menu.row(1).text, "Come Line Bet");
    EXPECT_FALSE(menu.row(BetMenu::oddsRow).grey());
    EXPECT_FALSE(menu.row(BetMenu::buyRow).grey());
    // The wrong way on the point's first roll still greys the odds row.
    switchBetWay(menu, panel, table, false);
    EXPECT_TRUE(menu.row(BetMenu::oddsRow).grey());
    EXPECT_EQ(wayChosenSpeech(false), "Wrong way bets are selected.");
}

TEST_F(BetMenuRules, AfterARollNothingIsChosenAndEveryRowIsBackToNormal) {
    // Row 6 is chosen before the roll so that the reset has a lit row to clear.
    chooseMenuRow(menu, table, panel, 6, moment);
    pointOfSix();
    resetMenuAfterRoll(menu, table, true);
    EXPECT_EQ(menu.chosenRow, 0);
    EXPECT_FALSE(menu.panelOpen);
    for (const MenuRow& row : menu.rows) EXPECT_EQ(row.background, menuColour::row) << row.text;
    EXPECT_EQ(menu.row(1).text, "Come Line Bet");
}

TEST_F(BetMenuRules, TheUnitsComeBackFromTheBuyListOnlyOnceTheBuyPanelIsGone) {
    // A $5.00 unit is chosen and saved, then the buy panel switches to its own list of units.
    chooseUnitEntry(table, panel, "  $ 5.00");
    panel.shownFamily = Family::buy;
    useBuyUnits(table, panel);
    EXPECT_TRUE(chooseUnitEntry(table, panel, "  $ 25.00"));
    EXPECT_EQ(panel.savedUnitText, "  $ 5.00");  // a choice from the buy list is not kept
    // With the unit cleared and the buy panel still shown, pointing at the menu brings nothing
    // back and the panel stays open.
    table.betUnit = 0;
    EXPECT_FALSE(pointAtBetMenu(menu, table, panel));
    EXPECT_TRUE(menu.panelOpen);

    // Once no panel is shown, pointing leaves the buy list and brings back the saved $5 unit.
    panel.shownFamily = Family::none;
    EXPECT_TRUE(pointAtBetMenu(menu, table, panel));
    EXPECT_FALSE(panel.buyUnits);
    EXPECT_EQ(table.betUnit, 5);
    // With a unit chosen, pointing changes nothing.
    EXPECT_FALSE(pointAtBetMenu(menu, table, panel));
}

TEST_F(BetMenuRules, TheFreeOddsNoteGoesForGoodTheFirstTimeThePointerPassesOverTheMenu) {
    // The note starts out shown, and one pass of the pointer clears it. Later steps do not bring
    // it back, even choosing the odds row after a pass line bet and a point.
    EXPECT_TRUE(panel.noLineBetNote);
    pointAtBetMenu(menu, table, panel);
    EXPECT_FALSE(panel.noLineBetNote);
    placeAmount(Family::passCome, 0, 10);
    rollTotal(6);
    resetMenuAfterRoll(menu, table, true);
    chooseMenuRow(menu, table, panel, BetMenu::oddsRow, moment);
    EXPECT_FALSE(panel.noLineBetNote);
    EXPECT_TRUE(panel.noDontBetNote);  // the lay odds panel's own note stays
}

// Each case starts with openRow and oddsRow at -1, so any row that pointAtPanelRow sets shows up.
TEST(PanelPointing, TheRowBeingBetFollowsThePointer) {
    const auto table = std::make_unique<TableState>();
    struct Case {
        Family family;
        int row;
        int openRow;  // -1: left as it was
        int oddsRow;
        bool info;
        bool hornNote;
    };
    // Pass line and field move neither row, and lay and lay-odds set only oddsRow. Right-way odds
    // set both rows; place, buy, big 6 and 8 and propositions set openRow. Only the horn row asks
    // for its note.
    const Case cases[] = {
        {Family::passCome, 0, -1, -1, false, false},
        {Family::field, 0, -1, -1, false, false},
        {Family::bigSixEight, 1, 1, -1, false, false},
        {Family::place, 4, 4, -1, true, false},
        {Family::buy, 2, 2, -1, true, false},
        {Family::rightOdds, 3, 3, 3, true, false},
        {Family::freeOddsOnNo, 5, -1, 5, true, false},
        {Family::layNo, 1, -1, 1, true, false},
        {Family::proposition, hornRow, hornRow, -1, true, true},
        {Family::proposition, 7, 7, -1, true, false},
    };
    for (const Case& c : cases) {
        BetPanelState panels;
        panels.openRow = -1;
        panels.oddsRow = -1;
        const PointedRow pointed = pointAtPanelRow(*table, panels, c.family, c.row);
        EXPECT_EQ(panels.openRow, c.openRow) << familyCode(c.family) << '/' << c.row;
        EXPECT_EQ(panels.oddsRow, c.oddsRow) << familyCode(c.family) << '/' << c.row;
        EXPECT_EQ(pointed.showsInfo, c.info) << familyCode(c.family) << '/' << c.row;
        EXPECT_EQ(pointed.hornNote, c.hornNote) << familyCode(c.family) << '/' << c.row;
        // Every row that shows info must carry some house edge text.
        if (c.info) {
            EXPECT_FALSE(pointed.info.houseEdge.empty()) << familyCode(c.family) << "/" << c.row;
        }
    }
}

}  // namespace
}  // namespace rollwell
