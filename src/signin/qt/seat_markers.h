#pragma once

#include <QObject>
#include <array>

#include "engine/bet_slots.h"

class QWidget;

namespace rollwell {

class ShapeButton;

// The six seat markers `fxs_playerPos_1..6`: yellow circles with the seat
// number by each seat, hidden until the seats are offered. The keys 1 to 6
// take the seat of their number.
class SeatMarkers : public QObject {
    Q_OBJECT

public:
    explicit SeatMarkers(QWidget& table);

    ShapeButton& marker(int seat) { return *markers_.at(static_cast<std::size_t>(seat)); }
    void showAll();
    void hideAll();

signals:
    void seatClicked(int number); // the seat as the player reads it, 1..6

private:
    std::array<ShapeButton*, seatCount + 1> markers_{};
};

}  // namespace rollwell
