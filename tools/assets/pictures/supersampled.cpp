/*
 * Draws a picture at four times the requested size with antialiasing, then smooth-scales it down
 * to the size asked for. This rounds off edges that would look jagged at 11 or 12 pixels. The
 * paint callback gets the large area, so callers measure everything in large units.
 */
#include "pictures/supersampled.h"

namespace rollwell::art {

QImage supersampled(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint) {
    constexpr int factor = 4;
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint(p, QRectF(QPointF(0, 0), QSizeF(big.size())));
    }
    // Working in premultiplied alpha keeps the scaling correct at transparent edges; the result is
    // converted back to plain ARGB.
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace rollwell::art
