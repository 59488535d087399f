#include "base/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "base/file_descriptor.h"

namespace rollwell {
namespace {

PlainFileRead unreadable(std::string problem) {
    return {PlainFileStatus::unreadable, {}, std::move(problem)};
}

}  // namespace

std::string systemProblem(int error) { return std::generic_category().message(error); }

PlainFileRead readPlainFile(const std::filesystem::path& file, std::size_t maxBytes, LongerFile longer) {
    const bool cut = longer == LongerFile::firstBytes;
    // Non-blocking: opening a pipe for reading would otherwise wait for a writer.
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {PlainFileStatus::missing, {}, "it is not there"};
        return unreadable(systemProblem(error));
    }
    const FileDescriptor fd(opened);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return unreadable(systemProblem(errno));
    if (!S_ISREG(info.st_mode)) return unreadable("it is not a plain file");
    const bool tooLarge = info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes;
    if (tooLarge && !cut) return unreadable("it is too large");

    // Room for one byte more than the file had, to tell a file that grew
    // since it was looked at; the room grows as long as the limit allows.
    std::string bytes(tooLarge ? maxBytes + 1 : static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= maxBytes) {
        if (filled == bytes.size()) bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(systemProblem(errno));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes && !cut) return unreadable("it is too large");
    bytes.resize(std::min(filled, maxBytes));
    return {PlainFileStatus::read, std::move(bytes), {}};
}

}  // namespace rollwell
