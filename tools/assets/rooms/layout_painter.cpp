#include "rooms/layout_painter.h"

#include "rooms/felt_marks.h"
#include "rooms/layout_geometry.h"
#include "rooms/layout_print.h"

namespace rollwell::art {

namespace {

// Outlines sit on the last pixel inside an area's top and left edge and just
// outside its right and bottom, so two areas that meet share one line.
QRectF outlineOf(const QRectF& area) { return snapped(area).translated(-0.5, -0.5); }

void fillArea(QPainter& p, const QRectF& area, const QColor& colour) {
    p.fillRect(snapped(area), colour);
}

void fillEnd(QPainter& p, const LayoutEnd& e, const LayoutPalette& c) {
    fillArea(p, e.come, c.come);
    fillArea(p, e.field, c.field);
    fillArea(p, e.dontPassAlongFront, c.dontPass);
    fillArea(p, e.passAlongFront, c.pass);
    fillArea(p, e.passAlongEnd, c.pass);
    fillArea(p, e.dontPassAlongEnd, c.dontPass);
    fillArea(p, e.dontCome, c.dontCome);
    for (const QRectF& box : e.numberBoxes) fillArea(p, box, c.numbers);
    fillArea(p, e.yo, c.yo);
    fillArea(p, e.anyCraps, c.anyCraps);
}

void outlineEnd(QPainter& p, const LayoutEnd& e) {
    for (const QRectF& r : {e.come, e.field, e.dontPassAlongFront, e.dontCome, e.yo, e.anyCraps})
        p.drawRect(outlineOf(r));
    for (const QRectF& box : e.numberBoxes) p.drawRect(outlineOf(box));
    // The pass line and its bar are L-shaped bands: outline them as one each.
    const QRectF passEnd = outlineOf(e.passAlongEnd), passFront = outlineOf(e.passAlongFront);
    const bool left = e.left;
    const double outer = left ? passEnd.left() : passEnd.right();
    const double inner = left ? passEnd.right() : passEnd.left();
    const double frontInner = left ? passFront.right() : passFront.left();
    p.drawPolygon(QPolygonF({QPointF(outer, passEnd.top()), QPointF(inner, passEnd.top()),
                             QPointF(inner, passFront.top()), QPointF(frontInner, passFront.top()),
                             QPointF(frontInner, passFront.bottom()), QPointF(outer, passFront.bottom())}));
    p.drawRect(outlineOf(e.dontPassAlongEnd));
}

// The big 6 and 8 wedge cuts across the corners of the come, field and bar
// outlines, so it is laid last, over them.
void layBigSixEight(QPainter& p, const LayoutEnd& e, const LayoutPalette& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.bigSixEight);
    p.drawPolygon(e.bigSixEight);
    p.setPen(QPen(c.line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(e.bigSixEight.translated(-0.5, -0.5));
}

void fillCentre(QPainter& p, const LayoutCentre& c, const LayoutPalette& pal) {
    for (const QRectF& r : c.hardWays) fillArea(p, r, pal.hardWays);
    fillArea(p, c.anySeven, pal.anySeven);
    for (const QRectF& r : {c.two, c.twelve, c.three, c.eleven}) fillArea(p, r, pal.hornNumbers);
}

void outlineCentre(QPainter& p, const LayoutCentre& c) {
    for (const QRectF& r : c.hardWays) p.drawRect(outlineOf(r));
    for (const QRectF& r : {c.anySeven, c.two, c.twelve, c.three, c.eleven}) p.drawRect(outlineOf(r));
}

}  // namespace

void paintLayout(QPainter& p, const LayoutPalette& palette) {
    const LayoutAreas& a = layoutAreas();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const LayoutEnd& e : a.ends) fillEnd(p, e, palette);
    fillCentre(p, a.centre, palette);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette.line, 1));
    for (const LayoutEnd& e : a.ends) outlineEnd(p, e);
    outlineCentre(p, a.centre);
    for (const LayoutEnd& e : a.ends) layBigSixEight(p, e, palette);
    // The proposition block is framed in red, as on a casino layout.
    p.setPen(QPen(palette.red, 1));
    p.drawRect(outlineOf(a.centre.block).adjusted(-1, -1, 1, 1));
    p.restore();

    printLayout(p, a, palette);
}

}  // namespace rollwell::art
