/*
 * Keeps the bet menu's rows in step with the table. Their texts and colours follow the chosen way,
 * right or wrong, and whether a point is on. chooseMenuRow turns a click on a row into the family
 * whose panel opens. resetMenuAfterRoll clears the choice after each roll, and switchBetWay does
 * so when the way changes. Rows are numbered from 1, as familyOfMenuRow and the refusal check read
 * them.
 */
#include "bets/bet_menu.h"

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/bet_units.h"
#include "engine/sound_effects.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

constexpr std::array<std::string_view, 4> rightWayTexts{"Pass Line Bet", "Free Odds Bet", "Place Bet", "Buy Bet"};
constexpr std::array<std::string_view, 4> wrongWayTexts{"Don't Pass Bet", "Free Odds on Don't (Lay)",
                                                        "Lay the Don't (No Bets)", "No Bet This Catagory"};
constexpr std::array<std::string_view, BetMenu::rowCount> startTexts{
    "Pass Line Bet", "Free Odds Bet", "Place Bet", "Buy Bet", "Proposition Bet", "Big 6 | 8 Bet", "Field Bet"};

void setLook(MenuRow& row, Rgb background, Rgb text) {
    row.background = background;
    row.textColour = text;
}

void showMenuTexts(BetMenu& menu, const TableState& table, bool rightWay) {
    const auto& texts = rightWay ? rightWayTexts : wrongWayTexts;
    for (std::size_t i = 0; i < texts.size(); ++i) menu.rows[i].text = texts[i];
    // While a point is on, the first row bets come or don't come instead of the line.
    if (!table.comeOut) menu.row(1).text = rightWay ? "Come Line Bet" : "Don't Come Bet";
}

}  // namespace

BetMenu::BetMenu() {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].text = startTexts[i];
}

Family familyOfMenuRow(const TableState& table, bool rightWay, int row) {
    switch (row) {
        case 1: return rightWay ? Family::passCome : Family::dontPassCome;
        case BetMenu::oddsRow:
            // On a come-out roll the odds row opens no panel.
            if (table.comeOut) return Family::none;
            return rightWay ? Family::rightOdds : Family::freeOddsOnNo;
        case 3: return rightWay ? Family::place : Family::layNo;
        case BetMenu::buyRow: return rightWay ? Family::buy : Family::none;
        case 5: return Family::proposition;
        case 6: return Family::bigSixEight;
        case 7: return Family::field;
        default: return Family::none;
    }
}

namespace {

Refusal menuRefusal(const TableState& table, int row, const MenuMoment& moment) {
    // The checks run in this order, so a roll in progress is reported before everything else and
    // an unknown row only after the seat check.
    if (table.rollInProgress) return Refusal::rollInProgress;
    if (moment.moneyManagerOpen) return Refusal::moneyManagerOpen;
    if (!table.seated()) return Refusal::noSeat;
    if (row < 1 || row > BetMenu::rowCount) return Refusal::noSuchBet;
    if (moment.betLessonPending && row != BetMenu::propositionRow) return Refusal::betLessonPending;
    return Refusal::none;
}

}  // namespace

MenuRowChoice chooseMenuRow(BetMenu& menu, TableState& table, const BetPanelState& panels, int row,
                            const MenuMoment& moment) {
    const Refusal refusal = menuRefusal(table, row, moment);
    // An unknown row is refused without a sound; a roll in progress twangs, and every other
    // refusal sounds the error.
    if (refusal == Refusal::rollInProgress) playSound(table, SoundEffect::twang);
    else if (refusal != Refusal::none && refusal != Refusal::noSuchBet) playSound(table, SoundEffect::error);
    if (refusal != Refusal::none) return {.refusal = refusal};
    // Choosing a new row drops the bet unit picked for the old one and moves the highlight; a grey
    // row keeps its look and makes no click.
    if (row != menu.chosenRow) {
        table.betUnit = 0;
        if (menu.chosenRow > 0 && !menu.row(menu.chosenRow).grey()) menu.row(menu.chosenRow).background = menuColour::row;
        if (!menu.row(row).grey()) {
            menu.row(row).background = menuColour::chosenRow;
            playSound(table, SoundEffect::min);
        }
    } else if (menu.panelOpen) {
        return {};
    }
    menu.chosenRow = row;
    menu.panelOpen = true;
    return {.reopen = true, .family = familyOfMenuRow(table, panels.rightWay, row)};
}

void switchBetWay(BetMenu& menu, BetPanelState& panels, const TableState& table, bool rightWay) {
    menu.chosenRow = 0;
    panels.rightWay = rightWay;
    showMenuTexts(menu, table, rightWay);
    // The right way's odds row is grey on a come-out roll, and the wrong way's while
    // rollsSinceLastPoint is at most 1.
    const bool oddsGrey = rightWay ? table.comeOut : table.rollsSinceLastPoint <= 1;
    setLook(menu.row(BetMenu::oddsRow), menuColour::row, oddsGrey ? menuColour::greyText : menuColour::whiteText);
    setLook(menu.row(BetMenu::buyRow), menuColour::row, rightWay ? menuColour::whiteText : menuColour::greyText);
}

std::string_view wayChosenSpeech(bool rightWay) {
    return rightWay ? "Right way bets are selected." : "Wrong way bets are selected.";
}

void relabelBetMenu(BetMenu& menu, const TableState& table, bool rightWay) {
    showMenuTexts(menu, table, rightWay);
    // On a come-out roll only the odds row is darkened; the buy row keeps whatever look it had.
    if (table.comeOut) {
        setLook(menu.row(BetMenu::oddsRow), menuColour::darkRow, menuColour::greyText);
        return;
    }
    setLook(menu.row(BetMenu::oddsRow), menuColour::row, menuColour::whiteText);
    if (!rightWay) setLook(menu.row(BetMenu::buyRow), menuColour::darkRow, menuColour::greyText);
}

void showNormalMenuColours(BetMenu& menu) {
    for (MenuRow& row : menu.rows) row.background = menuColour::row;
}

void resetMenuAfterRoll(BetMenu& menu, const TableState& table, bool rightWay) {
    menu.chosenRow = 0;
    menu.panelOpen = false;
    // Colours are reset before relabelling, so the dark rows that relabelBetMenu sets stay dark.
    showNormalMenuColours(menu);
    relabelBetMenu(menu, table, rightWay);
}

bool pointAtBetMenu(BetMenu& menu, TableState& table, BetPanelState& panels) {
    menu.panelOpen = true;
    panels.noLineBetNote = false;
    // restoreUnitsAfterBuy runs only when no bet unit is chosen; otherwise the result is false.
    return table.betUnit == 0 && restoreUnitsAfterBuy(table, panels);
}

}  // namespace rollwell
