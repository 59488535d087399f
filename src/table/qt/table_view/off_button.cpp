/*
 * Paints the OFF button once at four times its size, with the pixel ratio set so it still lays out
 * as 14 by 14.
 */
#include "table/qt/table_view/off_button.h"

#include <QPainter>

#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {
constexpr int fineness = 4;
}  // namespace

QPixmap offButtonPicture() {
    QPixmap picture(offButtonSize * fineness, offButtonSize * fineness);
    picture.setDevicePixelRatio(fineness);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Inset by half a pixel so the 0.8-wide outline stays inside the picture's edge.
    const QRectF disc(0.5, 0.5, offButtonSize - 1, offButtonSize - 1);
    painter.setPen(QPen(QColor(40, 40, 40), 0.8));
    painter.setBrush(QColor(250, 250, 246));
    painter.drawEllipse(disc);
    QFont font = tableFont(6, QFont::Black, QFont::Condensed);
    font.setPixelSize(6);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(disc, Qt::AlignCenter, QStringLiteral("OFF"));
    return picture;
}

}  // namespace rollwell
