/*
 * Paints the back wall into an image from y 0 down to wallBaseY in one of four designs chosen by
 * the style's wallKind. The canyon design first writes mottled plaster straight into the image's
 * pixels, before any QPainter is opened on it. The painter-based helpers then draw back to front,
 * so later pieces cover earlier ones. All four share fixed pixel positions measured against
 * roomWidth and wallBaseY.
 */
#include "rooms/walls.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

#include "common/value_noise.h"
#include "rooms/layout_palette.h"
#include "rooms/room_geometry.h"
#include "rooms/wall_pieces.h"
#include "rooms/wall_views.h"

namespace rollwell::art {

namespace {

void woodPanels(QPainter& p, const RoomStyle& s) {
    // Upper wall: a damask paper of small lilies.
    p.fillRect(QRectF(0, 0, roomWidth, 236), s.wall);
    p.setPen(Qt::NoPen);
    p.setBrush(s.wall.lighter(122));
    // Lily rows are 26 px apart while row*26 < 236, which gives rows 0 to 9. Odd rows shift 15 px,
    // half the column pitch, to stagger the pattern. The extra column past roomWidth keeps shifted
    // rows filled to the right edge.
    for (int row = 0; row * 26 < 236; ++row)
        for (int col = 0; col * 30 < roomWidth + 30; ++col) {
            const QPointF c(col * 30 + (row % 2) * 15, row * 26 + 12);
            paintLily(p, c, 5.5);
        }
    // The crown moulding is drawn after the lilies so that it covers the top row.
    paintCrownMoulding(p, s.wood, 0, 14);
    // Wainscot of raised wooden panels below a chair rail.
    p.fillRect(QRectF(0, 236, roomWidth, wallBaseY - 236), s.wood.darker(130));
    // Panels are 90 px wide on a 102 px pitch, which leaves 12 px stiles. From x 6 they run at 6,
    // 108, 210 and onward while x < roomWidth.
    for (int x = 6; x < roomWidth; x += 102) paintRaisedPanel(p, QRectF(x, 250, 90, 70), s.wood);
    // The chair rail at y 228 to 238 straddles the 236 line where the paper meets the wainscot,
    // hiding the seam.
    paintMoulding(p, s.wood.lighter(115), 228, 10);
    paintMoulding(p, s.wood.darker(140), wallBaseY - 12, 12);
    paintFramedPicture(p, QRectF(452, 128, 120, 92), QColor(196, 160, 70), PictureSubject::greenApple);
    paintFramedPicture(p, QRectF(196, 120, 70, 96), QColor(196, 160, 70), PictureSubject::aceOfSpades);
    paintFramedPicture(p, QRectF(758, 120, 70, 96), QColor(196, 160, 70), PictureSubject::aceOfHearts);
}

void goldArches(QPainter& p, const RoomStyle& s) {
    // The gradient is darkest at the top and lightest at 60% of the height, then darkens slightly
    // toward the base.
    QLinearGradient g(0, 0, 0, wallBaseY);
    g.setColorAt(0, s.wall.darker(160));
    g.setColorAt(0.6, s.wall);
    g.setColorAt(1, s.wall.darker(130));
    p.fillRect(QRectF(0, 0, roomWidth, wallBaseY), g);
    const double step = 170;
    // There are seven bays on a 170 px pitch starting at x -40, so bay origins run -40, 130, …
    // 980. Each mirror spans x+30 to x+140. Each 26 px pilaster is centred on x, which puts it in
    // the 60 px gap between neighbouring mirrors.
    for (int i = 0; i < 7; ++i) {
        const double x = -40 + i * step;
        paintArchedMirror(p, QRectF(x + 30, 70, step - 60, 250), s.wall, s.wallAccent);
        paintPilaster(p, QRectF(x - 13, 26, 26, wallBaseY - 40), s.wallAccent);
    }
    paintCrownMoulding(p, s.wallAccent.darker(130), 0, 22);
    paintMoulding(p, QColor(28, 16, 30), wallBaseY - 14, 14);
}

// Plastered adobe: the wall colour mottled lighter and darker.
void plaster(QImage& image, const QColor& base) {
    for (int y = 0; y < static_cast<int>(wallBaseY); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < roomWidth; ++x) {
            // A noise period of 38 px sets the mottle size. The sign of n picks the light or the
            // dark colour to mix into the base, and half of |n| is the mix amount.
            const double n = fractalNoise(x / 38.0, y / 38.0, 3) - 0.5;
            line[x] = mixColours(base, n > 0 ? QColor(236, 190, 140) : QColor(90, 46, 24), std::abs(n) * 0.5).rgb();
        }
    }
}

void canyonWindows(QPainter& p, const RoomStyle& s) {
    // Three 160 px windows at x 190, 430 and 670 leave 80 px of wall between each pair.
    for (double x : {190.0, 430.0, 670.0}) paintDesertWindow(p, QRectF(x, 70, 160, 200), s.wood);
    // Round roof beams across the top.
    for (int i = 0; i < 9; ++i) paintBeamEnd(p, QPointF(60 + i * 115, 22), s.wood);
    // The dark strip is painted after the beams, so it lies over their tops.
    p.fillRect(QRectF(0, 0, roomWidth, 10), s.wood.darker(220));
    paintMoulding(p, s.wood.darker(150), wallBaseY - 16, 16);
}

void nightSkyline(QPainter& p, const RoomStyle& s) {
    p.fillRect(QRectF(0, 0, roomWidth, wallBaseY), s.wall);
    paintCityWindow(p, QRectF(0, 30, roomWidth, 270));
    // Window frames: slim steel mullions.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 12, 24));
    // Each 8 px mullion starts at x -4, so it is centred on a multiple of 128 px, and the first
    // one is half off the left edge.
    for (int x = -4; x < roomWidth; x += 128) p.drawRect(QRectF(x, 30, 8, 270));
    p.drawRect(QRectF(0, 22, roomWidth, 10));
    // The sill runs from y 296 to wallBaseY and overlaps the bottom 4 px of the 30 to 300 window.
    // The transom at 22 to 32 overlaps its top.
    p.drawRect(QRectF(0, 296, roomWidth, wallBaseY - 296));
    // The signs are drawn after the frames, so they lie over both the glass and the mullions.
    paintNeonSign(p, QRectF(196, 150, 180, 56), "CRAPS", s.wallAccent);
    paintNeonSign(p, QRectF(648, 150, 180, 56), "LUCKY 7", QColor(60, 230, 255));
    paintMoulding(p, QColor(30, 36, 70), wallBaseY - 10, 10);
}

}  // namespace

void paintWall(QImage& image, const RoomStyle& style) {
    // Plaster writes scan lines directly. It runs before the QPainter is opened, and the windows
    // and beams are then painted over it.
    if (style.wallKind == WallKind::canyonWindows) plaster(image, style.wall);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (style.wallKind) {
    case WallKind::woodPanels: woodPanels(p, style); break;
    case WallKind::goldArches: goldArches(p, style); break;
    case WallKind::canyonWindows: canyonWindows(p, style); break;
    case WallKind::nightSkyline: nightSkyline(p, style); break;
    }
}

}  // namespace rollwell::art
