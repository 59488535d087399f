/*
 * Builds the bet menu at its fixed place from betPlaces: the two way buttons on top, seven
 * category rows, then Roll Dice and Game Options, with Space and Enter pressing Roll Dice.
 * showMenu copies each row's text and colours from a BetMenu model; the panel keeps no model of
 * its own.
 */
#include "bets/qt/bet_menu_panel.h"

#include <QAction>

#include "bets/bet_menu.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/panel_looks.h"
#include "bets/qt/bet_places.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "bets/qt/bet_control_names.h"

namespace rollwell {

namespace {

constexpr int rowTop = 35;
// Rows start at 35 and come every 22 pixels, 20 tall, so the seventh starts at 167 and ends at
// 187, above Roll Dice at 191.
constexpr int rowPitch = 22;

}  // namespace

BetMenuPanel::BetMenuPanel(QWidget* parent) : Panel3D(gameName(betNames::menu), parent) {
    setGeometry(QRect(betPlaces::menuPlace, betPlaces::menuSize));
    keepClearOfBalloons(*this);

    wayButtons_[0] = addButton(this, gameName(betNames::wayButtons, 1), "Right Way Bets", QRect(6, 6, 81, 26));
    wayButtons_[1] = addButton(this, gameName(betNames::wayButtons, 2), "Wrong Way Bets", QRect(88, 6, 81, 26));
    for (Button3D* way : wayButtons_) way->setFont(tableFont(10, QFont::Bold));

    for (int i = 0; i < rowCount; ++i) {
        // Names count from 1 while rows_ counts from 0; row() subtracts 1 to match.
        auto* row = new TextLabel(gameName(betNames::menuRows, i + 1), this);
        row->setGeometry(6, rowTop + i * rowPitch, 163, rowPitch - 2);
        row->setFont(tableFont(12, QFont::Bold));
        row->setAlignment(Qt::AlignCenter);
        row->setEdge(BevelLook::raised);
        row->setCursor(Qt::PointingHandCursor);
        rows_[static_cast<std::size_t>(i)] = row;
    }
    // Runs after the loop because showMenu dereferences every row; a default BetMenu gives the
    // rows their first texts and colours.
    showMenu(BetMenu{});

    rollDice_ = addButton(this, gameName(betNames::rollDice), "Roll Dice", QRect(6, 191, 163, 30));
    rollDice_->setFont(tableFont(15, QFont::Bold));
    rollDice_->setFaceColour(QColor(30, 120, 52));
    rollDice_->setTextColour(QColor(255, 250, 230));
    options_ = addButton(this, gameName(betNames::options), "Game Options", QRect(6, 222, 163, 21));
    options_->setFont(tableFont(11, QFont::Bold));
    rollDice_->setAccessibleDescription(QStringLiteral("Throws the dice. Space does the same."));
    options_->setAccessibleDescription(QStringLiteral("Opens the game's options. Esc closes them."));
    wayButtons_[0]->setAccessibleDescription(QStringLiteral("Shows the bets on the dice passing."));
    wayButtons_[1]->setAccessibleDescription(QStringLiteral("Shows the bets against the dice."));
    QAction* rollOnSpace = addKeyAction(*rollDice_, {Qt::Key_Space});
    rollOnEnter_ = addKeyAction(*rollDice_, {Qt::Key_Return, Qt::Key_Enter});
    // Both keys click the button, so they pass through its clicked signal just as the mouse does.
    for (QAction* key : {rollOnSpace, rollOnEnter_}) connect(key, &QAction::triggered, rollDice_, &Button3D::click);
}

void BetMenuPanel::showMenu(const BetMenu& menu) {
    // Fails the build if the model and the widget ever differ in their row count.
    static_assert(BetMenu::rowCount == rowCount);
    for (int i = 0; i < rowCount; ++i) {
        const MenuRow& shownRow = menu.rows[static_cast<std::size_t>(i)];
        TextLabel& label = *rows_[static_cast<std::size_t>(i)];
        label.setText(shown(shownRow.text));
        label.setBackgroundColour(shown(shownRow.background));
        label.setTextColour(shown(shownRow.textColour));
    }
}

}  // namespace rollwell
