#pragma once

#include <QCoreApplication>
#include <QString>

namespace rollwell {

// A picture file of the "pictures" folder laid beside the program.
inline QString tablePicturePath(const QString& file) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pictures/") + file;
}

}  // namespace rollwell
