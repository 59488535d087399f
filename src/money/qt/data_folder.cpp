#include "money/qt/data_folder.h"

#include "kit/qt/asset_folders.h"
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

QString chooseDataFolder(const QString& programFolder, const QString& userDataFolder) {
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Data"));
    const bool usable = QFileInfo::exists(beside) ? isWritableFolder(beside) : isWritableFolder(programFolder);
    return usable ? beside : QDir(userDataFolder).filePath(QStringLiteral("Data"));
}

std::filesystem::path dataFolderPath() {
    const QString folder = chooseDataFolder(gameFilesFolder(),
                                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace rollwell
