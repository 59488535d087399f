#include "money/player_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "money/player_file_name.h"
#include "money/record_file_io.h"

namespace rollwell {
namespace {

namespace fs = std::filesystem;

bool sameFile(int fd, const fs::path& file) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(file.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

std::string hostName() {
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

// Who holds the lock, for a person looking into the folder; nothing reads it back.
int writeHolder(int fd, const fs::path& folder) {
    const std::string record = std::to_string(::getpid()) + "\n" + hostName() + "\nrollwell\n";
    if (::ftruncate(fd, 0) != 0) return errno;
    if (::pwrite(fd, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size())) {
        return errno != 0 ? errno : ENOSPC;
    }
    if (::fsync(fd) != 0) return errno;
    syncFolder(folder);
    return 0;
}

}  // namespace

PlayerLock::~PlayerLock() { release(); }

PlayerClaim PlayerLock::take(const fs::path& dataFolder, std::string_view playerName) {
    const fs::path file = dataFolder / (purseFileName(playerName) + ".lock");
    if (held() && file == file_) return {PlayerClaimResult::held, {}};
    std::error_code folderError;
    fs::create_directories(dataFolder, folderError);
    if (folderError) return {PlayerClaimResult::notWritable, folderError.message()};

    // A copy letting go takes its lock file away; one opened just before
    // that is no longer the player's lock, so it is opened again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) return {PlayerClaimResult::notWritable, systemProblem(errno)};
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return {PlayerClaimResult::notWritable, file.filename().string() + " is not a plain file"};
        }
        // Only a running copy's hold refuses the player; a file system
        // without locks cannot tell, and then nobody is refused.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            return {PlayerClaimResult::heldByAnotherCopy, {}};
        }
        if (!sameFile(fd, file)) {
            ::close(fd);
            continue;
        }
        release();
        fd_ = fd;
        file_ = file;
        const int written = writeHolder(fd, dataFolder);
        return {PlayerClaimResult::held, written == 0 ? std::string() : systemProblem(written)};
    }
    return {PlayerClaimResult::heldByAnotherCopy, {}};
}

void PlayerLock::release() {
    if (!held()) return;
    // Taken away while still held, so that nobody holds a file no longer named.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
    file_.clear();
}

}  // namespace rollwell
