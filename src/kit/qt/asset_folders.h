#pragma once

#include <QString>

namespace rollwell {

// The folders the game reads ("pictures", "rooms", "Wave", "players",
// "thoughts") lie together beside the program; every lookup of them goes
// through here.
QString gameFilesFolder();
// Another folder holding them, for a program that does not stand beside
// them (the tests); an empty path goes back to the program's own.
void useGameFilesFolder(const QString& folder);
QString assetFolder(const QString& name);

// A picture file of the "pictures" folder.
QString tablePicturePath(const QString& file);

}  // namespace rollwell
