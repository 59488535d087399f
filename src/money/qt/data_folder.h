#pragma once

#include <QString>
#include <filesystem>

namespace rollwell {

// Where "Data" lives: beside the program when that folder can be written
// (or, missing, created there), else in the user's data location.
QString chooseDataFolder(const QString& programFolder, const QString& userDataFolder);
std::filesystem::path dataFolderPath();

}  // namespace rollwell
