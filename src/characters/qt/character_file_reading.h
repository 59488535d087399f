#pragma once

#include <QString>

#include "characters/character_file.h"

namespace rollwell {

// Reads and parses one character file. A file that is missing, is not a
// plain file (a pipe in its place is never waited on) or is too large gives
// one error for the whole file, in a player's words ("it is not there").
CharacterFileResult readCharacterFile(const QString& path);

}  // namespace rollwell
