/*
 * Builds the bet menu at its fixed place. Two way buttons run across the top, rowCount clickable
 * raised text rows with the right-way category names sit beneath them, and Roll Dice and Game
 * Options sit at the bottom. Rows are named from 1 but stored from index 0. showNormalColours
 * gives every row the same dark red background.
 */
#include "table/qt/panels/bet_menu_panel.h"

#include "table/qt/panels/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "table/qt/widgets/button_3d.h"
#include "table/qt/widgets/game_name.h"
#include "table/qt/widgets/table_font.h"
#include "table/qt/widgets/text_label.h"

namespace rollwell {

namespace {

const QColor normalRow(128, 0, 0);

// The right-way categories the menu opens with.
constexpr std::array<const char*, BetMenuPanel::rowCount> startTexts{
    "Pass Line Bet", "Free Odds Bet", "Place Bet", "Buy Bet", "Proposition Bet", "Big 6 | 8 Bet", "Field Bet"};

// Row i stands at rowTop + i * rowPitch and is two pixels shorter than the pitch. The seventh row
// (i = 6) runs from 35 + 6 * 22 = 167 to 187, above Roll Dice at 191.
constexpr int rowTop = 35;
constexpr int rowPitch = 22;

}  // namespace

BetMenuPanel::BetMenuPanel(QWidget* parent) : Panel3D(gameName("ssp_menu"), parent) {
    setGeometry(QRect(tablePlaces::menuPlace, tablePlaces::menuSize));

    // The way buttons are named with indexes 1 and 2 and stored at 0 and 1.
    wayButtons_[0] = addButton(this, gameName("ssc_betsRightWrong", 1), "Right Way Bets", QRect(6, 6, 81, 26));
    wayButtons_[1] = addButton(this, gameName("ssc_betsRightWrong", 2), "Wrong Way Bets", QRect(88, 6, 81, 26));
    for (Button3D* way : wayButtons_) way->setFont(tableFont(10, QFont::Bold));

    for (int i = 0; i < rowCount; ++i) {
        auto* row = new TextLabel(gameName("fxl_menu", i + 1), this);
        row->setGeometry(6, rowTop + i * rowPitch, 163, rowPitch - 2);
        row->setText(startTexts[static_cast<std::size_t>(i)]);
        row->setFont(tableFont(12, QFont::Bold));
        row->setAlignment(Qt::AlignCenter);
        row->setEdge(BevelLook::raised);
        row->setCursor(Qt::PointingHandCursor);
        rows_[static_cast<std::size_t>(i)] = row;
    }
    // Rows get their normal colour while the menu is built; the public method brings that colour
    // back later.
    showNormalColours();

    rollDice_ = addButton(this, gameName("ssc_rollDice"), "Roll Dice", QRect(6, 191, 163, 30));
    rollDice_->setFont(tableFont(15, QFont::Bold));
    rollDice_->setFaceColour(QColor(30, 120, 52));
    rollDice_->setTextColour(QColor(255, 250, 230));
    options_ = addButton(this, gameName("ssc_options"), "Game Options", QRect(6, 222, 163, 21));
    options_->setFont(tableFont(11, QFont::Bold));
}

void BetMenuPanel::showNormalColours() {
    for (TextLabel* row : rows_) row->setBackgroundColour(normalRow);
}

}  // namespace rollwell
