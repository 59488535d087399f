/*
 * Paints the room's lamps and their light with a QPainter. paintLights first spreads a wide glow
 * over the floor and darkens the corners, then picks the fixtures from the style's lightKind. Each
 * fixture helper draws its own halo through glow. glow stretches one unit radial gradient into any
 * ellipse and blends it in Screen mode, so halos only ever brighten what is under them. Only glow
 * and the spotlight's beam save and restore painter state. The other helpers leave pen and brush
 * changed, and paintLights restores the caller's state at the end.
 */
#include "rooms/lights.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "rooms/room_geometry.h"

namespace rollwell::art {

namespace {

// The gradient is defined on the unit circle at the origin; translate then scale turn it into an
// rx by ry ellipse at c. Alpha falls from alpha at the centre to alpha/3 at 0.4 of the radius,
// then to 0 at the rim (alpha 90 gives 90, 30, 0).
void glow(QPainter& p, const QPointF& c, double rx, double ry, QColor colour, int alpha) {
    QRadialGradient g(QPointF(0, 0), 1);
    colour.setAlpha(alpha);
    g.setColorAt(0, colour);
    colour.setAlpha(alpha / 3);
    g.setColorAt(0.4, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.save();
    // Screen never darkens, so overlapping halos add light rather than muddying each other.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.translate(c);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

void chain(QPainter& p, double x, double from, double to, const QColor& metal) {
    p.setPen(QPen(metal.darker(150), 2));
    p.drawLine(QPointF(x, from), QPointF(x, to));
}

// The chain ends at y 128, just above the body ellipse that starts at 136 - 14 = 122, so no gap
// shows.
void chandelier(QPainter& p, double x, const RoomStyle& s, bool crystal) {
    const QColor metal = crystal ? QColor(220, 220, 230) : QColor(200, 150, 60);
    chain(p, x, 0, 128, metal);
    glow(p, QPointF(x, 150), 150, 110, s.light, 90);
    // Arms on a ring seen a little from below, each with a candle bulb.
    p.setPen(QPen(metal, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, 150), 48, 10);
    QLinearGradient body(x - 10, 0, x + 10, 0);
    body.setColorAt(0, metal.darker(170));
    body.setColorAt(0.4, metal.lighter(140));
    body.setColorAt(1, metal.darker(200));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(x, 136), 9, 14);
    p.drawEllipse(QPointF(x, 162), 6, 12);
    // Eight arms at 45-degree steps round the flattened 48 by 10 ring. For i = 0 the tip is (x +
    // 48, 150): the candle rises from y 138 to 148, and the flame and its halo sit 15 px above the
    // tip at y 135.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159 / 4;
        const QPointF tip(x + 48 * std::cos(a), 150 + 10 * std::sin(a));
        p.setBrush(QColor(250, 246, 230));
        p.drawRect(QRectF(tip.x() - 2, tip.y() - 12, 4, 10));
        glow(p, tip - QPointF(0, 15), 12, 12, s.light, 255);
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(tip - QPointF(0, 15), 2.5, 3.5);
    }
    // Only crystal chandeliers get drops: 28 points on a 40 by 8 ring at y 160. The (i % 3) * 6
    // term makes them hang 0, 6 or 12 px lower in turn.
    if (crystal)
        for (int i = 0; i < 28; ++i) {
            const double a = i * 3.14159 * 2 / 28;
            const QPointF drop(x + 40 * std::cos(a), 160 + 8 * std::sin(a) + (i % 3) * 6);
            p.setBrush(QColor(230, 240, 255, 220));
            p.drawPolygon(QPolygonF({drop + QPointF(0, -4), drop + QPointF(2, 0), drop + QPointF(0, 5), drop + QPointF(-2, 0)}));
        }
}

// The halo sits 10 px above the mounting point. The bracket hangs below that point, and the shade
// tapers from 24 px wide at the point to 14 px wide 18 px above it.
void sconce(QPainter& p, const QPointF& at, const RoomStyle& s) {
    glow(p, at + QPointF(0, -10), 60, 70, s.light, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 140, 60));
    p.drawRoundedRect(QRectF(at.x() - 5, at.y(), 10, 24), 3, 3);
    QLinearGradient shade(at.x() - 12, 0, at.x() + 12, 0);
    shade.setColorAt(0, s.light.darker(150));
    shade.setColorAt(0.5, s.light);
    shade.setColorAt(1, s.light.darker(160));
    p.setBrush(shade);
    p.drawPolygon(QPolygonF({at + QPointF(-7, -18), at + QPointF(7, -18), at + QPointF(12, 0), at + QPointF(-12, 0)}));
}

// The chain stops 22 px above the centre, inside the roof triangle that peaks at y - 26. The small
// white glow comes last so it shines over the frame and glass.
void lantern(QPainter& p, double x, double y, const RoomStyle& s) {
    chain(p, x, 0, y - 22, QColor(60, 50, 40));
    glow(p, QPointF(x, y), 130, 110, s.light, 120);
    p.setPen(QPen(QColor(40, 30, 24), 2.5));
    p.setBrush(QColor(255, 210, 130, 220));
    p.drawRect(QRectF(x - 12, y - 16, 24, 32));
    p.drawLine(QPointF(x, y - 16), QPointF(x, y + 16));
    p.setBrush(QColor(40, 30, 24));
    p.drawPolygon(QPolygonF({QPointF(x - 16, y - 16), QPointF(x + 16, y - 16), QPointF(x, y - 26)}));
    p.drawRect(QRectF(x - 14, y + 16, 28, 4));
    glow(p, QPointF(x, y), 18, 22, QColor(255, 240, 200), 255);
}

// The beam is 12 px wide at the fixture (y 36) and 220 px wide at y 470, centred on aimX. Its
// gradient runs in painter coordinates from y 34 to 470, fading from alpha 70 to nothing.
void spotlight(QPainter& p, double x, double aimX, const RoomStyle& s) {
    QColor beam = s.light;
    QLinearGradient cone(0, 34, 0, 470);
    beam.setAlpha(70);
    cone.setColorAt(0, beam);
    beam.setAlpha(0);
    cone.setColorAt(1, beam);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.setPen(Qt::NoPen);
    p.setBrush(cone);
    p.drawPolygon(QPolygonF({QPointF(x - 6, 36), QPointF(x + 6, 36), QPointF(aimX + 110, 470), QPointF(aimX - 110, 470)}));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 60));
    p.drawRoundedRect(QRectF(x - 9, 20, 18, 18), 4, 4);
    glow(p, QPointF(x, 38), 14, 8, QColor(255, 255, 255), 255);
}

}  // namespace

