#pragma once

#include <QImage>
#include <QString>

namespace rollwell::art {

// Saves a picture, making its folder first; JPEG for the big opaque
// pictures, PNG (with transparency) for everything laid over them.
// Ends the generator with a message when the file cannot be written,
// so the build stops instead of shipping a missing picture.
void saveImage(const QImage& image, const QString& path);

}  // namespace rollwell::art
