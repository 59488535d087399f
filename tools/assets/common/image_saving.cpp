/*
 * Writes an image after making its folder. A path ending in lower-case ".jpg" is saved as JPEG at
 * quality 95; any other path is saved as PNG at the default setting. A failed write ends the
 * process with status 1.
 */
#include "common/image_saving.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace rollwell::art {

void saveImage(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool jpeg = path.endsWith(".jpg");
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 95 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

}  // namespace rollwell::art
