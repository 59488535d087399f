/*
 * Paints chips, letter markers and chip piles through supersampled. Every length in the drawing
 * code is in the four-times-larger units, so an inset of 1 becomes a quarter pixel in the saved
 * picture. edgeSpotColour picks a spot colour that stands out from the chip: red on very light
 * chips and off-white on the rest. seatChipColour gives the six seat colours that the generator
 * passes to paintChip and paintChipPile.
 */
#include "pictures/chip_painter.h"

#include <QFont>
#include <QLinearGradient>

#include <array>

#include "common/chip_size.h"
#include "pictures/supersampled.h"

namespace rollwell::art {

namespace {

// Lightness runs from 0 to 255. Seat 6's (242, 242, 236) has lightness 239 and gets red spots;
// seat 3's yellow has (244 + 28) / 2 = 136 and gets off-white.
QColor edgeSpotColour(const QColor& chip) { return chip.lightness() > 200 ? QColor(200, 30, 40) : QColor(250, 250, 246); }

}  // namespace

// The seat must be 1 to 6; seat 1 reads index 0.
QColor seatChipColour(int seat) {
    static const std::array<QColor, 6> colours{QColor(214, 28, 40), QColor(32, 92, 224), QColor(244, 200, 28),
                                               QColor(34, 34, 38),  QColor(242, 124, 20), QColor(242, 242, 236)};
    return colours[static_cast<std::size_t>(seat - 1)];
}

QImage paintChip(const QColor& colour, int size) {
    return supersampled(QSize(size, size), [&](QPainter& p, const QRectF& area) {
        // The disc is inset by one unit so its outline is not cut off at the picture's edge.
        const QRectF disc = area.adjusted(1, 1, -1, -1);
        const QPointF c = disc.center();
        const double r = disc.width() / 2;
        // The outline is 8% of the radius, so it keeps its proportion at any chip size.
        p.setPen(QPen(colour.darker(250), r * 0.08));
        p.setBrush(colour);
        p.drawEllipse(disc);
        // Six edge spots.
        p.setPen(Qt::NoPen);
        p.setBrush(edgeSpotColour(colour));
        // Each spot is turned a further 60 degrees about the centre. It is a bar 0.32r wide,
        // running from 0.92r to 0.62r out from the middle.
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 60);
            p.drawRect(QRectF(-r * 0.16, -r * 0.92, r * 0.32, r * 0.3));
            p.restore();
        }
        // The inlay with a faint ring.
        QLinearGradient inlay(disc.topLeft(), disc.bottomRight());
        inlay.setColorAt(0, colour.lighter(135));
        inlay.setColorAt(1, colour.darker(130));
        // A dotted ring in the spot colour edges the inlay, whose radius is 0.56r.
        p.setPen(QPen(edgeSpotColour(colour), r * 0.08, Qt::DotLine));
        p.setBrush(inlay);
        p.drawEllipse(c, r * 0.56, r * 0.56);
    });
}

QImage paintMarker(const QColor& colour, const QColor& letterColour, const QString& letter) {
    // Markers are always chipSize square, whatever chip size is used elsewhere.
    return supersampled(QSize(chipSize, chipSize), [&](QPainter& p, const QRectF& area) {
        const QRectF disc = area.adjusted(1, 1, -1, -1);
        QLinearGradient g(disc.topLeft(), disc.bottomRight());
        g.setColorAt(0, colour.lighter(130));
        g.setColorAt(1, colour.darker(140));
        // A pen of 3 units ends up about three quarters of a pixel wide.
        p.setPen(QPen(letterColour, 3));
        p.setBrush(g);
        p.drawEllipse(disc);
        QFont f("DejaVu Sans");
        // The area is 48 units tall, so the letter is int(48 * 0.68) = 32 units high.
        f.setPixelSize(static_cast<int>(area.height() * 0.68));
        f.setBold(true);
        p.setFont(f);
        p.setPen(letterColour);
        p.drawText(area.translated(0, area.height() * 0.02), Qt::AlignCenter, letter);
    });
}

QImage paintChipPile(const QColor& colour) {
    // The picture is 12 by 16 pixels, giving a drawing area of 48 by 64 units.
    return supersampled(QSize(chipSize, chipSize + 4), [&](QPainter& p, const QRectF& area) {
        // Here w = 46, face = 20.16 and edge = 8.96.
        const double w = area.width() - 2, face = area.width() * 0.42, edge = area.height() * 0.14;
        for (int i = 0; i < 3; ++i) {
            // Chip 0's top is at 64 - 20.16 - 8.96 - 1 = 33.88, and each chip above sits 12.1
            // units higher. Drawing from the bottom up lets each upper chip cover the one below
            // it.
            const double top = area.bottom() - face - edge - 1 - i * edge * 1.35;
            const QRectF ellipse(1, top, w, face);
            // The rim with its white stripes, then the face on top.
            p.setPen(Qt::NoPen);
            p.setBrush(colour.darker(150));
            p.drawRect(QRectF(1, top + face / 2, w, edge));
            p.drawEllipse(ellipse.translated(0, edge));
            p.setBrush(edgeSpotColour(colour));
            // Stripes start at x = 3 and step by 46 / 3.2 = 14.375, giving three stripes at 3,
            // 17.4 and 31.75 before x passes w.
            for (double x = 3; x < w; x += w / 3.2)
                p.drawRect(QRectF(x, top + face / 2 + 1, w * 0.08, edge - 1));
            p.setPen(QPen(colour.darker(230), 1.5));
            p.setBrush(colour.lighter(115));
            p.drawEllipse(ellipse);
        }
    });
}

}  // namespace rollwell::art
