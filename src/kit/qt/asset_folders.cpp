#include "kit/qt/asset_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rollwell {

namespace {
QString& chosenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

// ROLLWELL_FILES_FROM_PROGRAM is the install's data folder relative to its
// program folder, as the build's install directories give it.
GamePlace gamePlaceOf(const QString& programFolder) {
    const QString installedFiles =
        QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(ROLLWELL_FILES_FROM_PROGRAM));
    if (QFileInfo(installedFiles).isDir()) return {installedFiles, true};
    return {programFolder, false};
}

GamePlace gamePlace() {
    if (!chosenFolder().isEmpty()) return {chosenFolder(), false};
    // The program does not move while it runs: its place is looked up once.
    static const GamePlace own = gamePlaceOf(QCoreApplication::applicationDirPath());
    return own;
}

QString gameFilesFolder() { return gamePlace().filesFolder; }

void useGameFilesFolder(const QString& folder) { chosenFolder() = folder; }

QString assetFolder(const QString& name) { return gameFilesFolder() + QLatin1Char('/') + name; }

QString tablePicturePath(const QString& file) { return assetFolder(QStringLiteral("pictures")) + QLatin1Char('/') + file; }

}  // namespace rollwell
