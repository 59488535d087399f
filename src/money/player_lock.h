#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rollwell {

// What taking a player's lock found.
enum class PlayerClaimResult {
    held,              // this copy holds the player's files
    heldByAnotherCopy, // a copy of the game that is running holds them
    notWritable,       // the Data folder cannot hold a lock: nothing there can be written
};

struct PlayerClaim {
    PlayerClaimResult result = PlayerClaimResult::notWritable;
    // Why the folder cannot be written ("Read-only file system"); also set
    // when the lock is held but its record could not be written (a full disk).
    std::string problem;
};

// Holds a signed-in player's files for this copy of the game, so that a
// second copy started meanwhile cannot sign the same player in and write
// over the purse. The lock file sits beside the purse file under the same
// safe name. The hold is the system's lock on the open file, which ends
// with the process however it ends, so a lock file left behind by a copy
// that crashed or lost its power never locks anybody out, whatever it holds.
class PlayerLock {
public:
    PlayerLock() = default;
    ~PlayerLock();
    PlayerLock(const PlayerLock&) = delete;
    PlayerLock& operator=(const PlayerLock&) = delete;

    // Takes the player's lock, letting go of the player held before once
    // the new one is held; holding it already is enough. Another copy's
    // hold or an unwritable folder keeps the one held before.
    PlayerClaim take(const std::filesystem::path& dataFolder, std::string_view playerName);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::filesystem::path file_;
};

}  // namespace rollwell
