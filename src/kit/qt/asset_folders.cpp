#include "kit/qt/asset_folders.h"

#include <QCoreApplication>

namespace rollwell {

namespace {
QString& chosenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString gameFilesFolder() {
    return chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder();
}

void useGameFilesFolder(const QString& folder) { chosenFolder() = folder; }

QString assetFolder(const QString& name) { return gameFilesFolder() + QLatin1Char('/') + name; }

QString tablePicturePath(const QString& file) { return assetFolder(QStringLiteral("pictures")) + QLatin1Char('/') + file; }

}  // namespace rollwell
