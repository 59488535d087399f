/*
 * The purse label covers the whole panel as a raised green face. Three counter cells, each 83 wide
 * at lefts 8, 95 and 182, sit over it on the row from 36 to 56. The session counter uses the
 * panel's figure colour; the win and loss counters use the purse green.
 */
#include "table/qt/panels/purse_panel.h"

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {

// The light green of the first colour scheme; the room may change both.
const QColor purseGreen(0, 192, 0);
const QColor purseText(8, 24, 8);

// Only the left edge and the text colour differ between counters; the row and size are shared.
TextLabel* addCounter(QWidget* panel, const QString& name, int left, const QColor& text) {
    TextLabel* counter = addFigureCell(panel, name, QRect(left, 36, 83, 21));
    counter->setTextColour(text);
    return counter;
}

}  // namespace

PursePanel::PursePanel(QWidget* parent) : Panel3D(gameName(tableNames::pursePanel), parent) {
    setGeometry(QRect(tablePlaces::pursePlace, tablePlaces::purseSize));
    // Created before the counters, so as the earlier sibling it is drawn beneath them.
    purse_ = new TextLabel(gameName(tableNames::purse), this);
    purse_->setGeometry(rect());
    purse_->setFont(tableFont(19, QFont::Bold));
    purse_->setBackgroundColour(purseGreen);
    purse_->setTextColour(purseText);
    purse_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    purse_->setEdge(BevelLook::raised);

    session_ = addCounter(this, gameName(tableNames::sessions), 8, panelColour::figure);
    winLoss_[0] = addCounter(this, gameName(tableNames::winLoss, 0), 95, purseGreen);
    winLoss_[1] = addCounter(this, gameName(tableNames::winLoss, 1), 182, purseGreen);
}

}  // namespace rollwell
