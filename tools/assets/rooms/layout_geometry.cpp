#include "rooms/layout_geometry.h"

#include <algorithm>

#include "common/chip_size.h"
#include "engine/bet_slots.h"
#include "engine/table_layout.h"
#include "table/dice_throw.h"

namespace rollwell::art {

namespace {

// Places of the layout by bet (the engine's place numbers).
constexpr int passPlace = 0;
constexpr int comePlace = 1;
constexpr int dontPassPlace = 3;
constexpr int dontComePlace = 4;

constexpr int numberStep = 20;  // a number row moves 20 pixels per box
constexpr int oddsRise = 25;    // free odds and lay chips sit 25 pixels above the row
constexpr int placeDrop = 5;    // place and buy chips sit 5 pixels below it
constexpr double clearance = 8; // room kept around a chip's middle

// The seats whose chips share one end of the layout: one at the end wall,
// one on the far side and one on the near side.
struct EndSeats {
    int end;
    int far;
    int near;
};

double mid(double a, double b) { return (a + b) / 2; }

QPointF numberChipMiddle(int seat, int row, int drop) {
    const Point p = numberRow(seat);
    return {p.x + numberStep * row + chipHalf, p.y + drop + chipHalf};
}

// Measures across the layout outward from the middle (the horn), so both ends
// are worked out by the same rules although they are mirrored.
struct Outward {
    double middleX;
    double sign;
    double of(double x) const { return sign * (x - middleX); }
    double x(double outward) const { return middleX + sign * outward; }
    QRectF rect(double innerOut, double outerOut, double top, double bottom) const {
        const double a = x(innerOut), b = x(outerOut);
        return QRectF(QPointF(std::min(a, b), top), QPointF(std::max(a, b), bottom));
    }
};

double outwardMax(const Outward& o, const std::vector<int>& seats, int place) {
    double m = -1e9;
    for (int s : seats) m = std::max(m, o.of(chipMiddle(s, place).x()));
    return m;
}

double outwardMin(const Outward& o, const std::vector<int>& seats, int place) {
    double m = 1e9;
    for (int s : seats) m = std::min(m, o.of(chipMiddle(s, place).x()));
    return m;
}

double yMax(const std::vector<int>& seats, int place) {
    double m = -1e9;
    for (int s : seats) m = std::max(m, chipMiddle(s, place).y());
    return m;
}

double yMin(const std::vector<int>& seats, int place) {
    double m = 1e9;
    for (int s : seats) m = std::min(m, chipMiddle(s, place).y());
    return m;
}

const std::vector<int> allSeats{0, 1, 2, 3, 4, 5};

LayoutEnd endAreas(const EndSeats& seats, double middleX, double layoutTop, double centreBottom) {
    const bool left = chipMiddle(seats.end, passPlace).x() < middleX;
    const Outward o{middleX, left ? -1.0 : 1.0};
    const std::vector<int> all{seats.end, seats.far, seats.near};
    const std::vector<int> alongEnd{seats.end, seats.far};

    // Across: pass line, don't pass bar, don't come, then the numbers.
    const double passMiddle = outwardMax(o, alongEnd, passPlace);
    const double passOuter = passMiddle + 2 * chipHalf - 1;
    const double passDont = mid(outwardMin(o, alongEnd, passPlace), outwardMax(o, alongEnd, dontPassPlace));
    const double dontPassDontCome = mid(outwardMin(o, alongEnd, dontPassPlace), outwardMax(o, all, dontComePlace));

    double rowLow = 1e9, rowHigh = -1e9;
    for (int s : all) {
        rowLow = std::min(rowLow, numberChipMiddle(s, 0, placeDrop).x());
        rowHigh = std::max(rowHigh, numberChipMiddle(s, 0, placeDrop).x());
    }
    const double firstBoxLeft = mid(rowLow, rowHigh) - numberStep / 2.0;

    // Down: the number boxes, come, field, don't pass bar and pass line.
    double comeTop = 1e9, placeLowest = -1e9;
    for (int s : all) {
        placeLowest = std::max(placeLowest, numberChipMiddle(s, 0, placeDrop).y());
        comeTop = std::min(comeTop, chipMiddle(s, comePlace).y());
    }
    const double boxBottom = mid(placeLowest, comeTop);
    const double comeField = mid(yMax(all, comePlace), yMin(all, slot::field));
    const double fieldDont = mid(yMax(all, slot::field), chipMiddle(seats.near, dontPassPlace).y());
    const double dontPass = mid(chipMiddle(seats.near, dontPassPlace).y(), chipMiddle(seats.near, passPlace).y());
    const double passBottom = chipMiddle(seats.near, passPlace).y() + 2 * chipHalf - 2;

    // Beside the centre: the "E" (yo) and "C" (any craps) strips.
    const double yoMiddle = mid(outwardMin(o, all, slot::yo), outwardMax(o, all, slot::yo));
    const double crapsMiddle = mid(outwardMin(o, all, slot::anyCraps), outwardMax(o, all, slot::anyCraps));
    const double yoCraps = mid(yoMiddle, crapsMiddle);
    const double yoOuter = 2 * yoMiddle - yoCraps;
    const double crapsInner = 2 * crapsMiddle - yoCraps;

    // Big 6 and 8: a wedge in the corner of the bars, its inner edge slanting
    // between the come and field chips.
    const double bigTop = std::min(chipMiddle(seats.end, slot::big6).y(), chipMiddle(seats.end, slot::big8).y()) - clearance;
    const double bigInner = mid(std::min(o.of(chipMiddle(seats.end, slot::big6).x()), o.of(chipMiddle(seats.end, slot::big8).x())),
                                outwardMax(o, all, slot::field));

    LayoutEnd e;
    e.left = left;
    e.passAlongEnd = o.rect(passDont, passOuter, layoutTop, passBottom);
    e.passAlongFront = o.rect(yoOuter, passOuter, dontPass, passBottom);
    e.dontPassAlongEnd = o.rect(dontPassDontCome, passDont, layoutTop, bigTop);
    e.dontPassAlongFront = o.rect(yoOuter, bigInner, fieldDont, dontPass);
    e.bigSixEight = QPolygonF({QPointF(o.x(dontPassDontCome), bigTop), QPointF(o.x(passDont), bigTop),
                               QPointF(o.x(passDont), dontPass), QPointF(o.x(bigInner), dontPass),
                               QPointF(o.x(bigInner), fieldDont)});
    const double boxesOuter = left ? o.of(firstBoxLeft) : o.of(firstBoxLeft + 6 * numberStep);
    e.dontCome = o.rect(boxesOuter, dontPassDontCome, layoutTop, boxBottom);
    e.come = o.rect(yoOuter, dontPassDontCome, boxBottom, comeField);
    e.field = o.rect(yoOuter, dontPassDontCome, comeField, fieldDont);
    for (int r = 0; r < 6; ++r)
        e.numberBoxes[r] = QRectF(firstBoxLeft + numberStep * r, layoutTop, numberStep, boxBottom - layoutTop);
    e.yo = o.rect(yoCraps, yoOuter, boxBottom, centreBottom);
    e.anyCraps = o.rect(crapsInner, yoCraps, boxBottom, centreBottom);
    return e;
}

LayoutCentre centreAreas(double left, double right, double top) {
    double hardLow = 1e9, hardHigh = -1e9;
    for (int s : allSeats) {
        hardLow = std::min({hardLow, chipMiddle(s, slot::hard8).x(), chipMiddle(s, slot::hard10).x()});
        hardHigh = std::max({hardHigh, chipMiddle(s, slot::hard6).x(), chipMiddle(s, slot::hard4).x()});
    }
    const double hardSplitX = mid(hardLow, hardHigh);
    const double hardSplitY = mid(yMax(allSeats, slot::hard6), yMin(allSeats, slot::hard4));
    const double hardBottom = mid(yMax(allSeats, slot::hard4), yMin(allSeats, slot::anySeven));
    const double sevenBottom = mid(yMax(allSeats, slot::anySeven), std::min(yMin(allSeats, slot::two), yMin(allSeats, slot::twelve)));
    double twoRight = -1e9, twelveLeft = 1e9;
    for (int s : allSeats) {
        twoRight = std::max({twoRight, chipMiddle(s, slot::two).x(), chipMiddle(s, slot::three).x()});
        twelveLeft = std::min(twelveLeft, chipMiddle(s, slot::twelve).x());
    }
    const double hornSplitX = mid(twoRight, twelveLeft);
    const double hornSplitY = mid(std::max(yMax(allSeats, slot::two), yMax(allSeats, slot::twelve)), yMin(allSeats, slot::three));
    const double bottom = yMax(allSeats, slot::three) + clearance;

    LayoutCentre c;
    c.block = QRectF(QPointF(left, top), QPointF(right, bottom));
    c.hardWays[0] = QRectF(QPointF(left, hardSplitY), QPointF(hardSplitX, hardBottom));
    c.hardWays[1] = QRectF(QPointF(left, top), QPointF(hardSplitX, hardSplitY));
    c.hardWays[2] = QRectF(QPointF(hardSplitX, top), QPointF(right, hardSplitY));
    c.hardWays[3] = QRectF(QPointF(hardSplitX, hardSplitY), QPointF(right, hardBottom));
    c.anySeven = QRectF(QPointF(left, hardBottom), QPointF(right, sevenBottom));
    c.two = QRectF(QPointF(left, sevenBottom), QPointF(hornSplitX, hornSplitY));
    c.twelve = QRectF(QPointF(hornSplitX, sevenBottom), QPointF(right, hornSplitY));
    c.three = QRectF(QPointF(left, hornSplitY), QPointF(hornSplitX, bottom));
    c.eleven = QRectF(QPointF(hornSplitX, hornSplitY), QPointF(right, bottom));
    c.horn = chipMiddle(0, slot::horn);
    return c;
}

LayoutAreas computeAreas() {
    // The dice bounce off the end walls at x 232 and 784 (a die's left edge),
    // so the felt runs from the left wall to a die's width past the right one.
    const QRectF felt(QPointF(tableEdge::feltLeft, tableEdge::feltTop),
                      QPointF(tableEdge::feltRight, tableEdge::feltBottom));

    // Free odds chips sit highest, above the far seats' number rows.
    double layoutTop = 1e9;
    for (int s : allSeats) layoutTop = std::min(layoutTop, numberRow(s).y - oddsRise + chipHalf - 4);

    const double middleX = chipMiddle(0, slot::horn).x();
    const double centreBottom = yMax(allSeats, slot::three) + clearance;
    LayoutAreas a;
    a.felt = felt;
    // Seats 1, 2, 6 and 4, 3, 5 by their indexes.
    a.ends[0] = endAreas({0, 1, 5}, middleX, layoutTop, centreBottom);
    a.ends[1] = endAreas({3, 2, 4}, middleX, layoutTop, centreBottom);
    // The hard ways reach up to leave a band for their dice above the chips.
    const double centreTop = yMin(allSeats, slot::hard6) - 3 * clearance;
    a.centre = centreAreas(a.ends[0].anyCraps.right(), a.ends[1].anyCraps.left(), centreTop);
    return a;
}

}  // namespace

QPointF chipMiddle(int seat, int place) {
    const Point p = chipPlace(seat, place);
    return {p.x + chipHalf, p.y + chipHalf};
}

std::vector<QPointF> chipMiddles(const std::vector<int>& seats, int place) {
    std::vector<QPointF> m;
    for (int s : seats) m.push_back(chipMiddle(s, place));
    return m;
}

const LayoutAreas& layoutAreas() {
    static const LayoutAreas areas = computeAreas();
    return areas;
}

}  // namespace rollwell::art
