// The desktop's icon files show the windows' own icon: each PNG at its size
// with a see-through background, and the SVG, drawn by an SVG renderer, as
// the same two dice.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

#include <gtest/gtest.h>

#include "assets/qt/asset_folders.h"
#include "kit/qt/program_icon.h"

namespace rollwell {
namespace {

using testing::besideTheGame;

QString iconFile(const QString& size, const char* extension) {
    return besideTheGame(QStringLiteral("icons/%1/apps/%2.%3").arg(size, ROLLWELL_APP_ID, extension));
}

QImage windowsIcon(int size) { return programIconPicture(size).toImage().convertToFormat(QImage::Format_ARGB32); }

// The mean difference of all channels, alpha included, over every pixel (0 to 255).
double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                     std::abs(qAlpha(p) - qAlpha(q));
        }
    return total / (4.0 * a.width() * a.height());
}

TEST(IconFiles, EachPngIsTheWindowsIconAtItsSize) {
    for (int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage png(iconFile(QStringLiteral("%1x%1").arg(size), "png"));
        ASSERT_EQ(png.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
        EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), windowsIcon(size));
    }
}

TEST(IconFiles, TheSvgDrawsTheWindowsIcon) {
    QSvgRenderer svg(iconFile(QStringLiteral("scalable"), "svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 128, 128));
    for (int size : {32, 128}) {
        SCOPED_TRACE(size);
        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        // Renderers differ a little at the edges, never by a die or a pip.
        EXPECT_LT(meanDifference(drawn, windowsIcon(size)), 1.0);
    }
}

}  // namespace
}  // namespace rollwell
