#include "money/qt/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rollwell {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("program"));
    QString user = root.filePath(QStringLiteral("user"));
    GamePlace buildTree{program, false};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }
};

TEST_F(DataFolderTest, BesideAWritableProgramFolder) {
    EXPECT_EQ(chooseDataFolder(buildTree, user), program + QStringLiteral("/Data"));
    ASSERT_TRUE(QDir(program).mkdir(QStringLiteral("Data")));
    EXPECT_EQ(chooseDataFolder(buildTree, user), program + QStringLiteral("/Data"));
}

// Its players' files are there: moving play elsewhere would hide them.
TEST_F(DataFolderTest, AReadOnlyDataFolderBesideTheProgramStaysTheOneUsed) {
    ASSERT_TRUE(QDir(program).mkdir(QStringLiteral("Data")));
    const QString data = QDir(program).filePath(QStringLiteral("Data"));
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(chooseDataFolder(buildTree, user), data);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(DataFolderTest, InTheUsersDataLocationWhenTheProgramFolderCannotHoldIt) {
    const GamePlace missingProgram{root.filePath(QStringLiteral("gone/program")), false};
    EXPECT_EQ(chooseDataFolder(missingProgram, user), user + QStringLiteral("/Data"));

    QFile squatter(QDir(program).filePath(QStringLiteral("Data")));  // a file named "Data"
    ASSERT_TRUE(squatter.open(QIODevice::WriteOnly));
    EXPECT_EQ(chooseDataFolder(buildTree, user), user + QStringLiteral("/Data"));
}

// An install may well be writable (a prefix in the user's home); the
// player's files still go to the user's data location, even when a "Data"
// folder lies among the installed files.
TEST_F(DataFolderTest, AlwaysInTheUsersDataLocationForAnInstalledGame) {
    const GamePlace installed{program, true};
    EXPECT_EQ(chooseDataFolder(installed, user), user + QStringLiteral("/Data"));
    ASSERT_TRUE(QDir(program).mkdir(QStringLiteral("Data")));
    EXPECT_EQ(chooseDataFolder(installed, user), user + QStringLiteral("/Data"));
}

}  // namespace
}  // namespace rollwell
