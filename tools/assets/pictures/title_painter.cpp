/*
 * Paints the table signs, the large title and the splash screen. goldText turns text into a path
 * and shrinks it to fit a box. It then centres the path and fills it with a shadow and a gold
 * gradient. paintTitle lays out the name, a subtitle and two pairs of tumbling dice, all scaled
 * from the height of the box it is given. The three public painters each make their own image;
 * paintLargeTitle and paintSplash draw the title with paintTitle, and paintTableSign uses goldText
 * directly.
 */
#include "pictures/title_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/value_noise.h"
#include "pictures/chip_painter.h"
#include "pictures/dice_painter.h"

namespace rollwell::art {

namespace {

// The scheme must be 0 to 2; these are the same green, purple and brown the room colour test
// expects for schemes 0 to 2.
QColor schemeColour(int scheme) {
    static const std::array<QColor, 3> colours{QColor(0, 128, 0), QColor(128, 0, 128), QColor(128, 64, 0)};
    return colours[static_cast<std::size_t>(scheme)];
}

// Bold and, unless asked otherwise, italic.
QFont titleFont(int pixelSize, bool italic = true) {
    QFont f("DejaVu Serif");
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

// Gold lettering with a dark outline and a soft drop shadow.
void goldText(QPainter& p, const QRectF& box, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Shrink to fit the box when the words are wider than it.
    const double fit = std::min(1.0, box.width() / path.boundingRect().width());
    path = QTransform::fromScale(fit, fit).map(path);
    // addText puts the baseline at y = 0, so the path is centred on the box by moving its bounding
    // box's centre rather than its origin.
    path.translate(box.center() - path.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is drawn first, 2 right and 3 down, so the gold covers all of it except a
    // lower-right fringe.
    p.drawPath(path.translated(2, 3));
    QLinearGradient gold(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    gold.setColorAt(0, QColor(255, 244, 190));
    gold.setColorAt(0.5, QColor(240, 190, 60));
    gold.setColorAt(1, QColor(170, 110, 20));
    // The outline width is one 22nd of the font size, but never below 1: a 21-pixel font gets 1,
    // and a 90-pixel font gets about 4.1.
    p.setPen(QPen(QColor(70, 40, 0), std::max(1.0, font.pixelSize() / 22.0)));
    p.setBrush(gold);
    p.drawPath(path);
}

void paintTitle(QPainter& p, const QRectF& box) {
    // Each die is 32% of the box height; for the 180-pixel large title that is 57 pixels.
    const int die = int(box.height() * 0.32);
    // The name's box leaves 1.9 dice of room on each side for the dice and takes the top 68% of
    // the height.
    goldText(p, QRectF(box.left() + die * 1.9, box.top(), box.width() - die * 3.8, box.height() * 0.68), "Rollwell",
             titleFont(int(box.height() * 0.5)));
    QFont sub("DejaVu Sans");
    sub.setPixelSize(int(box.height() * 0.13));
    sub.setBold(true);
    sub.setLetterSpacing(QFont::PercentageSpacing, 140);
    p.setFont(sub);
    p.setPen(QColor(250, 246, 230));
    // The subtitle fills the band from 68% to 90% of the height.
    p.drawText(QRectF(box.left(), box.top() + box.height() * 0.68, box.width(), box.height() * 0.22), Qt::AlignCenter,
               "BANK  CRAPS");
    // A pair of dice either side of the name.
    p.drawImage(QPointF(box.left() + 6, box.top() + box.height() * 0.2), paintRollingDie(die, 5, DiceColour::red));
    // The second red die sits three quarters of a die to the right of the first and lower, so the
    // two overlap like a pair; the blue pair on the right mirrors them.
    p.drawImage(QPointF(box.left() + 6 + die * 0.75, box.top() + box.height() * 0.42), paintRollingDie(die, 2, DiceColour::red));
    p.drawImage(QPointF(box.right() - 6 - die * 1.7, box.top() + box.height() * 0.24), paintRollingDie(die, 6, DiceColour::blue));
    p.drawImage(QPointF(box.right() - 6 - die, box.top() + box.height() * 0.42), paintRollingDie(die, 1, DiceColour::blue));
}

}  // namespace

QImage paintTableSign(int scheme) {
    // The sign is drawn at its final 240 by 52 pixels, with plain antialiasing instead of
    // supersampling.
    QImage image(240, 52, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = schemeColour(scheme);
    // The plaque is inset by 1.5 so its 3-pixel outline stays inside the image.
    const QRectF plaque = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(plaque.topLeft(), plaque.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.5, c);
    g.setColorAt(1, c.darker(180));
    p.setPen(QPen(QColor(226, 184, 80), 3));
    p.setBrush(g);
    p.drawRoundedRect(plaque, 10, 10);
    p.setPen(QPen(QColor(255, 236, 170, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plaque.adjusted(4, 4, -4, -4), 7, 7);
    // The gold name takes the band from y = 3 to y = 31, and the small line below takes y = 30 to
    // 48.
    goldText(p, QRectF(0, 3, 240, 28), "Rollwell Craps", titleFont(21));
    QFont small("DejaVu Sans Condensed");
    small.setPixelSize(12);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(250, 246, 230));
    // Nothing the player can change: this table has no limits, and the odds are a game option.
    p.drawText(QRectF(0, 30, 240, 18), Qt::AlignCenter, "Six Seats   Bank Craps");
    return image;
}

QImage paintLargeTitle() {
    QImage image(560, 180, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintTitle(p, QRectF(image.rect()));
    return image;
}

QImage paintSplash() {
    // There is no alpha channel, because the splash is saved as JPEG and covers the whole screen.
    QImage image(1024, 768, QImage::Format_RGB32);
    // Dark green baize with a pool of light in the middle.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The distance is scaled to an ellipse: d reaches 1 at 560 pixels from the centre
            // across and 420 pixels up or down.
            const double d = std::hypot((x - 512) / 560.0, (y - 384) / 420.0);
            // At the centre, 1.15 - 0 is clamped to 1. At a corner, d is about 1.29, so the light
            // is clamped to 0.25. The noise then moves the light by at most 0.04 either way.
            const double light = std::clamp(1.15 - d, 0.25, 1.0) + (fractalNoise(x / 3.0, y / 3.0, 21, 2) - 0.5) * 0.08;
            // Even the brightest green, 96 * 1.04, stays well below 255.
            line[x] = qRgb(int(4 * light), int(96 * light), int(36 * light));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 640-wide title box starting at x = 192 is centred on the 1024-pixel width, since 192 +
    // 320 = 512.
    paintTitle(p, QRectF(192, 250, 640, 206));
    // A few chips scattered below the title.
    for (int i = 0; i < 6; ++i) {
        const QImage chip = paintChip(seatChipColour(i + 1), 44);
        // The chips step 62 pixels across, with odd ones shifted 8 further, and drop by 0, 14 or
        // 28 pixels in turn, so they look scattered.
        p.drawImage(QPointF(330 + i * 62 + (i % 2) * 8, 500 + (i % 3) * 14), chip);
    }
    return image;
}

}  // namespace rollwell::art
