/*
 * Loads each named picture on its first request and keeps it, a failed load included, so a bad
 * file is read only once.
 */
#include "table/qt/table_view/picture_shelf.h"

namespace rollwell {

const QPixmap& PictureShelf::picture(const QString& fileName) {
    auto found = pictures_.find(fileName);
    if (found == pictures_.end()) {
        QPixmap loaded;
        if (!fileName.isEmpty()) loaded.load(folder_.filePath(fileName));
        found = pictures_.insert(fileName, loaded);
    }
    return *found;
}

}  // namespace rollwell
