#include "kit/qt/asset_folders.h"

#include <QCoreApplication>

namespace rollwell {

QString gameFilesFolder() { return QCoreApplication::applicationDirPath(); }

QString assetFolder(const QString& name) { return gameFilesFolder() + QLatin1Char('/') + name; }

QString tablePicturePath(const QString& file) { return assetFolder(QStringLiteral("pictures")) + QLatin1Char('/') + file; }

}  // namespace rollwell
