#pragma once

#include <QString>

namespace rollwell {

// The folders the game reads ("pictures", "rooms", "Wave", "players",
// "thoughts", "help") lie together: beside the program in the build tree,
// in the installed data folder (../share/rollwell from the program's folder)
// once installed. Every lookup of them goes through here.
struct GamePlace {
    QString filesFolder;
    // An installed program's folder is no place for the player's files.
    bool installed = false;
};

// A program counts as installed when its installed data folder exists.
GamePlace gamePlaceOf(const QString& programFolder);
// This program's place, or the folder chosen by `useGameFilesFolder`.
GamePlace gamePlace();
QString gameFilesFolder();
// Another folder holding them, for a program that does not stand beside
// them (the tests); an empty path goes back to the program's own.
void useGameFilesFolder(const QString& folder);
QString assetFolder(const QString& name);

// A picture file of the "pictures" folder.
QString tablePicturePath(const QString& file);

}  // namespace rollwell
