#pragma once

#include <QString>

#include "characters/character_file.h"

namespace rollwell {

// Reads and parses one character file; an unreadable file is an error like any other.
CharacterFileResult readCharacterFile(const QString& path);

}  // namespace rollwell
