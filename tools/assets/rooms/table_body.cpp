/*
 * Paints the craps table back to front: floor shadow and body, padded rail with groove and inner
 * wall, chip bank, felt, end-wall pyramids, then the printed layout. The rail pieces are insets of
 * railOuter. The felt and pyramids read the felt rectangle from layoutAreas, so everything nests.
 * paintTable turns on antialiasing inside save/restore but calls paintLayout after the restore.
 * addClothGrain later edits the finished pixels over the same felt rectangle.
 */
#include "rooms/table_body.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

#include "common/value_noise.h"
#include "rooms/layout_geometry.h"
#include "rooms/layout_painter.h"
#include "rooms/room_geometry.h"

namespace rollwell::art {

namespace {

// A circle of radius 380 is squashed to 0.16 of its height about its own centre (translate, scale,
// translate back). This gives a floor shadow 760 px wide and about 122 px high under the table.
void paintShadowAndBody(QPainter& p, const RoomStyle& s) {
    QRadialGradient shadow(QPointF(516, 716), 380);
    shadow.setColorAt(0, QColor(0, 0, 0, 170));
    shadow.setColorAt(0.75, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(516, 716);
    p.scale(1, 0.16);
    p.translate(-516, -716);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(516, 716), 380, 380);
    p.restore();

    // The side of the table facing the camera, below the rail.
    QLinearGradient side(0, 640, 0, 730);
    side.setColorAt(0, s.wood.darker(150));
    side.setColorAt(0.5, s.wood.darker(120));
    side.setColorAt(1, s.wood.darker(260));
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    // The body spans y 600 to 726; its top half is later covered by the rail, whose bottom is at
    // 690.
    p.drawRoundedRect(QRectF(206, 600, 620, 126), 40, 30);
    // A brass foot rail along the players' side.
    QLinearGradient brass(0, 712, 0, 720);
    brass.setColorAt(0, QColor(255, 226, 150));
    brass.setColorAt(0.5, QColor(190, 140, 50));
    brass.setColorAt(1, QColor(90, 60, 20));
    p.setBrush(brass);
    p.drawRoundedRect(QRectF(236, 711, 560, 8), 4, 4);
}

// Each layer is an inset of railOuter, with corner radii shrinking to match: padding at radius 46,
// sheen 42, groove (inset 13/12) 34, inner wall (inset 20/19) 24.
void paintRail(QPainter& p, const RoomStyle& s) {
    QLinearGradient pad(0, railOuter.top(), 0, railOuter.bottom());
    pad.setColorAt(0, s.rail.lighter(170));
    pad.setColorAt(0.08, s.rail.lighter(125));
    pad.setColorAt(0.5, s.rail);
    pad.setColorAt(0.94, s.rail.darker(150));
    pad.setColorAt(1, s.rail.darker(220));
    p.setPen(QPen(s.rail.darker(300), 1.5));
    p.setBrush(pad);
    p.drawRoundedRect(railOuter, 46, 46);
    // Sheen along the padding.
    p.setPen(QPen(QColor(255, 255, 255, 46), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(railOuter.adjusted(4, 3, -4, -3), 42, 42);

    // The chip groove, a wooden trough inside the padding.
    const QRectF groove = railOuter.adjusted(13, 12, -13, -12);
    QLinearGradient wood(0, groove.top(), 0, groove.bottom());
    wood.setColorAt(0, s.wood.darker(170));
    wood.setColorAt(1, s.wood.lighter(115));
    p.setPen(QPen(s.wood.darker(250), 1));
    p.setBrush(wood);
    p.drawRoundedRect(groove, 34, 34);

    // The inner wall the dice hit, seen from above as a dark band.
    const QRectF wall = railOuter.adjusted(20, 19, -20, -19);
    p.setPen(Qt::NoPen);
    p.setBrush(s.rail.darker(260));
    p.drawRoundedRect(wall, 24, 24);
}

void paintFelt(QPainter& p, const RoomStyle& s) {
    const QRectF felt = layoutAreas().felt;
    p.setPen(Qt::NoPen);
    p.setBrush(s.felt);
    p.drawRoundedRect(felt, 12, 12);
    // A soft shade where the felt meets the wall.
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 60 - 12 * i), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(felt.adjusted(0.5 + i, 0.5 + i, -0.5 - i, -0.5 - i), 12 - i, 12 - i);
    }
}

// Rubber pyramids lining the two end walls, where the dice bounce.
void paintPyramids(QPainter& p) {
    const QRectF felt = layoutAreas().felt;
    // Columns start at left + 1 and right - 7, so each 6 px strip sits 1 px inside its end of the
    // felt.
    for (double x : {felt.left() + 1, felt.right() - 7}) {
        // Rows are 6 px apart from top + 8; the loop stops before a square would pass bottom - 8.
        for (double y = felt.top() + 8; y + 6 <= felt.bottom() - 8; y += 6) {
            const QPointF c(x + 3, y + 3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 30, 30));
            p.drawRect(QRectF(x, y, 6, 6));
            // The lighter top and mid-grey left triangles meet at the centre; the right and bottom
            // quarters keep the dark base colour.
            p.setBrush(QColor(96, 96, 96));
            p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 6, y), c}));
            p.setBrush(QColor(60, 60, 60));
            p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x, y + 6), c}));
        }
    }
}

