/*
 * Builds every path from the program folder given at construction. Room pictures are looked up by
 * file name, and table signs by the number tableSignScheme gives for a colour scheme.
 */
#include "table/qt/room_pictures.h"

#include <QDir>

#include "table/rooms.h"

namespace rollwell {

RoomPictures::RoomPictures(QString programFolder) : programFolder_(std::move(programFolder)) {}

std::vector<std::string> RoomPictures::roomFileNames() const {
    std::vector<std::string> names;
    // Only regular files matching *.jpg are listed, so subfolders are skipped.
    for (const QString& name : QDir(programFolder_ + "/rooms").entryList({"*.jpg"}, QDir::Files))
        names.push_back(name.toStdString());
    return names;
}

QPixmap RoomPictures::background(const std::string& crapsRoom) const {
    return QPixmap(programFolder_ + "/rooms/" + QString::fromStdString(crapsRoom));
}

QPixmap RoomPictures::tableSign(int colourScheme) const {
    return QPixmap(programFolder_ + QString("/pictures/table_sign_%1.png").arg(tableSignScheme(colourScheme)));
}

}  // namespace rollwell
