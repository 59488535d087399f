#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace rollwell::testing {

// The build lays the game's folders beside the program, one level above
// the tests/ folder this test program runs from.
inline QString besideTheGame(const QString& relativePath) {
    return QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath(relativePath);
}

}  // namespace rollwell::testing
