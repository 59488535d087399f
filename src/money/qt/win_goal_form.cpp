/*
 * Builds the shared face of the game-result window as a separate dialog window. The purse column,
 * title, result text, OK, "Change Bank Roll" and red notice sit on the window face. The other four
 * columns sit in an information band created by `addMoneyInfo`. `columns_` is indexed by the
 * `Column` enum, so callers reach each value box by name. A second band at y 160 lies below the
 * first height of 158. `showGrown(true)` makes the window 158 + 55 = 213 tall, enough for that
 * band's bottom at 160 + 51 = 211. The window starts at its first height and stays above other
 * windows.
 */
#include "money/qt/win_goal_form.h"

#include <QScreen>

#include "kit/qt/always_on_top.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/panel_3d.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_colours.h"
#include "money/qt/money_control_names.h"
#include "money/qt/money_places.h"

namespace rollwell {

namespace {

// Shared with `progressPlace`, so `WinGoalWindow` can place its bankroll sub-panel at this left
// edge, x 104.
constexpr QRect progressRect{104, 20, 171, 57};
constexpr QSize valueSize{63, 17};
constexpr int captionTop = 4;
constexpr int valueTop = 20;

// A column of the money information: caption over value.
struct ColumnPlace {
    // Slot in `columns_` that this place fills.
    WinGoalForm::Column column;
    const char* caption;
    int captionLeft;
    int valueLeft;
    // Light columns are the two goal limits; the bankroll and the amount are dark.
    bool light;  // black on light yellow, else white on red-brown
};

// Listed left to right on screen, which differs from the enum order; each entry's `column` ties it
// to its slot.
constexpr std::array<ColumnPlace, 4> infoColumns{{
    {WinGoalForm::winGoalColumn, "Win Goal", 6, 14, true},
    {WinGoalForm::bankrollColumn, "Bank Roll", 98, 108, false},
    {WinGoalForm::amountColumn, "Won or Lost", 192, 202, false},
    {WinGoalForm::lossLimitColumn, "Loss Limit", 290, 300, true},
}};

TextLabel* addDarkCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    TextLabel* caption = addCaption(parent, name, text, place);
    caption->setTextColour(Qt::black);
    return caption;
}

// `index` is both the `Column` slot and the number in the value's name.
TextLabel* addValue(QWidget* parent, int index, const QRect& place, bool light) {
    TextLabel* value = addCaption(parent, gameName(moneyNames::winGoalValues, index), QString(), place);
    value->setFont(tableFont(11, QFont::Bold));
    value->setAlignment(Qt::AlignCenter);
    value->setEdge(BevelLook::sunken);
    value->setBackgroundColour(light ? moneyColour::lightYellow : moneyColour::redBrown);
    value->setTextColour(light ? Qt::black : Qt::white);
    return value;
}

}  // namespace

// With `Qt::Dialog` and an owner the form is its own top-level window tied to that owner.
// `setAutoFillBackground` is needed for the palette's `Window` colour to be painted.
WinGoalForm::WinGoalForm(const QString& name, QWidget* owner) : QWidget(owner, Qt::Dialog) {
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, moneyColour::windowFace);
    setPalette(face);

    addDarkCaption(this, QString(), "Your  Purse: ", QRect(0, 4, 101, 17))->setFont(tableFont(11, QFont::Bold));
    columns_[purseColumn] = addValue(this, purseColumn, QRect(4, 20, 95, 17), false);

    TextLabel* title = addCaption(this, QString(), "Money Manager", QRect(108, -2, 167, 21));
    title->setFont(tableFont(16, QFont::Bold));
    title->setTextColour(moneyColour::darkGreen);
    title->setAlignment(Qt::AlignCenter);

    progress_ = addDarkCaption(this, gameName(moneyNames::progress), QString(), progressRect);
    progress_->setEdge(BevelLook::sunken);
    progress_->setAlignment(Qt::AlignCenter);
    progress_->setWordWrap(true);

    ok_ = addButton(this, gameName(moneyNames::winGoalOk), "OK", QRect(282, 2, 97, 75));
    ok_->setFont(tableFont(16, QFont::Bold));
    changeBankroll_ = addButton(this, gameName(moneyNames::changeBankroll), "Change Bank Roll", QRect(2, 42, 99, 35));
    ok_->setAccessibleDescription(QStringLiteral("Counts this game and starts the next one."));
    changeBankroll_->setAccessibleDescription(QStringLiteral("Opens the bank roll and the goals of the next game."));

    move_ = addCaption(this, gameName(moneyNames::moveNotice), QString(), QRect(4, 80, 375, 21));
    move_->setFont(tableFont(12, QFont::Bold));
    move_->setTextColour(moneyColour::notice);
    move_->setBackgroundColour(moneyColour::warning);
    move_->setAlignment(Qt::AlignCenter);
    // Hidden by default; whoever fills in a notice must show it.
    move_->hide();

    addMoneyInfo();

    auto* band = new Panel3D(gameName(moneyNames::extraBand), this);
    band->setGeometry(2, 160, 379, 51);
    extra_ = addDarkCaption(band, gameName(moneyNames::extra), QString(), QRect(4, 2, 371, 45));
    extra_->setBackgroundColour(moneyColour::notice);
    extra_->setWordWrap(true);
    extra_->setFont(tableFont(10, QFont::Bold));

    // Starts at the fixed first size, 381 by 158.
    setAlwaysOnTop(*this, true);
    showGrown(false);
}

void WinGoalForm::addMoneyInfo() {
    auto* info = new Panel3D(gameName(moneyNames::moneyInfo), this);
    info->setGeometry(2, 106, 379, 51);
    for (const ColumnPlace& place : infoColumns) {
        TextLabel* caption = addCaption(info, QString(), place.caption, QRect(place.captionLeft, captionTop, 88, 16));
        caption->setFont(tableFont(11, QFont::Bold));
        // Kept apart because its caption text is set from the model, unlike the other captions.
        if (place.column == amountColumn) amountCaption_ = caption;
        columns_[place.column] =
            addValue(info, place.column, QRect(QPoint(place.valueLeft, valueTop), valueSize), place.light);
    }
}

QRect WinGoalForm::progressPlace() const { return progressRect; }

// Fixed size, so the player cannot resize. The height is either 158 or 213.
void WinGoalForm::showGrown(bool grown) {
    const QSize first = moneyPlaces::winGoalSize;
    setFixedSize(first.width(), first.height() + (grown ? moneyPlaces::winGoalGrowth : 0));
}

// With no screen the offset counts from (0, 0). On a screen at (0, 0), x is (1024 − 381) / 2 = 321
// and y is 0.
void WinGoalForm::showAtTop() {
    const QScreen* where = screen();
    move((where ? where->geometry().topLeft() : QPoint()) + moneyPlaces::winGoalPlace);
    show();
    raise();
    activateWindow();
}

}  // namespace rollwell
