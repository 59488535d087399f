#include "characters/qt/character_file_reading.h"

#include <QFile>

#include "base/plain_file.h"

namespace rollwell {

namespace {

// Far beyond any real character; a bigger file is not one.
constexpr std::size_t largestCharacterFile = 1 << 20;

}  // namespace

CharacterFileResult readCharacterFile(const QString& path) {
    const PlainFileRead file = readPlainFile(QFile::encodeName(path).toStdString(), largestCharacterFile);
    if (file.status != PlainFileStatus::read) return {std::nullopt, {{0, file.problem}}};
    return parseCharacterFile(file.bytes);
}

}  // namespace rollwell
