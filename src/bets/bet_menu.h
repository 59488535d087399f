#pragma once

#include <array>
#include <string_view>

#include "base/colour.h"
#include "bets/refusal.h"
#include "engine/bet_family.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

namespace menuColour {
inline constexpr Rgb row{128, 0, 0};
inline constexpr Rgb chosenRow{255, 0, 0};
inline constexpr Rgb darkRow{64, 0, 0};  // a row that has nothing to bet now
inline constexpr Rgb greyText{128, 128, 128};
inline constexpr Rgb whiteText{255, 255, 255};
}  // namespace menuColour

// One row of the bet menu as it shows.
struct MenuRow {
    std::string_view text;
    Rgb background = menuColour::row;
    Rgb textColour = menuColour::whiteText;

    // A grey row opens nothing and is never highlighted.
    bool grey() const { return textColour == menuColour::greyText; }
};

// The bet menu `ssp_menu`: its seven category rows, the row chosen last and
// whether that row's panel is open.
struct BetMenu {
    static constexpr int rowCount = 7;
    static constexpr int oddsRow = 2;
    static constexpr int buyRow = 4;
    static constexpr int propositionRow = 5;

    BetMenu();

    std::array<MenuRow, rowCount> rows;
    int chosenRow = 0;
    bool panelOpen = false;

    MenuRow& row(int number) { return rows[static_cast<std::size_t>(number - 1)]; }
    const MenuRow& row(int number) const { return rows[static_cast<std::size_t>(number - 1)]; }
};

// What a click on a menu row does.
struct MenuRowChoice {
    Refusal refusal = Refusal::none;
    bool reopen = false;  // the panels close and the row's panel (if any) opens
    Family family = Family::none; // the family whose panel opens; none: the row opens none
};

// What the window around the menu knows at the moment of a click.
struct MenuMoment {
    bool moneyManagerOpen = false;  // the money-manager panel waits for its OK
    bool betLessonPending = false;  // "Placing a Bet" leads the player to the proposition bets
};

// The stickman's word before the buy panel opens.
inline constexpr std::string_view minimumBuyBetSpeech = "The minimum buy bet is 20 dollars.";

// The family a row opens: which way is chosen and the point decide; the
// odds row opens nothing on a come-out roll and the fourth row nothing the wrong way.
Family familyOfMenuRow(const TableState& table, bool rightWay, int row);

// A click on a row. Refused while a roll runs (twang); refused with an
// error while the money manager is open, before a seat is taken, or for any
// row but the proposition bets while the first lesson is pending. Another
// row becomes the chosen one: the bet unit is cleared and, unless grey, the
// row lights up with a click; the chosen row clicked again with its panel
// open changes nothing.
MenuRowChoice chooseMenuRow(BetMenu& menu, TableState& table, const BetPanelState& panels, int row,
                            const MenuMoment& moment);

// The right-way (true) or wrong-way switch: the menu's texts and the odds
// and buy rows' looks follow, no row is chosen.
void switchBetWay(BetMenu& menu, BetPanelState& panels, const TableState& table, bool rightWay);
// What the dealer says when the way is switched.
std::string_view wayChosenSpeech(bool rightWay);

// The texts and grey rows follow the point.
void relabelBetMenu(BetMenu& menu, const TableState& table, bool rightWay);
// Every row back on its normal background.
void showNormalMenuColours(BetMenu& menu);
// After a roll: nothing chosen, nothing open, normal colours, texts following the point.
void resetMenuAfterRoll(BetMenu& menu, const TableState& table, bool rightWay);

// The pointer over the menu counts as its panel being in use; the note of
// the free odds panel goes for good; the units come back from the buy list
// when no unit is chosen. True when the unit list changed.
bool pointAtBetMenu(BetMenu& menu, TableState& table, BetPanelState& panels);

}  // namespace rollwell
