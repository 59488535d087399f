/*
 * Checks how the game finds its files folder. gamePlaceOf calls a program installed only when a
 * folder stands at ROLLWELL_FILES_FROM_PROGRAM relative to it, and then uses that folder;
 * otherwise it uses the program's own folder. useGameFilesFolder overrides the found place until
 * it is called with an empty string.
 */
#include "kit/qt/asset_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace rollwell {
namespace {

// A program counts as installed by its installed data folder alone; it then
// reads its files there, and otherwise beside itself.
TEST(AssetFolders, AProgramIsInstalledWhenItsInstalledDataFolderExists) {
    QTemporaryDir root;
    const QString installedFiles = QStringLiteral(ROLLWELL_FILES_FROM_PROGRAM);
    struct Case {
        const char* what;
        const char* program;
        const char* made;  // what stands at the installed data folder's place
        bool installed;
    };
    const Case cases[] = {
        {"installed", "prefix/bin", "folder", true},
        {"build tree", "build", "", false},
        {"a file where the folder would be", "odd/bin", "file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString program = root.filePath(c.program);
        // cleanPath brings the joined path to its plain form so it can be compared directly with
        // the path gamePlaceOf gives.
        const QString files = QDir::cleanPath(program + '/' + installedFiles);
        ASSERT_TRUE(QDir().mkpath(program));
        if (QByteArray(c.made) == "folder") {
            ASSERT_TRUE(QDir().mkpath(files));
        }
        // A plain file is created at the data folder's place by opening it for writing. A file
        // there must not count as installed.
        if (QByteArray(c.made) == "file") {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(files).path()));
            QFile squatter(files);
            ASSERT_TRUE(squatter.open(QIODevice::WriteOnly));
        }
        const GamePlace place = gamePlaceOf(program);
        EXPECT_EQ(place.installed, c.installed);
        EXPECT_EQ(place.filesFolder, c.installed ? files : program);
    }
}

// While a folder is chosen, it is the files folder, gamePlace reports not installed, and
// assetFolder joins names under it. Clearing the choice brings back the place found before.
TEST(AssetFolders, AChosenFolderHoldsTheFilesUntilTheChoiceIsCleared) {
    const GamePlace own = gamePlace();
    useGameFilesFolder(QStringLiteral("/somewhere/else"));
    EXPECT_EQ(gameFilesFolder(), QStringLiteral("/somewhere/else"));
    EXPECT_FALSE(gamePlace().installed);
    EXPECT_EQ(assetFolder(QStringLiteral("players")), QStringLiteral("/somewhere/else/players"));
    useGameFilesFolder(QString());
    EXPECT_EQ(gamePlace().filesFolder, own.filesFolder);
}

}  // namespace
}  // namespace rollwell
