/*
 * Builds the money display panel: a bold result cell across the top, then, for each entry of
 * goalPlaces, a raised caption with a figure label inside it. Each pair is stored in goals_ and
 * figures_ at the entry's index, so goal(i) and figure(i) return the pair built from
 * goalPlaces[i]. Entering the panel with the pointer emits pointerEntered.
 */
#include "table/qt/panels/money_display_panel.h"

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {

// One goal's caption rectangle and the top left of its figure label, both in panel coordinates.
struct GoalPlace {
    const char* caption;
    QRect label;
    QPoint figure;
};

constexpr std::array<GoalPlace, 2> goalPlaces{{
    {"Win Goal", QRect(2, 28, 93, 33), QPoint(14, 44)},
    {"Loss Limit", QRect(98, 28, 93, 33), QPoint(112, 44)},
}};

// The captions' colour at construction; setBackgroundColour through goal(i) can change it later.
const QColor goalStartColour(192, 192, 192);
const QColor goalText(16, 16, 16);

}  // namespace

MoneyDisplayPanel::MoneyDisplayPanel(QWidget* parent) : Panel3D(gameName(tableNames::moneyDisplay), parent) {
    setGeometry(QRect(tablePlaces::moneyDisplayPlace, tablePlaces::moneyDisplaySize));
    gameResult_ = addFigureCell(this, gameName(tableNames::gameResult), QRect(0, 2, 191, 25));
    gameResult_->setFont(tableFont(16, QFont::Bold));

    // The index also gives the name suffix, so the names end in 0 and 1 in goalPlaces order.
    for (std::size_t i = 0; i < goalPlaces.size(); ++i) {
        const GoalPlace& place = goalPlaces[i];
        TextLabel* goal =
            addCaption(this, gameName(tableNames::goalCaptions, static_cast<int>(i)), place.caption, place.label);
        goal->setFont(tableFont(11, QFont::Bold));
        goal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        goal->setBackgroundColour(goalStartColour);
        goal->setTextColour(goalText);
        goal->setEdge(BevelLook::raised);
        goals_[i] = goal;

        TextLabel* figure = addCaption(this, gameName(tableNames::goalFigures, static_cast<int>(i)), QString(),
                                       QRect(place.figure, QSize(place.label.right() - place.figure.x() - 10, 15)));
        figure->setFont(tableFont(12, QFont::Bold));
        figure->setTextColour(goalText);
        figure->setAlignment(Qt::AlignCenter);
        figures_[i] = figure;
    }
}

// The event's details are not used; only the signal is emitted.
void MoneyDisplayPanel::enterEvent(QEnterEvent*) {
    emit pointerEntered();
}

}  // namespace rollwell
