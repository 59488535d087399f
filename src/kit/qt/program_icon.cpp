/*
 * Paints the program icon as two turned dice, a blue two and a red five; the same painting fills
 * square pixmaps, which are gathered into an icon of several sizes.
 */
#include "kit/qt/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace rollwell {

namespace {

struct Pip {
    qreal x;
    qreal y;
};

// Pips on a face of side 1.
constexpr std::array<Pip, 5> fivePips{{{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}}};
constexpr std::array<Pip, 2> twoPips{{{0.27, 0.73}, {0.73, 0.27}}};

template <std::size_t N>
void paintDie(QPainter& painter, const QRectF& face, qreal turn, const QColor& colour,
              const std::array<Pip, N>& pips) {
    // Saving and restoring the painter keeps one die's translation and rotation from carrying over
    // to the next.
    painter.save();
    // The origin moves to the face's centre before rotating, so the die turns about its own centre
    // and the square is laid out around the origin.
    painter.translate(face.center());
    painter.rotate(turn);
    const QRectF square(-face.width() / 2, -face.height() / 2, face.width(), face.height());

    QLinearGradient body(square.topLeft(), square.bottomRight());
    body.setColorAt(0, colour.lighter(135));
    body.setColorAt(1, colour.darker(140));
    painter.setPen(QPen(colour.darker(220), face.width() / 28));
    painter.setBrush(body);
    painter.drawRoundedRect(square, face.width() * 0.18, face.height() * 0.18);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 248, 240));
    const qreal radius = face.width() * 0.09;
    for (const Pip& pip : pips)
        painter.drawEllipse(QPointF(square.left() + pip.x * square.width(), square.top() + pip.y * square.height()),
                            radius, radius);
    painter.restore();
}

}  // namespace

void paintProgramIcon(QPainter& painter, qreal size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // In a 64-pixel icon the blue die sits at (25.6, 5.12) with side 33.28, turned 14 degrees; the
    // red die, painted second, lies over it.
    paintDie(painter, QRectF(s * 0.40, s * 0.08, s * 0.52, s * 0.52), 14, QColor(30, 80, 190), twoPips);
    paintDie(painter, QRectF(s * 0.06, s * 0.38, s * 0.56, s * 0.56), -10, QColor(200, 24, 24), fivePips);
}

QPixmap programIconPicture(int size) {
    QPixmap picture(size, size);
    // A new pixmap's contents are undefined, so it is cleared to transparent first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintProgramIcon(painter, size);
    return picture;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(programIconPicture(size));
    return icon;
}

}  // namespace rollwell