void paintLights(QPainter& p, const RoomStyle& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Light spilling on the floor round the table, and dusk in the far corners.
    glow(p, QPointF(516, 590), 560, 260, s.light, 70);
    // Clear within 0.55 of radius 720 round (512, 420), about 396 px, then ramps to alpha 150 at
    // 720 px. The top-left corner is about 662 px away: 0.92 of the radius, which gives roughly
    // alpha 123.
    QRadialGradient dusk(QPointF(512, 420), 720);
    dusk.setColorAt(0.55, QColor(0, 0, 0, 0));
    dusk.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, roomWidth, roomHeight), dusk);

    switch (s.lightKind) {
    case LightKind::brassChandeliers:
        chandelier(p, 350, s, false);
        chandelier(p, 674, s, false);
        sconce(p, QPointF(230, 270), s);
        sconce(p, QPointF(794, 270), s);
        break;
    case LightKind::crystalChandeliers:
        chandelier(p, 300, s, true);
        chandelier(p, 724, s, true);
        break;
    case LightKind::lanterns:
        lantern(p, 390, 190, s);
        lantern(p, 634, 190, s);
        break;
    case LightKind::spotlights:
        // A dark track across the whole width at y 16 to 22; the lamp housings start at y 20,
        // under it.
        p.fillRect(QRectF(0, 16, roomWidth, 6), QColor(50, 54, 70));
        // aimX = 516 + (x - 512) * 0.55 pulls each beam towards the table. The lamp at 230 aims at
        // about 361, and the one at 794 aims at about 671.
        for (double x : {230.0, 400.0, 624.0, 794.0}) spotlight(p, x, 516 + (x - 512) * 0.55, s);
        break;
    }
    p.restore();
}

}  // namespace rollwell::art
