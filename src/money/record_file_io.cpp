/*
 * Reads and replaces record files on POSIX. A replacement is written to a hidden temporary in the
 * same folder, flushed with `fsync`, given the old file's permission bits and renamed over the
 * target. The folder is then synced so the new name lasts. Until the rename the old file stays
 * whole, and on any failure the temporary is unlinked. Temporaries are named after the writing
 * process, which lets `removeLeftoverTemporaries` clear those whose writer has gone or that are
 * over an hour old. `readRecordFile` first creates an empty file when none exists.
 */
#include "money/record_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <system_error>

#include "base/file_descriptor.h"

namespace rollwell {
namespace {

namespace fs = std::filesystem;

// Loops because `write` may take only part of the bytes, and retries on `EINTR`. A zero-byte write
// sets `ENOSPC`, so the caller always has an error number to report.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view temporaryPrefix = ".rollwell-";

// The process that wrote a temporary, read from its name ".rollwell-PID-N".
std::optional<pid_t> temporaryWriter(std::string_view name) {
    if (!name.starts_with(temporaryPrefix)) return std::nullopt;
    name.remove_prefix(temporaryPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc{} || end != name.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

// A new, hidden name beside the file: short, so that it fits whatever the file's name is.
int createTemporary(const fs::path& folder, fs::path& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (std::string(temporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The error number of the first step that failed, 0 when all worked.
int writeTemporary(int fd, std::string_view bytes, const struct stat* keepModeOf) {
    if (!writeAll(fd, bytes)) return errno != 0 ? errno : EIO;
    if (keepModeOf != nullptr && ::fchmod(fd, keepModeOf->st_mode & 07777) != 0) return errno;
    if (::fsync(fd) != 0) return errno;
    return 0;
}

}  // namespace

// `O_EXCL` guarantees an existing path is never opened for writing. Past `maxBytes`, only the
// first bytes are read.
PlainFileRead readRecordFile(const fs::path& file, std::size_t maxBytes) {
    // Created only where nothing is: an existing file, or a pipe, is never opened to write.
    const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (created >= 0) ::close(created);
    return readPlainFile(file, maxBytes, LongerFile::firstBytes);
}

RecordFileWrite replaceRecordFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.parent_path();
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) return {false, folderError.message()};

    fs::path temporary;
    FileDescriptor fd(createTemporary(folder, temporary));
    if (!fd.valid()) return {false, systemProblem(errno)};
    struct stat old {};
    // With no old file, the temporary keeps 0666 as reduced by the process umask.
    const bool keepMode = ::stat(file.c_str(), &old) == 0;
    int error = writeTemporary(fd.get(), bytes, keepMode ? &old : nullptr);
    // A failed close is reported only when no earlier step failed, so the first error wins.
    if (!fd.close() && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {false, systemProblem(error)};
    }
    syncFolder(folder);
    return {true, {}};
}

// Makes the rename itself durable; failures to open or sync the folder are not reported.
void syncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

// Returns the number removed; an unreadable folder gives 0. A writer counts as gone only on
// `ESRCH`, so a living process owned by another user keeps its file unless it is over an hour old.
int removeLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return 0;
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::optional<pid_t> writer = temporaryWriter(name);
        if (!writer || !entry.is_regular_file(error)) continue;
        const bool writerGone = ::kill(*writer, 0) != 0 && errno == ESRCH;
        const auto written = entry.last_write_time(error);
        if ((writerGone || (!error && written < hourAgo)) && fs::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

}  // namespace rollwell
