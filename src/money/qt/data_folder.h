#pragma once

#include <QString>
#include <filesystem>

#include "kit/qt/asset_folders.h"

namespace rollwell {

// Where "Data" lives: for an installed game in the user's data location;
// in the build tree beside the game's files when it is there (written or
// not) or can be created there, else in the user's data location too.
QString chooseDataFolder(const GamePlace& place, const QString& userDataFolder);
std::filesystem::path dataFolderPath();

}  // namespace rollwell
