#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <array>
#include <vector>

namespace rollwell::art {

// The painted bet areas of the layout, worked out from the engine's chip
// places so that every seat's chip lands inside the area of its bet.
struct LayoutEnd {
    bool left = true;
    QRectF passAlongEnd;   // pass line strip beside the end wall
    QRectF passAlongFront; // pass line strip along the players
    QRectF dontPassAlongEnd;
    QRectF dontPassAlongFront;
    QPolygonF bigSixEight; // corner wedge
    QRectF dontCome;
    QRectF come;
    QRectF field;
    std::array<QRectF, 6> numberBoxes; // 4, 5, 6, 8, 9, 10
    QRectF yo;       // "E" strip beside the centre
    QRectF anyCraps; // "C" strip beside the centre
};

struct LayoutCentre {
    QRectF block;
    std::array<QRectF, 4> hardWays; // hard 4, 6, 8, 10
    QRectF anySeven;
    QRectF two, twelve, three, eleven;
    QPointF horn;
};

struct LayoutAreas {
    QRectF felt;
    std::array<LayoutEnd, 2> ends; // seats 1, 2, 6 on the left; 3, 4, 5 on the right
    LayoutCentre centre;
};

const LayoutAreas& layoutAreas();

// Middles of the chips that seats put on a bet, for keeping labels clear of them.
QPointF chipMiddle(int seat, int place);
std::vector<QPointF> chipMiddles(const std::vector<int>& seats, int place);

}  // namespace rollwell::art
