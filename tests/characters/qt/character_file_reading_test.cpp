/*
 * Checks that readCharacterFile gives a character only for a well-formed file and otherwise an
 * error explaining the cause in plain words: a bad key with its line, a folder or a named pipe
 * where a file should be, or no file at all.
 */
#include "characters/qt/character_file_reading.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/pipe_in_place.h"

namespace rollwell {
namespace {

TEST(CharacterFileReading, AFileThatDoesNotGiveACharacterSaysWhyInAPlayersWords) {
    QTemporaryDir folder;
    const auto put = [&folder](const char* name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    put("Hal1M.acs", "[appearance]\nsex = male\n");
    put("Mary2F.acs", "[appearance]\nhieght = 80\n");
    QDir(folder.path()).mkdir("Marvin3M.acs");
    testing::makePipe(QFile::encodeName(folder.filePath("Marty4M.acs")).toStdString());
    struct Case {
        const char* name;
        std::string error;  // none when the character reads
    };
    for (const Case& c : {Case{"Hal1M.acs", ""}, Case{"Mary2F.acs", "line 2: unknown key \"hieght\""},
                          Case{"Marvin3M.acs", "it is not a plain file"}, Case{"Marty4M.acs", "it is not a plain file"},
                          Case{"Mona5F.acs", "it is not there"}}) {
        const QString path = folder.filePath(c.name);
        const CharacterFileResult read = testing::readWithoutWaiting(QFile::encodeName(path).toStdString(),
                                                                     [&path] { return readCharacterFile(path); });
        // A character comes back exactly when no error is expected.
        EXPECT_EQ(read.character.has_value(), c.error.empty()) << c.name;
        // Only the first error's text is compared; an empty string means no errors.
        EXPECT_EQ(read.errors.empty() ? std::string() : read.errors.front().text(), c.error) << c.name;
    }
}

}  // namespace
}  // namespace rollwell
