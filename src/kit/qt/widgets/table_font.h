#pragma once

#include <QFont>

namespace rollwell {

// The face of every caption on the table. Sizes are in pixels, because the
// window is laid out in pixels whatever the screen's dots per inch.
inline QFont tableFont(int pixelSize, QFont::Weight weight = QFont::Normal,
                       QFont::Stretch stretch = QFont::SemiCondensed) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStretch(stretch);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace rollwell
