/*
 * Paints the wall scenes: a framed picture showing an apple or an ace, an arched desert window, a
 * night city view and a neon sign. The framed picture and the desert window clip to their opening,
 * so the scene fills may overrun it freely. The frame or wood is drawn after the clip is lifted.
 * Stars, towers and lit windows come from hashUnit with fixed keys, so every run paints the same
 * view. paintCityWindow does not clip, and its last tower may reach past box.right().
 */
#include "rooms/wall_views.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "common/value_noise.h"
#include "rooms/felt_marks.h"

namespace rollwell::art {

namespace {

// A brown backdrop with an 18 px lighter ledge at the bottom. The apple sits 4 px below the canvas
// centre, and its highlight is set up and left of centre.
void paintGreenApple(QPainter& p, const QRectF& canvas) {
    QLinearGradient back(canvas.topLeft(), canvas.bottomLeft());
    back.setColorAt(0, QColor(70, 50, 34));
    back.setColorAt(1, QColor(30, 20, 14));
    p.fillRect(canvas, back);
    p.fillRect(QRectF(canvas.left(), canvas.bottom() - 18, canvas.width(), 18), QColor(120, 84, 48));
    const QPointF c = canvas.center() + QPointF(0, 4);
    QRadialGradient apple(c + QPointF(-8, -8), 30);
    apple.setColorAt(0, QColor(200, 240, 110));
    apple.setColorAt(0.6, QColor(90, 170, 40));
    apple.setColorAt(1, QColor(30, 80, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(apple);
    QPainterPath body;
    body.moveTo(c + QPointF(0, -18));
    body.cubicTo(c + QPointF(22, -30), c + QPointF(34, 4), c + QPointF(10, 24));
    body.cubicTo(c + QPointF(4, 28), c + QPointF(-4, 28), c + QPointF(-10, 24));
    // Three cubics close the body: the right side, the flat bottom between x ±10, and the left
    // side mirroring the right.
    body.cubicTo(c + QPointF(-34, 4), c + QPointF(-22, -30), c + QPointF(0, -18));
    p.drawPath(body);
    p.setPen(QPen(QColor(70, 40, 20), 3));
    p.drawLine(c + QPointF(0, -16), c + QPointF(4, -28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 40));
    p.drawEllipse(c + QPointF(12, -26), 9, 4);
}

// A playing card on a baize ground: the ace of its suit.
void paintAce(QPainter& p, const QRectF& canvas, const QString& suit, const QColor& ink) {
    p.fillRect(canvas, QColor(20, 70, 40));
    // The card is inset 16% across and 10% down: a 100 by 120 canvas gives a 68 by 96 card.
    const QRectF card = canvas.adjusted(canvas.width() * 0.16, canvas.height() * 0.1, -canvas.width() * 0.16, -canvas.height() * 0.1);
    p.setPen(QPen(QColor(120, 110, 90), 1));
    p.setBrush(QColor(250, 246, 236));
    p.drawRoundedRect(card, 4, 4);
    QFont f("DejaVu Sans");
    f.setBold(true);
    // The suit glyph is half the card's height and centred; the corner letters are 18% and sit 4
    // px in from opposite corners. If the named font is missing, Qt substitutes another.
    f.setPixelSize(int(card.height() * 0.5));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(card, Qt::AlignCenter, suit);
    f.setPixelSize(int(card.height() * 0.18));
    p.setFont(f);
    p.drawText(card.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, "A");
    p.drawText(card.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignBottom, "A");
}

}  // namespace

void paintFramedPicture(QPainter& p, const QRectF& box, const QColor& frame, PictureSubject subject) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // A translucent drop shadow offset 4 right and 5 down, drawn before the frame so only its
    // outer edge shows.
    p.drawRect(box.translated(4, 5));
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, frame.lighter(140));
    g.setColorAt(0.5, frame);
    g.setColorAt(1, frame.darker(180));
    p.setBrush(g);
    p.drawRect(box);
    const QRectF canvas = box.adjusted(9, 9, -9, -9);
    // The canvas is inset 9 px inside the frame. The clip lets the subject painters fill the whole
    // canvas, and the restore below removes both the clip and the painter changes.
    p.setClipRect(canvas);
    switch (subject) {
    case PictureSubject::greenApple: paintGreenApple(p, canvas); break;
    case PictureSubject::aceOfSpades: paintAce(p, canvas, "\u2660", QColor(20, 20, 20)); break;
    case PictureSubject::aceOfHearts: paintAce(p, canvas, "\u2665", QColor(200, 20, 30)); break;
    }
    p.restore();
}

void paintDesertWindow(QPainter& p, const QRectF& box, const QColor& wood) {
    QPainterPath opening;
    // An x-radius of half the width makes the top and bottom ends meet as arches 40 px high.
    opening.addRoundedRect(box, box.width() / 2, 40);
    p.save();
    p.setClipPath(opening);
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(70, 60, 140));
    sky.setColorAt(0.45, QColor(240, 120, 80));
    // The last stop is at 0.75, so the bottom quarter keeps that colour; the ground drawn later
    // covers most of it.
    sky.setColorAt(0.75, QColor(255, 200, 110));
    p.fillRect(box, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    // The sun's centre is at 66% of the height and its radius is 16. For a 200 px window it
    // touches the horizon at 74%, and the mesas drawn next cover it where they overlap.
    p.drawEllipse(QPointF(box.center().x() + 20, box.top() + box.height() * 0.66), 16, 16);
    // Mesas on the horizon.
    p.setBrush(QColor(120, 50, 50));
    const double base = box.top() + box.height() * 0.74;
    p.drawPolygon(QPolygonF({QPointF(box.left(), base - 30), QPointF(box.left() + 40, base - 34), QPointF(box.left() + 52, base),
                             QPointF(box.left(), base)}));
    p.drawPolygon(QPolygonF({QPointF(box.right() - 70, base), QPointF(box.right() - 56, base - 42),
                             QPointF(box.right() - 14, base - 40), QPointF(box.right(), base - 10), QPointF(box.right(), base)}));
    p.setBrush(QColor(170, 90, 50));
    p.drawRect(QRectF(box.left(), base, box.width(), box.bottom() - base));
    // A saguaro.
    p.setBrush(QColor(50, 70, 40));
    // The trunk, then an arm drawn as an upright piece and a horizontal piece that joins the
    // trunk.
    p.drawRoundedRect(QRectF(box.left() + 36, base - 40, 8, 50), 4, 4);
    p.drawRoundedRect(QRectF(box.left() + 26, base - 28, 6, 18), 3, 3);
    p.drawRoundedRect(QRectF(box.left() + 26, base - 14, 14, 6), 3, 3);
    p.restore();
    // The frame is stroked after the restore, so the clip no longer cuts the 8 px pen; half of it
    // falls outside the opening.
    p.setPen(QPen(wood, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(opening);
    p.setPen(QPen(wood, 4));
    p.drawLine(QPointF(box.center().x(), box.top() + 6), QPointF(box.center().x(), box.bottom()));
    // The mullions cross at the centre line and at 45% of the height; the sill below is 10 px
    // wider on each side.
    p.drawLine(QPointF(box.left(), box.top() + box.height() * 0.45), QPointF(box.right(), box.top() + box.height() * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(wood.darker(130));
    p.drawRect(QRectF(box.left() - 10, box.bottom() - 2, box.width() + 20, 10));
}

void paintCityWindow(QPainter& p, const QRectF& box) {
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(8, 10, 36));
    sky.setColorAt(0.6, QColor(40, 24, 80));
    sky.setColorAt(1, QColor(110, 50, 110));
    p.fillRect(box, sky);
    p.setPen(Qt::NoPen);
    for (unsigned i = 0; i < 160; ++i) {
        // 160 stars in the top half of the sky, each with alpha 80 to 250, all from separate hash
        // seeds for the same index.
        const QPointF star(box.left() + hashUnit(i, 1) * box.width(), box.top() + hashUnit(i, 2) * box.height() * 0.5);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(80 + 170 * hashUnit(i, 3))));
        p.drawEllipse(star, 0.8, 0.8);
    }
    // The moon sits at a fixed offset (560, 40) from the box's top-left and does not scale with
    // the box.
    QRadialGradient moon(QPointF(box.left() + 560, box.top() + 40), 40);
    moon.setColorAt(0, QColor(255, 250, 220));
    moon.setColorAt(0.4, QColor(255, 250, 220));
    moon.setColorAt(0.5, QColor(255, 240, 200, 60));
    moon.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(moon);
    p.drawEllipse(QPointF(box.left() + 560, box.top() + 40), 40, 40);
    // Two rows of towers, the nearer darker, with lit windows.
    for (int row = 0; row < 2; ++row) {
        double x = box.left() - 10;
        unsigned k = 100U * row;
        while (x < box.right()) {
            const double w = 30 + 50 * hashUnit(k, 4 + row);
            const double h = (row == 0 ? 120 : 70) + 110 * hashUnit(k, 6 + row);
            const QRectF tower(x, box.bottom() - h, w, h);
            p.setBrush(row == 0 ? QColor(30, 26, 60) : QColor(14, 14, 30));
            p.drawRect(tower);
            for (double wy = tower.top() + 6; wy < tower.bottom() - 4; wy += 7)
                for (double wx = tower.left() + 4; wx < tower.right() - 4; wx += 6) {
                    // The key mixes the window's position and row. A hash under 0.55 leaves the
                    // window dark; among lit ones, under 0.8 is warm yellow, otherwise pale blue.
                    const unsigned key = static_cast<unsigned>(wx * 7 + wy * 131 + row * 9973);
                    if (hashUnit(key, 11) < 0.55) continue;
                    p.setBrush(hashUnit(key, 12) < 0.8 ? QColor(255, 214, 120, row == 0 ? 150 : 220) : QColor(150, 220, 255, 200));
                    p.drawRect(QRectF(wx, wy, 2.5, 3));
                }
            // Each tower is followed by a 2 to 10 px gap; the loop ends once x reaches the right
            // edge.
            x += w + 2 + 8 * hashUnit(k, 8);
            ++k;
        }
    }
}

void paintNeonSign(QPainter& p, const QRectF& box, const QString& text, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(box, 10, 10);
    // The backing panel is translucent black, so the wall behind still shows faintly.
    QFont f = feltFont(30);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    // Glow: the text drawn wide and faint several times, then the bright tube.
    for (int i = 6; i >= 1; --i) {
        QColor glow = colour;
        glow.setAlpha(22);
        p.setPen(QPen(glow, i * 2.5));
        QPainterPath path;
        path.addText(0, 0, f, text);
        const QRectF b = path.boundingRect();
        p.save();
        p.translate(box.center() - b.center());
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    }
    QPainterPath path;
    path.addText(0, 0, f, text);
    // This translate stays under the outer save, so it ends at the restore below.
    p.translate(box.center() - path.boundingRect().center());
    p.setPen(QPen(colour.lighter(160), 1.2));
    p.setBrush(colour.lighter(130));
    p.drawPath(path);
    p.restore();
    // The border is drawn in untranslated coordinates, inset 3 px from the backing panel.
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 8, 8);
}

}  // namespace rollwell::art
