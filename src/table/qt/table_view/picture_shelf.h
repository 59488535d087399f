#pragma once

#include <QDir>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace rollwell {

// The table's pictures, each read once from one folder. A missing or
// unreadable file gives a null picture, which draws nothing: the game goes
// on without it.
class PictureShelf {
public:
    explicit PictureShelf(const QString& folder) : folder_(folder) {}

    const QPixmap& picture(const QString& fileName);

private:
    QDir folder_;
    QHash<QString, QPixmap> pictures_;
};

}  // namespace rollwell
