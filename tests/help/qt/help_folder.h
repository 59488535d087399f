#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "assets/qt/asset_folders.h"

namespace rollwell::testing {

// The manual as the build lays it beside the game.
inline QString helpFolder() { return besideTheGame(QStringLiteral("help")); }

inline QStringList helpPageNames() {
    return QDir(helpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

inline QString helpPageText(const QString& page) {
    QFile file(QDir(helpFolder()).filePath(page));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The text of the element carrying `id` on a page, tags inside it removed.
inline QString helpElementText(const QString& page, const QString& id) {
    const QRegularExpression element(QStringLiteral("id=\"%1\"[^>]*>(.*?)</").arg(QRegularExpression::escape(id)),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = element.match(helpPageText(page));
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

}  // namespace rollwell::testing
