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
    const bool usable = QFileInfo::exists(beside) ? isWritableFolder(beside) : isWritableFolder(place.filesFolder);
    return usable ? beside : user;
}

std::filesystem::path dataFolderPath() {
    const QString folder = chooseDataFolder(gamePlace(),
                                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace rollwell
