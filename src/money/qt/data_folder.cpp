#include "money/qt/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace rollwell {
namespace {

bool isWritableFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

}  // namespace

QString chooseDataFolder(const GamePlace& place, const QString& userDataFolder) {
    const QString user = QDir(userDataFolder).filePath(QStringLiteral("Data"));
    if (place.installed) return user;
    const QString beside = QDir(place.filesFolder).filePath(QStringLiteral("Data"));
    // A "Data" already beside the game holds its players: it stays theirs
    // even when it cannot be written (the player is told at the sign-in).
    const QFileInfo besideInfo(beside);
    if (besideInfo.isDir()) return beside;
    return !besideInfo.exists() && isWritableFolder(place.filesFolder) ? beside : user;
}

std::filesystem::path dataFolderPath() {
    const QString folder = chooseDataFolder(gamePlace(),
                                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace rollwell
