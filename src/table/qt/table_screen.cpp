/*
 * Redraws the felt from the table state, then gives the window the table and money records.
 */
#include "table/qt/table_screen.h"

#include "table/qt/main_window.h"
#include "table/qt/table_view/table_view.h"

namespace rollwell {

void TableScreen::tableChanged() {
    view_.refresh(table_);
    window_.showTable(table_);
    window_.showMoney(money_);
}

}  // namespace rollwell
