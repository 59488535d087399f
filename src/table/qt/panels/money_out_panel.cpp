/*
 * Builds the money-out panel at its fixed table place: a heading strip, and under it one bold
 * 18-point figure cell that amount() returns.
 */
#include "table/qt/panels/money_out_panel.h"

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

MoneyOutPanel::MoneyOutPanel(QWidget* parent) : Panel3D(gameName(tableNames::moneyOut), parent) {
    setGeometry(QRect(tablePlaces::moneyOutPlace, tablePlaces::moneyOutSize));
    addHeading(this, gameName(tableNames::moneyOutHeading), "$ Money Out In Bets $", QRect(6, 5, 189, 20));
    // The cell runs from 27 to 56, inside the panel's 63-pixel height.
    amount_ = addFigureCell(this, gameName(tableNames::moneyOnTable), QRect(8, 27, 185, 29));
    amount_->setFont(tableFont(18, QFont::Bold));
}

}  // namespace rollwell
