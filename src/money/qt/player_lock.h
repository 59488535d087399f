#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rollwell {

// Holds a signed-in player's files for this copy of the game, so that a
// second copy started meanwhile cannot sign the same player in and write
// over the purse. The lock sits beside the purse file under the same safe
// name, and a copy that ended without letting go leaves it behind stale.
class PlayerLock {
public:
    // Takes the player's lock, letting go of the player held before; holding
    // it already is enough. False, keeping the one held, when another running
    // copy holds it.
    bool take(const std::filesystem::path& dataFolder, std::string_view playerName);
    void release();
    bool held() const { return lock_ != nullptr; }

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace rollwell
