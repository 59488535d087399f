/*
 * Drawing helpers for the print on the felt: a font maker, text centred in a box and optionally
 * quarter-turned, dice faces laid out on a 3 by 3 pip grid, and a search for room clear of chip
 * middles. printText and printDie save and restore the painter, so the caller's pen, brush and
 * transform are unchanged afterwards.
 */
#include "rooms/felt_marks.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <cmath>

namespace rollwell::art {

QFont feltFont(int pixelSize, bool bold) {
    QFont f("DejaVu Sans Condensed");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void printText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
               int pixelSize, int rotation, bool bold) {
    p.save();
    p.setFont(feltFont(pixelSize, bold));
    p.setPen(colour);
    p.translate(box.center());
    p.rotate(rotation);
    // Any non-zero rotation is treated as a quarter turn: width and height swap, so in the turned
    // frame the text runs along the box's long side.
    const QRectF turned = rotation == 0 ? box : QRectF(0, 0, box.height(), box.width());
    QRectF local(-turned.width() / 2, -turned.height() / 2, turned.width(), turned.height());
    p.drawText(local, Qt::AlignCenter, text);
    p.restore();
}

void printDie(QPainter& p, const QRectF& box, int face, const QColor& body, const QColor& pips) {
    // Pip spots on a 3 by 3 grid, by face.
    static const std::array<std::vector<int>, 7> spots{{
        {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8},
    }};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    const double r = box.width() * 0.2;
    p.drawRoundedRect(box, r, r);
    p.setBrush(pips);
    const double cell = box.width() / 3.6;
    const double pip = std::max(1.1, box.width() * 0.17);
    // face must be 0 to 6. Spot s sits in column s % 3 and row s / 3, offset -1, 0 or +1 cells
    // from the middle. A 10-pixel die gets cells 2.78 apart, pips 1.7 across and corners of radius
    // 2.
    for (int s : spots[static_cast<std::size_t>(face)]) {
        const QPointF c(box.center().x() + (s % 3 - 1) * cell, box.center().y() + (s / 3 - 1) * cell);
        p.drawEllipse(c, pip / 2, pip / 2);
    }
    p.restore();
}

void printDicePair(QPainter& p, const QRectF& box, int a, int b, const QColor& body, const QColor& pips) {
    const bool across = box.width() >= box.height();
    // Each die takes the short side or half the long side less a pixel, whichever is smaller. The
    // centres sit side/2 + 0.5 either side of the middle, leaving a 1-pixel gap. A 22 by 11 box
    // gives 10-pixel dice with centres 5.5 from the middle.
    const double side = across ? std::min(box.height(), box.width() / 2 - 1) : std::min(box.width(), box.height() / 2 - 1);
    const QPointF c = box.center();
    const QPointF step = across ? QPointF(side / 2 + 0.5, 0) : QPointF(0, side / 2 + 0.5);
    printDie(p, QRectF(c - step - QPointF(side / 2, side / 2), QSizeF(side, side)), a, body, pips);
    printDie(p, QRectF(c + step - QPointF(side / 2, side / 2), QSizeF(side, side)), b, body, pips);
}

QRectF widestClearSpan(const QRectF& area, const std::vector<QPointF>& chips, double clearance) {
    std::vector<std::pair<double, double>> blocked;
    for (const QPointF& c : chips)
        if (c.y() > area.top() - clearance && c.y() < area.bottom() + clearance)
            blocked.emplace_back(c.x() - clearance, c.x() + clearance);
    std::sort(blocked.begin(), blocked.end());
    QRectF best;
    double from = area.left();
    auto consider = [&](double to) {
        if (to - from > best.width()) best = QRectF(from, area.top(), to - from, area.height());
    };
    // The blocked intervals are swept in order of their left ends. The gap before each one is a
    // candidate, and from only moves right, so overlapping intervals merge. Take an area spanning
    // x 0 to 100, chips at x 30 and 60 and clearance 8: the gaps are 22, 14 and 32 wide, so 68 to
    // 100 is returned. If nothing is clear, the result is an empty rectangle.
    for (const auto& [a, b] : blocked) {
        consider(std::min(a, area.right()));
        from = std::max(from, b);
    }
    consider(area.right());
    return best;
}

QRectF snapped(const QRectF& r) {
    return QRectF(QPointF(std::round(r.left()), std::round(r.top())),
                  QPointF(std::round(r.right()), std::round(r.bottom())));
}

}  // namespace rollwell::art
