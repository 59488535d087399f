/*
 * Holds a pixmap and draws it at the top left. A non-null picture resizes the widget to its
 * device-independent size, so high-density images show at their logical size. A null picture keeps
 * the old size and draws nothing.
 */
#include "kit/qt/widgets/picture_holder.h"

#include <QPainter>

namespace rollwell {

PictureHolder::PictureHolder(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void PictureHolder::setPicture(const QPixmap& picture) {
    picture_ = picture;
    if (!picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
    update();
}

bool PictureHolder::setPictureFromFile(const QString& path) {
    QPixmap loaded;
    if (!loaded.load(path)) return false;
    setPicture(loaded);
    return true;
}

void PictureHolder::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace rollwell
