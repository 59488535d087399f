#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace rollwell::testing {

// The mean colour of the 3 by 3 pixels around a point, which steadies the
// reading against JPEG noise and cloth grain.
inline QColor meanColourAround(const QImage& image, QPointF at) {
    int r = 0, g = 0, b = 0;
    const int cx = static_cast<int>(std::floor(at.x())), cy = static_cast<int>(std::floor(at.y()));
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    return QColor(r / 9, g / 9, b / 9);
}

// Distance between colours: the sum of the channel differences.
inline int colourDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

inline QColor meanColour(const std::vector<QColor>& colours) {
    int r = 0, g = 0, b = 0;
    for (const QColor& c : colours) {
        r += c.red();
        g += c.green();
        b += c.blue();
    }
    const int n = static_cast<int>(colours.size());
    return QColor(r / n, g / n, b / n);
}

inline int brightness(const QColor& c) { return c.red() + c.green() + c.blue(); }

}  // namespace rollwell::testing
