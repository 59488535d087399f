#include "characters/qt/character_file_reading.h"

#include <QFile>

namespace rollwell {

namespace {

// Far beyond any real character; a bigger file is not one.
constexpr qint64 largestCharacterFile = 1 << 20;

}  // namespace

CharacterFileResult readCharacterFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {{0, "cannot read " + path.toStdString() + ": " + file.errorString().toStdString()}}};
    if (file.size() > largestCharacterFile) return {std::nullopt, {{0, path.toStdString() + " is too large"}}};
    const QByteArray text = file.readAll();
    return parseCharacterFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

}  // namespace rollwell
