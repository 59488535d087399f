/*
 * Paints dice through supersampled. paintFace draws one rounded, shaded face and places the pips
 * listed in pipSpots for that face inside the box it is given. paintDieFace fits that face inside
 * a 6% margin. paintRollingDie turns the face and puts a darker, offset side face under it.
 */
#include "pictures/dice_painter.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <vector>

#include "pictures/supersampled.h"

namespace rollwell::art {

namespace {

QColor bodyColour(DiceColour c) { return c == DiceColour::blue ? QColor(28, 84, 206) : QColor(206, 24, 36); }

// Pip spots on a 3 by 3 grid, numbered row by row.
const std::array<std::vector<int>, 7> pipSpots{{
    {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8},
}};

void paintFace(QPainter& p, const QRectF& box, int face, DiceColour colour) {
    const QColor body = bodyColour(colour);
    const double corner = box.width() * 0.2;
    // Body with light from the top left, like translucent casino dice.
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, body.lighter(165));
    g.setColorAt(0.45, body);
    g.setColorAt(1, body.darker(190));
    p.setPen(QPen(body.darker(260), box.width() * 0.03));
    p.setBrush(g);
    p.drawRoundedRect(box, corner, corner);
    QRadialGradient shine(box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.25), box.width() * 0.5);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(box, corner, corner);
    // White pips with a little shade on their upper edge, as if drilled.
    const double cell = box.width() * 0.28, pip = box.width() * 0.1;
    // face indexes pipSpots, so it must be 0 to 6; 0 draws a blank face.
    for (int s : pipSpots[static_cast<std::size_t>(face)]) {
        // s % 3 - 1 gives the column and s / 3 - 1 gives the row, each -1, 0 or 1. Spot 8 sits one
        // cell right of and one cell below the centre.
        const QPointF c(box.center().x() + (s % 3 - 1) * cell, box.center().y() + (s / 3 - 1) * cell);
        p.setBrush(QColor(0, 0, 0, 90));
        // A dark disc raised by 0.18 pip lies under a white disc lowered by 0.12 and shrunk to
        // 92%, so a dark crescent shows only along the top.
        p.drawEllipse(c - QPointF(0, pip * 0.18), pip, pip);
        p.setBrush(QColor(252, 252, 248));
        p.drawEllipse(c + QPointF(0, pip * 0.12), pip * 0.92, pip * 0.92);
    }
}

}  // namespace

QImage paintDieFace(int size, int face, DiceColour colour) {
    return supersampled(QSize(size, size), [&](QPainter& p, const QRectF& area) {
        // A 6% margin on each side keeps the outline inside the picture.
        const double margin = area.width() * 0.06;
        paintFace(p, area.adjusted(margin, margin, -margin, -margin), face, colour);
    });
}

QImage paintRollingDie(int size, int face, DiceColour colour) {
    return supersampled(QSize(size, size), [&](QPainter& p, const QRectF& area) {
        // The square is 70% of the width, so its diagonal is 0.7 * 1.414, or about 0.99 of the
        // width, and it stays inside the picture at any angle.
        const double side = area.width() * 0.7;
        p.translate(area.center());
        // The angle is 18 + 11 * face, for example 29 degrees for face 1 and 84 degrees for face
        // 6, so each face tumbles at its own tilt.
        p.rotate(18 + face * 11);
        const QRectF box(-side / 2, -side / 2, side, side);
        // A side face peeping out below the top face.
        p.setPen(Qt::NoPen);
        p.setBrush(bodyColour(colour).darker(220));
        // The side face is drawn first, moved 12% right and 16% down in the turned frame, so the
        // top face covers all of it but a sliver.
        p.drawRoundedRect(box.translated(side * 0.12, side * 0.16), side * 0.2, side * 0.2);
        paintFace(p, box, face, colour);
    });
}

}  // namespace rollwell::art