// The dealers' chip bank, set into the rail on the far side.
void paintChipBank(QPainter& p) {
    const QRectF tray(446, 465, 132, 20);
    p.setPen(QPen(QColor(20, 14, 10), 1));
    p.setBrush(QColor(36, 26, 20));
    p.drawRoundedRect(tray, 4, 4);
    static const QColor chipColours[] = {QColor(240, 240, 232), QColor(200, 30, 30), QColor(30, 130, 60),
                                         QColor(20, 20, 20), QColor(110, 40, 150), QColor(240, 150, 30)};
    // i / 2 gives each of the six colours two neighbouring columns. At a 10.6 px step, the last
    // column spans x 565.6 to 574.6, inside the tray's right edge at 578.
    for (int i = 0; i < 12; ++i) {
        const QColor c = chipColours[i / 2];
        const QRectF column(tray.left() + 3 + i * 10.6, tray.top() + 3, 9, 14);
        QLinearGradient g(column.left(), 0, column.right(), 0);
        g.setColorAt(0, c.darker(160));
        g.setColorAt(0.45, c.lighter(130));
        g.setColorAt(1, c.darker(180));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(column, 2, 2);
        p.setPen(QPen(QColor(255, 255, 255, 110), 1));
        // Faint white lines every 3 px mark the chip edges in a stack.
        for (double y = column.top() + 3; y < column.bottom() - 1; y += 3) p.drawLine(QPointF(column.left() + 2, y), QPointF(column.right() - 2, y));
    }
}

}  // namespace

void paintTable(QPainter& p, const RoomStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintShadowAndBody(p, style);
    paintRail(p, style);
    paintChipBank(p);
    paintFelt(p, style);
    paintPyramids(p);
    p.restore();
    // Runs after the restore, so the layout draws with the caller's render hints rather than the
    // antialiasing set above.
    paintLayout(p, layoutPalette(style.felt));
}

// Walks the felt's QRect with inclusive bounds; toRect gives right = left + width - 1, so every
// felt pixel is visited once. The scanLine cast relies on paintRoom's Format_RGB32 image.
void addClothGrain(QImage& image) {
    const QRect felt = layoutAreas().felt.toRect();
    for (int y = felt.top(); y <= felt.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = felt.left(); x <= felt.right(); ++x) {
            // y * 1031 + x gives every pixel of a 1024-wide image its own key, and the fixed seed
            // makes reruns identical. If hashUnit gives 0..1, d lies in -3..3: 0.9 gives (0.4 * 6)
            // = 2.4, truncated to 2.
            const int d = static_cast<int>((hashUnit(static_cast<unsigned>(y * 1031 + x), 7) - 0.5) * 6);
            const QRgb c = line[x];
            // The same offset on all three channels shifts brightness without changing hue; the
            // clamp keeps each channel in 0..255.
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255), std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

}  // namespace rollwell::art
