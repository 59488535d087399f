#include "money/player_lock.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "money/temp_folder.h"

namespace rollwell {
namespace {

namespace fs = std::filesystem;

PlayerClaimResult take(PlayerLock& lock, const fs::path& data, const char* name) {
    return lock.take(data, name).result;
}

TEST(PlayerLock, OnlyOneHolderOfAPlayerAtATime) {
    TempFolder folder;
    const fs::path data = folder.path() / "Data";
    PlayerLock first;
    PlayerLock second;
    ASSERT_EQ(take(first, data, "Ann"), PlayerClaimResult::held);
    EXPECT_EQ(take(second, data, "Ann"), PlayerClaimResult::heldByAnotherCopy);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(take(second, data, "Bob"), PlayerClaimResult::held);  // another player is free

    // A refused player leaves the one held as it was; the same player again is fine.
    EXPECT_EQ(take(second, data, "Ann"), PlayerClaimResult::heldByAnotherCopy);
    EXPECT_TRUE(second.held());
    EXPECT_EQ(take(first, data, "Ann"), PlayerClaimResult::held);

    // Signing in as another player lets go of the first.
    ASSERT_EQ(take(first, data, "Cy"), PlayerClaimResult::held);
    EXPECT_EQ(take(second, data, "Ann"), PlayerClaimResult::held);
    second.release();
    EXPECT_EQ(take(first, data, "Ann"), PlayerClaimResult::held);
    first.release();
    EXPECT_TRUE(fs::is_empty(data));  // letting go leaves no lock file behind
}

// Whatever a lock file left behind holds, nobody holds it: a copy that
// crashed, lost its power halfway through writing it, ran on another
// computer or was never this game.
TEST(PlayerLock, ALockFileNoRunningCopyHoldsIsStale) {
    TempFolder folder;
    const fs::path data = folder.path();
    const fs::path file = data / "Ann_purse.dta.lock";
    for (const std::string content : {std::string(), std::string("\x01\xFF garbage", 10),
                                      std::string("2147483000\nsome-other-host\nrollwell\n"),
                                      std::to_string(::getpid()) + "\n" + "this-host\nrollwell\n"}) {
        putFileBytes(file, content);
        PlayerLock lock;
        const PlayerClaim claim = lock.take(data, "Ann");
        EXPECT_EQ(claim.result, PlayerClaimResult::held) << content;
        EXPECT_TRUE(claim.problem.empty());
        // Held, it says who holds it, on disk before the sign-in goes on.
        EXPECT_EQ(fileBytes(file).substr(0, fileBytes(file).find('\n')), std::to_string(::getpid()));
    }
}

// The hold is in the system, not in the file: a copy that is killed lets go.
TEST(PlayerLock, AKilledCopyLetsGo) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t copy = ::fork();
    if (copy == 0) {
        PlayerLock lock;
        const bool held = lock.take(folder.path(), "Ann").result == PlayerClaimResult::held;
        (void)!::write(ready[1], held ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    PlayerLock mine;
    EXPECT_EQ(take(mine, folder.path(), "Ann"), PlayerClaimResult::heldByAnotherCopy);
    ::kill(copy, SIGKILL);
    ::waitpid(copy, nullptr, 0);
    EXPECT_EQ(take(mine, folder.path(), "Ann"), PlayerClaimResult::held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(PlayerLock, AFolderThatCannotBeWrittenIsToldApartFromAPlayerHeldElsewhere) {
    TempFolder folder;
    putFileBytes(folder.path() / "Data", "a file where the folder should be");
    PlayerLock lock;
    const PlayerClaim claim = lock.take(folder.path() / "Data", "Ann");
    EXPECT_EQ(claim.result, PlayerClaimResult::notWritable);
    EXPECT_EQ(claim.problem, "Not a directory");
    EXPECT_FALSE(lock.held());
}

// A full disk: the lock is held, and the player is told nothing can be written.
TEST(PlayerLock, ALockWhoseRecordCannotBeWrittenIsHeldAndSaysWhy) {
    TempFolder folder;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    PlayerLock lock;
    const PlayerClaim claim = lock.take(folder.path(), "Ann");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(claim.result, PlayerClaimResult::held);
    EXPECT_EQ(claim.problem, "File too large");
    PlayerLock other;
    EXPECT_EQ(take(other, folder.path(), "Ann"), PlayerClaimResult::heldByAnotherCopy);
}

TEST(PlayerLock, AHostileNameLocksBesideItsPurseFileInsideTheDataFolder) {
    TempFolder folder;
    const fs::path data = folder.path() / "Data";
    PlayerLock lock;
    ASSERT_EQ(take(lock, data, "../../x"), PlayerClaimResult::held);
    int inside = 0;
    for (const auto& entry : fs::directory_iterator(data)) inside += entry.path().extension() == ".lock";
    EXPECT_EQ(inside, 1);
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "x_purse.dta.lock"));
}

}  // namespace
}  // namespace rollwell
