/*
 * Shaded pieces that the wall painters combine: full-width mouldings, raised panels, a lily motif,
 * pilasters, arched mirrors and beam ends. Each takes a box or centre and one base colour, and
 * derives its highlights and shadows with lighter and darker, so a single colour gives a modelled
 * piece. Only paintRaisedPanel saves and restores. The other pieces leave pen and brush changed,
 * and paintLily draws with whatever pen and brush the caller has set.
 */
#include "rooms/wall_pieces.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "rooms/room_geometry.h"

namespace rollwell::art {

// Light at the top, the base colour at 35% and dark at the bottom read as a rounded profile lit
// from above. The strip always spans the full room width.
void paintMoulding(QPainter& p, const QColor& colour, double top, double height) {
    QLinearGradient g(0, top, 0, top + height);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.35, colour);
    g.setColorAt(1, colour.darker(170));
    p.fillRect(QRectF(0, top, roomWidth, height), g);
}

void paintCrownMoulding(QPainter& p, const QColor& colour, double top, double height) {
    paintMoulding(p, colour, top, height);
    p.setPen(QPen(colour.darker(200), 1));
    // Small ticks every 12 px from x 4, in the bottom 4 px of the strip.
    for (double x = 4; x < roomWidth; x += 12) p.drawLine(QPointF(x, top + height - 5), QPointF(x, top + height - 1));
}

// Two six-sided bevels 6 px wide: the top and left edges lighter, the bottom and right darker,
// sharing diagonals at the top-right and bottom-left corners. The flat field is then inset 6 px to
// sit between them.
void paintRaisedPanel(QPainter& p, const QRectF& box, const QColor& wood) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(wood.lighter(130));
    p.drawPolygon(QPolygonF({box.topLeft(), box.topRight(), box.topRight() + QPointF(-6, 6), box.topLeft() + QPointF(6, 6),
                             box.bottomLeft() + QPointF(6, -6), box.bottomLeft()}));
    p.setBrush(wood.darker(160));
    p.drawPolygon(QPolygonF({box.bottomRight(), box.bottomLeft(), box.bottomLeft() + QPointF(6, -6),
                             box.bottomRight() + QPointF(-6, -6), box.topRight() + QPointF(-6, 6), box.topRight()}));
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, wood.lighter(108));
    g.setColorAt(1, wood.darker(115));
    p.setBrush(g);
    p.drawRect(box.adjusted(6, 6, -6, -6));
    p.restore();
}

// A central teardrop petal from c - s to c + 0.5s, two side petals curling in from x ± s, and a
// band 0.18s tall under the petals.
void paintLily(QPainter& p, const QPointF& c, double s) {
    QPainterPath path;
    path.moveTo(c + QPointF(0, -s));
    path.cubicTo(c + QPointF(s * 0.5, -s * 0.4), c + QPointF(s * 0.3, s * 0.2), c + QPointF(0, s * 0.5));
    path.cubicTo(c + QPointF(-s * 0.3, s * 0.2), c + QPointF(-s * 0.5, -s * 0.4), c + QPointF(0, -s));
    path.moveTo(c + QPointF(-s, -s * 0.1));
    path.quadTo(c + QPointF(-s * 0.3, -s * 0.2), c + QPointF(-s * 0.15, s * 0.4));
    path.quadTo(c + QPointF(-s * 0.7, s * 0.3), c + QPointF(-s, -s * 0.1));
    path.moveTo(c + QPointF(s, -s * 0.1));
    path.quadTo(c + QPointF(s * 0.3, -s * 0.2), c + QPointF(s * 0.15, s * 0.4));
    path.quadTo(c + QPointF(s * 0.7, s * 0.3), c + QPointF(s, -s * 0.1));
    path.addRect(QRectF(c.x() - s * 0.5, c.y() + s * 0.5, s, s * 0.18));
    p.drawPath(path);
}

void paintPilaster(QPainter& p, const QRectF& box, const QColor& gold) {
    QLinearGradient g(box.left(), 0, box.right(), 0);
    g.setColorAt(0, gold.darker(170));
    g.setColorAt(0.3, gold.lighter(125));
    g.setColorAt(0.6, gold);
    g.setColorAt(1, gold.darker(200));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(box);
    p.setPen(QPen(gold.darker(220), 1));
    // Fluting lines every 5 px, starting 6 px in and stopping 22 px from each end, so they end
    // under the 14 px caps drawn next.
    for (double x = box.left() + 6; x < box.right() - 3; x += 5) p.drawLine(QPointF(x, box.top() + 22), QPointF(x, box.bottom() - 22));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The caps stick out 5 px on each side and reuse the shaft's gradient.
    p.drawRect(QRectF(box.left() - 5, box.top(), box.width() + 10, 14));
    p.drawRect(QRectF(box.left() - 5, box.bottom() - 14, box.width() + 10, 14));
}

void paintArchedMirror(QPainter& p, const QRectF& box, const QColor& wall, const QColor& gold) {
    QPainterPath arch;
    // The arch radius is half the width, so the straight sides run from the bottom up to top + r.
    // The box needs to be at least r tall for those sides to exist.
    const double r = box.width() / 2;
    arch.moveTo(box.left(), box.bottom());
    arch.lineTo(box.left(), box.top() + r);
    // Starting at 180 degrees with a -180 sweep, the arc goes over the top from the left side to
    // the right.
    arch.arcTo(QRectF(box.left(), box.top(), box.width(), 2 * r), 180, -180);
    arch.lineTo(box.right(), box.bottom());
    arch.closeSubpath();
    QLinearGradient glass(box.topLeft(), box.bottomRight());
    glass.setColorAt(0, wall.lighter(190));
    // The dark-light jump between 0.45 and 0.55 forms a narrow diagonal reflection across the
    // glass.
    glass.setColorAt(0.45, wall.darker(150));
    glass.setColorAt(0.55, wall.lighter(140));
    glass.setColorAt(1, wall.darker(200));
    p.setPen(QPen(gold, 5));
    p.setBrush(glass);
    p.drawPath(arch);
    p.setPen(QPen(gold.darker(150), 1.5));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked twice: a 5 px gold frame, then a thin darker line down its middle.
    p.drawPath(arch);
}

void paintBeamEnd(QPainter& p, const QPointF& c, const QColor& wood) {
    QRadialGradient g(c, 14);
    g.setColorAt(0, wood.lighter(150));
    g.setColorAt(0.5, wood);
    g.setColorAt(1, wood.darker(220));
    p.setPen(QPen(wood.darker(260), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, 14, 14);
    p.setPen(QPen(wood.darker(170), 1));
    p.setBrush(Qt::NoBrush);
    // Growth rings at radius 4, 8 and 12, each 0.9 as tall as wide.
    for (double r = 4; r < 13; r += 4) p.drawEllipse(c, r, r * 0.9);
}

}  // namespace rollwell::art
