#include "money/qt/player_lock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(PlayerLock, OnlyOneHolderOfAPlayerAtATime) {
    QTemporaryDir folder;
    const std::filesystem::path data = folder.filePath("Data").toStdString();
    PlayerLock first;
    PlayerLock second;
    ASSERT_TRUE(first.take(data, "Ann"));
    EXPECT_FALSE(second.take(data, "Ann"));
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.take(data, "Bob"));  // another player is free

    // A refused player leaves the one held as it was; the same player again is fine.
    EXPECT_FALSE(second.take(data, "Ann"));
    EXPECT_TRUE(second.held());
    EXPECT_TRUE(first.take(data, "Ann"));

    // Signing in as another player lets go of the first.
    ASSERT_TRUE(first.take(data, "Cy"));
    EXPECT_TRUE(second.take(data, "Ann"));
    second.release();
    EXPECT_TRUE(first.take(data, "Ann"));
}

TEST(PlayerLock, AHostileNameLocksBesideItsPurseFileInsideTheDataFolder) {
    QTemporaryDir folder;
    const std::filesystem::path data = folder.filePath("Data").toStdString();
    PlayerLock lock;
    ASSERT_TRUE(lock.take(data, "../../x"));
    int inside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) inside += entry.path().extension() == ".lock";
    EXPECT_EQ(inside, 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path().toStdString()).parent_path() / "x_purse.dta.lock"));
}

}  // namespace
}  // namespace rollwell
