/*
 * Puts the print over the painted layout: number labels, bet names, dice pictures and markers,
 * each placed in space clear of the chips of all six seats. printLayout prints both ends, then the
 * centre block, then the brand name below it. paintLayout calls it after filling and outlining the
 * areas, so the print lands on top.
 */
#include "rooms/layout_print.h"

#include <algorithm>
#include <tuple>

#include "engine/bet_slots.h"
#include "rooms/felt_marks.h"

namespace rollwell::art {

namespace {

// The space kept around a chip's middle. edgeColumn uses its own clearance of 5.
constexpr double clearance = 8;
const std::vector<int> allSeats{0, 1, 2, 3, 4, 5};

std::vector<QPointF> seatChips(int place) { return chipMiddles(allSeats, place); }

// A strip at the left or right edge of a cell, up to the nearest chip; the
// chip covers the strip's inner side, its middle stays clear.
QRectF edgeColumn(const QRectF& cell, const std::vector<QPointF>& chips, bool atLeft) {
    constexpr double clearance = 5;
    // lo and hi start at the cell's opposite edges, so with no chips the column reaches across the
    // cell. A cell spanning x 100 to 160 with chips at x 130 and 140 gives a left column from 101
    // to 125.
    double lo = cell.right(), hi = cell.left();
    for (const QPointF& c : chips) {
        lo = std::min(lo, c.x());
        hi = std::max(hi, c.x());
    }
    return atLeft ? QRectF(QPointF(cell.left() + 1, cell.top() + 2), QPointF(lo - clearance, cell.bottom() - 2))
                  : QRectF(QPointF(hi + clearance, cell.top() + 2), QPointF(cell.right() - 1, cell.bottom() - 2));
}

void printNumbers(QPainter& p, const LayoutEnd& e, const LayoutPalette& c) {
    static const char* numbers[] = {"4", "5", "6", "8", "9", "10"};
    for (int r = 0; r < 6; ++r) {
        const QRectF band(e.numberBoxes[r].left(), e.numberBoxes[r].top() + 2, e.numberBoxes[r].width(), 18);
        const bool twoDigits = r == 5;
        // The two-digit 10 is printed smaller than the other numbers, and 6 and 8 are printed in
        // gold.
        printText(p, band, numbers[r], r == 2 || r == 3 ? c.gold : c.print, twoDigits ? 11 : 14);
    }
}

void printEnd(QPainter& p, const LayoutEnd& e, const LayoutPalette& c) {
    printNumbers(p, e, c);
    printText(p, widestClearSpan(e.passAlongFront, seatChips(0), clearance), "PASS LINE", c.print, 11);
    printText(p, widestClearSpan(e.dontPassAlongFront, seatChips(3), clearance), "DON'T PASS", c.print, 9);
    printText(p, widestClearSpan(e.come, seatChips(1), clearance), "COME", c.print, 14);
    printText(p, widestClearSpan(e.field, seatChips(slot::field), clearance), "FIELD", c.print, 12);

    // Along the end wall the pass line reads upward between the two end chips.
    std::vector<double> ys;
    for (const QPointF& m : seatChips(0))
        if (e.passAlongEnd.contains(m)) ys.push_back(m.y());
    std::sort(ys.begin(), ys.end());
    // The word is printed only when exactly two chips lie inside the strip. It is turned -90 at
    // the left end and 90 at the right end.
    if (ys.size() == 2) {
        const QRectF gap(e.passAlongEnd.left(), ys[0] + clearance, e.passAlongEnd.width(), ys[1] - ys[0] - 2 * clearance);
        printText(p, gap, "PASS", c.print, 9, e.left ? -90 : 90);
    }

    // The "C" and "E" strips: a ring for each seat's chip and the letter below.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // If no chip lands in a strip, lowest stays at the strip's top and the letter fills the strip
    // from clearance below it.
    for (auto [strip, place, letter] : {std::tuple{e.yo, slot::yo, "E"}, std::tuple{e.anyCraps, slot::anyCraps, "C"}}) {
        double lowest = strip.top();
        p.setPen(QPen(c.line, 0.9));
        for (const QPointF& m : seatChips(place))
            if (strip.contains(m)) {
                p.drawEllipse(m, 6.2, 6.2);
                lowest = std::max(lowest, m.y());
            }
        printText(p, QRectF(QPointF(strip.left(), lowest + clearance), QPointF(strip.right(), strip.bottom() - 1)),
                  letter, c.print, 11);
    }
    p.restore();
}

void printCentre(QPainter& p, const LayoutCentre& centre, const LayoutPalette& c) {
    const QColor dieBody(250, 246, 236), pips(30, 30, 30), redPips(200, 20, 20);
    // Hard 6 and 8: dice above the chips; hard 4 and 10 beside them.
    for (auto [cell, place, face] : {std::tuple{centre.hardWays[1], slot::hard6, 3}, std::tuple{centre.hardWays[2], slot::hard8, 4}}) {
        double top = cell.bottom();
        for (const QPointF& m : seatChips(place)) top = std::min(top, m.y());
        // The dice band runs from 2 pixels inside the cell's top down to clearance above the
        // highest chip.
        const QRectF band(cell.left() + 2, cell.top() + 2, cell.width() - 4, top - clearance - cell.top() - 2);
        printDicePair(p, band, face, face, dieBody, pips);
    }
    printDicePair(p, edgeColumn(centre.hardWays[0], seatChips(slot::hard4), true), 2, 2, dieBody, pips);
    printDicePair(p, edgeColumn(centre.hardWays[3], seatChips(slot::hard10), false), 5, 5, dieBody, pips);

    printText(p, widestClearSpan(centre.anySeven, seatChips(slot::anySeven), clearance - 1), "ANY 7", c.print, 9);

    printDicePair(p, edgeColumn(centre.two, seatChips(slot::two), true), 1, 1, dieBody, redPips);
    printDicePair(p, edgeColumn(centre.twelve, seatChips(slot::twelve), false), 6, 6, dieBody, redPips);
    printDicePair(p, edgeColumn(centre.three, seatChips(slot::three), true), 1, 2, dieBody, redPips);
    const QRectF eleven = centre.eleven.adjusted(clearance, 4, -4, -4);
    // The 11 dice take a 22 by 11 box centred in the cell after an inset of clearance on the left
    // and 4 on the other sides, so each die is 10 pixels.
    printDicePair(p, QRectF(eleven.center() - QPointF(11, 5.5), QSizeF(22, 11)), 5, 6, dieBody, redPips);

    // The horn bet sits where its four numbers meet.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 50, 10), 1));
    p.setBrush(c.hornMark);
    p.drawEllipse(centre.horn, 4.5, 4.5);
    p.restore();
}

}  // namespace

void printLayout(QPainter& p, const LayoutAreas& areas, const LayoutPalette& palette) {
    for (const LayoutEnd& e : areas.ends) printEnd(p, e, palette);
    printCentre(p, areas.centre, palette);
    // The brand box is the centre block widened by 20 pixels on each side, running from 3 below
    // the block to 5 above the felt's bottom.
    const QRectF brand(areas.centre.block.left() - 20, areas.centre.block.bottom() + 3, areas.centre.block.width() + 40,
                       areas.felt.bottom() - areas.centre.block.bottom() - 8);
    QFont f("DejaVu Serif");
    f.setPixelSize(14);
    f.setBold(true);
    f.setItalic(true);
    p.save();
    p.setFont(f);
    p.setPen(palette.gold);
    p.drawText(brand, Qt::AlignCenter, "Rollwell");
    p.restore();
}

}  // namespace rollwell::art
