#include "bets/qt/bet_menu_controller.h"

#include "engine/sound_effects.h"
#include "table/qt/game_clock.h"
#include "bets/bet_families.h"
#include "bets/qt/bet_panel_colours.h"
#include "engine/table_state.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/bet_menu_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/table_window_services.h"
#include "table/qt/widgets/button_3d.h"
#include "table/qt/widgets/picture_holder.h"
#include "table/qt/widgets/text_label.h"

namespace rollwell {

namespace {

constexpr int oddsRow = 2;
constexpr int buyRow = 4;

constexpr std::array<const char*, 4> rightWayTexts{"Pass Line Bet", "Free Odds Bet", "Place Bet", "Buy Bet"};
constexpr std::array<const char*, 4> wrongWayTexts{"Don't Pass Bet", "Free Odds on Don't (Lay)",
                                                   "Lay the Don't (No Bets)", "No Bet This Catagory"};
constexpr std::array<const char*, 2> pointOnFirstTexts{"Come Line Bet", "Don't Come Bet"};

}  // namespace

BetMenuController::BetMenuController(MainWindow& window, TableState& table, TableWindowServices& services,
                                     std::function<void()> rollDice, std::function<void()> tableChanged)
    : QObject(&window),
      window_(window),
      table_(table),
      services_(services),
      rollDice_(std::move(rollDice)),
      panels_(window, table, {std::move(tableChanged), [this] { rollFromTable(); }}) {
    BetMenuPanel& menu = window_.betMenu();
    for (int row = 1; row <= BetMenuPanel::rowCount; ++row) {
        connect(&menu.row(row), &TextLabel::clicked, this, [this, row] { chooseCategory(row); });
        connect(&menu.row(row), &TextLabel::pointerEntered, this, &BetMenuController::pointAtMenu);
    }
    for (int index = 1; index <= 2; ++index)
        connect(&menu.wayButton(index), &Button3D::clicked, this, [this, index] { switchWay(index); });
    connect(&menu.rollDice(), &Button3D::clicked, this, &BetMenuController::rollFromTable);
    relabelBetMenu();
}

void BetMenuController::chooseCategory(int row) {
    if (table_.rollInProgress) {
        services_.playSoundEffect(sound::twang);
        return;
    }
    if (table_.currentSeat == 0) {
        services_.playSoundEffect(sound::error);
        return;
    }
    if (window_.results().isVisible()) {
        window_.results().hide();
        window_.smallTableSign().show();
    }
    BetMenuPanel& menu = window_.betMenu();
    if (row != chosenMenuRow_) {
        table_.betUnit = 0;
        if (chosenMenuRow_ > 0 && !isGrey(chosenMenuRow_)) menu.row(chosenMenuRow_).setBackgroundColour(betColour::menuRow);
        if (!isGrey(row)) {
            menu.row(row).setBackgroundColour(betColour::menuRowChosen);
            services_.playSoundEffect(sound::min);
        }
    } else if (menuPanelOpen_) {
        return;
    }
    chosenMenuRow_ = row;
    closeBetPanels();
    menuPanelOpen_ = true;
    if (const int f = familyOfRow(row)) panels_.open(f);
}

int BetMenuController::familyOfRow(int row) const {
    const bool right = panels_.state().rightWay;
    switch (row) {
        case 1: return right ? family::passCome : family::dontPassCome;
        case oddsRow:
            if (table_.comeOut) return 0;
            return right ? family::rightOdds : family::freeOddsOnNo;
        case 3: return right ? family::place : family::layNo;
        case buyRow: return right ? family::buy : 0;
        case 5: return family::proposition;
        case 6: return family::bigSixEight;
        case 7: return family::field;
        default: return 0;
    }
}

void BetMenuController::switchWay(int index) {
    closeBetPanels();
    chosenMenuRow_ = 0;
    const bool right = index == 1;
    panels_.state().rightWay = right;
    services_.stopDealer();
    services_.dealerSays(right ? "Right way bets are selected." : "Wrong way bets are selected.", false);
    showMenuTexts();
    const bool oddsGrey = right ? table_.comeOut : table_.rollsSinceLastPoint <= 1;
    setRowLook(oddsRow, betColour::menuRow, oddsGrey ? betColour::greyText : betColour::whiteText);
    setRowLook(buyRow, betColour::menuRow, right ? betColour::whiteText : betColour::greyText);
}

void BetMenuController::relabelBetMenu() {
    panels_.relabelLinePanels();
    showMenuTexts();
    if (table_.comeOut) {
        setRowLook(oddsRow, betColour::menuRowDark, betColour::greyText);
        return;
    }
    setRowLook(oddsRow, betColour::menuRow, betColour::whiteText);
    if (!panels_.state().rightWay) setRowLook(buyRow, betColour::menuRowDark, betColour::greyText);
}

void BetMenuController::showMenuTexts() {
    const bool right = panels_.state().rightWay;
    const auto& texts = right ? rightWayTexts : wrongWayTexts;
    BetMenuPanel& menu = window_.betMenu();
    for (int row = 1; row <= static_cast<int>(texts.size()); ++row)
        menu.row(row).setText(texts[static_cast<std::size_t>(row - 1)]);
    if (!table_.comeOut) menu.row(1).setText(pointOnFirstTexts[right ? 0 : 1]);
}

void BetMenuController::setRowLook(int row, const QColor& background, const QColor& text) {
    TextLabel& label = window_.betMenu().row(row);
    label.setBackgroundColour(background);
    label.setTextColour(text);
}

bool BetMenuController::isGrey(int row) const {
    return window_.betMenu().row(row).textColour() == betColour::greyText;
}

void BetMenuController::closeBetPanels() { panels_.closeAll(); }

void BetMenuController::pointAtMenu() {
    menuPanelOpen_ = true;
    if (table_.betUnit == 0) panels_.restoreUnitsAfterBuy();
}

// A roll closes the panels and clears the chosen row, and the menu follows the point.
void BetMenuController::rollFromTable() {
    menuPanelOpen_ = false;
    closeBetPanels();
    GameClock::pumpEvents();
    rollDice_();
    afterRoll();
}

void BetMenuController::afterRoll() {
    chosenMenuRow_ = 0;
    menuPanelOpen_ = false;
    window_.betMenu().showNormalColours();
    relabelBetMenu();
    panels_.showModel();
}

}  // namespace rollwell
