#include "table/qt/panels/money_out_panel.h"

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

MoneyOutPanel::MoneyOutPanel(QWidget* parent) : Panel3D(gameName("ssp_generic", 0), parent) {
    setGeometry(QRect(tablePlaces::moneyOutPlace, tablePlaces::moneyOutSize));
    addHeading(this, gameName("lbl_moneyOutHeading"), "$ Money Out In Bets $", QRect(6, 5, 189, 20));
    amount_ = addFigureCell(this, gameName("fxl_generic", 0), QRect(8, 27, 185, 29));
    amount_->setFont(tableFont(18, QFont::Bold));
}

}  // namespace rollwell
