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

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }
};

TEST_F(DataFolderTest, BesideAWritableProgramFolder) {
    EXPECT_EQ(chooseDataFolder(program, user), program + QStringLiteral("/Data"));
    ASSERT_TRUE(QDir(program).mkdir(QStringLiteral("Data")));
    EXPECT_EQ(chooseDataFolder(program, user), program + QStringLiteral("/Data"));
}

TEST_F(DataFolderTest, InTheUsersDataLocationWhenTheProgramFolderCannotHoldIt) {
    const QString missingProgram = root.filePath(QStringLiteral("gone/program"));
    EXPECT_EQ(chooseDataFolder(missingProgram, user), user + QStringLiteral("/Data"));

    QFile squatter(QDir(program).filePath(QStringLiteral("Data")));  // a file named "Data"
    ASSERT_TRUE(squatter.open(QIODevice::WriteOnly));
    EXPECT_EQ(chooseDataFolder(program, user), user + QStringLiteral("/Data"));
}

}  // namespace
}  // namespace rollwell
