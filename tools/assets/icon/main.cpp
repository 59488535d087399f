// Paints the program's icon for the desktop into an icon theme tree under
// the folder given: scalable/apps/NAME.svg and NxN/apps/NAME.png, from the
// same drawing as the icon the windows carry.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

#include "common/image_saving.h"
#include "kit/qt/program_icon.h"

namespace {

// The sizes a desktop asks for most; anything else it scales from the SVG.
constexpr int pngSizes[] = {48, 64, 128, 256};
// The SVG's own size, in its user units.
constexpr int svgSize = 128;

QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    rollwell::paintProgramIcon(painter, size);
    return image;
}

void saveSvg(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        std::fprintf(stderr, "cannot make the folder of %s\n", qPrintable(path));
        std::exit(1);
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(svgSize, svgSize));
    svg.setViewBox(QRect(0, 0, svgSize, svgSize));
    svg.setTitle(QStringLiteral("Rollwell"));
    svg.setDescription(QStringLiteral("Two dice, a red five and a blue two"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    rollwell::paintProgramIcon(painter, svgSize);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICONS_FOLDER NAME\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    saveSvg(QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name));
    for (int size : pngSizes)
        rollwell::art::saveImage(paintIcon(size), QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name));
    return 0;
}
