#include "money/qt/player_lock.h"

#include <QString>

#include "money/player_file_name.h"

namespace rollwell {

bool PlayerLock::take(const std::filesystem::path& dataFolder, std::string_view playerName) {
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    const std::filesystem::path file = dataFolder / (purseFileName(playerName) + ".lock");
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(file.string()));
    // Held as long as its copy runs, however long that is; a copy that is gone leaves it stale.
    lock->setStaleLockTime(0);
    const bool sameFile = lock_ && lock_->fileName() == lock->fileName();
    if (sameFile) return true;
    // The player held before is let go only once the new one is ours.
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

void PlayerLock::release() { lock_.reset(); }

}  // namespace rollwell
