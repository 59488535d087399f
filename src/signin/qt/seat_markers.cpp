/*
 * Puts a yellow circle numbered 1 to 6 by each seat on the table widget, hidden at first. A click
 * on a marker or its digit key emits seatClicked with that seat's number. showAll and hideAll
 * switch all six together.
 */
#include "signin/qt/seat_markers.h"

#include <QAction>

#include "kit/qt/key_actions.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/shape_button.h"
#include "signin/qt/sign_in_control_names.h"
#include "signin/qt/sign_in_places.h"

namespace rollwell {

namespace {
const QColor yellow{255, 255, 0};
}

SeatMarkers::SeatMarkers(QWidget& table) : QObject(&table) {
    for (int seat = 1; seat <= seatCount; ++seat) {
        auto* marker = new ShapeButton(gameName(signInNames::seatMarkers, seat), ShapeButton::Outline::circle, &table);
        marker->setCaption(QString::number(seat));
        marker->setFillColour(yellow);
        marker->setGeometry(QRect(signInPlaces::markerPlace(seat), signInPlaces::markerSize));
        marker->hide();
        connect(marker, &ShapeButton::clicked, this, [this, seat] { emit seatClicked(seat); });
        // Qt's digit keys are consecutive, so Key_0 plus the seat is that seat's digit: seat 3
        // gives Qt::Key_3.
        connect(addKeyAction(*marker, {static_cast<Qt::Key>(Qt::Key_0 + seat)}), &QAction::triggered, this,
                [this, seat] { emit seatClicked(seat); });
        // Slots 1..6 are filled, so a seat number indexes the array directly.
        markers_[static_cast<std::size_t>(seat)] = marker;
    }
}

void SeatMarkers::showAll() {
    for (int seat = 1; seat <= seatCount; ++seat) {
        marker(seat).show();
        // Raising puts each shown marker in front of its sibling widgets on the table.
        marker(seat).raise();
    }
}

void SeatMarkers::hideAll() {
    for (int seat = 1; seat <= seatCount; ++seat) marker(seat).hide();
}

}  // namespace rollwell
