/*
 * Builds the results panel: a heading between "Same Bets" at the left and "X" at the right, and
 * two scrolling text boxes under their captions, winners at the left and losers at the right. Only
 * the panel's size is set here, and the lists' heights depend on it.
 */
#include "table/qt/panels/results_panel.h"

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {

constexpr int boxTop = 46;
constexpr int boxWidth = 209;

struct ListLook {
    const char* name;
    const char* captionName;
    const char* caption;
    QColor text;
    QColor background;
};

// The caption sits at top 27 and is 18 high. The box runs from boxTop to 7 pixels above the
// panel's bottom: 198 - 46 - 7 = 145. This needs the panel already sized, which is why the
// constructor resizes first.
TextBox* addList(QWidget* panel, const ListLook& look, int left) {
    TextLabel* heading = addCaption(panel, gameName(look.captionName), look.caption, QRect(left, 27, boxWidth, 18));
    heading->setFont(tableFont(12, QFont::Bold));
    heading->setTextColour(look.text);
    auto* list = new TextBox(gameName(look.name), panel);
    list->setGeometry(left, boxTop, boxWidth, panel->height() - boxTop - 7);
    list->setColours(look.text, look.background);
    // A bar that is always shown keeps the text area's width the same whether or not the lines
    // overflow.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : Panel3D(gameName(tableNames::results), parent) {
    resize(tablePlaces::resultsSize);
    // The heading stays centred between "Same Bets" and "X".
    addHeading(this, gameName(tableNames::resultsHeading), "Results This Roll", QRect(104, 5, width() - 208, 21));
    // 440 - 29 = 411, so the 22-wide button ends 7 pixels from the right edge.
    close_ = addButton(this, gameName(tableNames::hideResults), "X", QRect(width() - 29, 6, 22, 20));
    again_ = addButton(this, gameName(tableNames::sameBetsAgain), "Same Bets", QRect(7, 6, 90, 20));
    again_->setFont(tableFont(10, QFont::Bold));
    again_->setToolTip("Places again the bets the last roll took off the table (key A).");
    // Light green on dark green, light red on dark red.
    winners_ = addList(
        this, {tableNames::winners, tableNames::winnersHeading, "Winners", QColor(144, 255, 144), QColor(0, 64, 0)}, 8);
    // 440 - 8 - 209 = 223, so the winners box covers 8 to 216 and the losers box 223 to 431.
    losers_ = addList(
        this, {tableNames::losers, tableNames::losersHeading, "Losers", QColor(255, 168, 168), QColor(96, 0, 0)},
        width() - 8 - boxWidth);
}

}  // namespace rollwell
