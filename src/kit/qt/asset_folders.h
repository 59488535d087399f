#pragma once

#include <QString>

namespace rollwell {

// The folders the game reads ("pictures", "rooms", "Wave", "players",
// "thoughts") lie together beside the program; every lookup of them goes
// through here.
QString gameFilesFolder();
QString assetFolder(const QString& name);

// A picture file of the "pictures" folder.
QString tablePicturePath(const QString& file);

}  // namespace rollwell
