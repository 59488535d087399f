#pragma once

#include <QPixmap>

#include "engine/table_layout.h"
#include "kit/qt/widgets/picture_holder.h"

namespace rollwell {

// A table picture that shows nothing until the model puts it on the table.
inline PictureHolder* hiddenPicture(const QString& name, QWidget* parent) {
    auto* holder = new PictureHolder(name, parent);
    holder->hide();
    return holder;
}

// Gives a table picture its picture and place and shows it; a picture
// already showing is not drawn again.
inline void showPictureAt(PictureHolder& holder, const QPixmap& picture, Point place) {
    if (holder.picture().cacheKey() != picture.cacheKey()) holder.setPicture(picture);
    holder.move(place.x, place.y);
    holder.show();
}

}  // namespace rollwell
