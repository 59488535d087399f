/*
 * Tests the record-file helpers on real files in a temporary folder. replaceRecordFile must leave
 * the old file whole when a write fails, keep the permissions of the file it replaces, and say why
 * it failed. readRecordFile must cap how much it reads and tell a missing file apart from one that
 * is there but cannot be read. removeLeftoverTemporaries must remove only the temporaries of
 * processes no longer running, or those that are old. Failing writes are forced with a per-process
 * file-size limit.
 */
#include "money/record_file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "money/temp_folder.h"

namespace rollwell {
namespace {

namespace fs = std::filesystem;

// Counting the folder's entries shows whether a failed write left a temporary behind.
long entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

// Lets no file grow past `bytes` while it lives, as a full disk would.
class FileSizeLimit {
public:
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process. The old limit and handler are saved so they can be put back.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft
        // limit back to its saved value.
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

// 640 new bytes cannot be written under a 100-byte limit, so the replace fails. The file must
// still hold the 640 old bytes, with no temporary beside it.
TEST(RecordFileReplace, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    TempFolder data;
    const fs::path file = data.path() / "Anna_purse.dta";
    const std::string old(640, 'o');
    ASSERT_TRUE(replaceRecordFile(file, old));
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(replaceRecordFile(file, std::string(640, 'n')));
    }
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(entriesIn(data.path()), 1);  // the temporary is gone
}

// The one remaining entry is the directory itself, untouched, with no temporary next to it.
TEST(RecordFileReplace, AFolderInTheFilesPlaceIsLeftAlone) {
    TempFolder data;
    fs::create_directory(data.path() / "signIn.dta");
    EXPECT_FALSE(replaceRecordFile(data.path() / "signIn.dta", "x"));
    EXPECT_TRUE(fs::is_directory(data.path() / "signIn.dta"));
    EXPECT_EQ(entriesIn(data.path()), 1);
}

// The replacement must end up with the old file's owner read-write and group read bits, not the
// bits a newly created file would get.
TEST(RecordFileReplace, KeepsThePermissionsOfTheFileItReplaces) {
    TempFolder data;
    const fs::path file = data.path() / "signIn.dta";
    putFileBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replaceRecordFile(file, "new"));
    EXPECT_EQ(fileBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A 5000-byte file read with a cap of 640 gives exactly 640 bytes and still counts as read.
TEST(PlainFileRead, ReadsAtMostTheBytesAsked) {
    TempFolder data;
    putFileBytes(data.path() / "big.dta", std::string(5000, 'x'));
    const PlainFileRead big = readRecordFile(data.path() / "big.dta", 640);
    EXPECT_EQ(big.status, PlainFileStatus::read);
    EXPECT_EQ(big.bytes, std::string(640, 'x'));
}

// What is there but cannot be read is told apart from what is not there,
// so that it is never written over; a pipe is never waited on.
TEST(PlainFileRead, TellsAMissingFileFromOneThatCannotBeRead) {
    // A path inside a folder that does not exist is reported missing. A missing file in a folder
    // that does exist is instead created empty and read as empty.
    TempFolder data;
    EXPECT_EQ(readRecordFile(data.path() / "no folder" / "a.dta", 640).status, PlainFileStatus::missing);

    const PlainFileRead created = readRecordFile(data.path() / "new.dta", 640);
    EXPECT_EQ(created.status, PlainFileStatus::read);
    EXPECT_TRUE(created.bytes.empty());
    EXPECT_TRUE(fs::is_regular_file(data.path() / "new.dta"));

    // A FIFO and a directory are both reported unreadable with the same problem text. The read of
    // the FIFO returns even though no writer ever opens it.
    ASSERT_EQ(::mkfifo((data.path() / "pipe.dta").c_str(), 0600), 0);
    fs::create_directory(data.path() / "folder.dta");
    for (const char* name : {"pipe.dta", "folder.dta"}) {
        const PlainFileRead read = readRecordFile(data.path() / name, 640);
        EXPECT_EQ(read.status, PlainFileStatus::unreadable) << name;
        EXPECT_EQ(read.problem, "it is not a plain file") << name;
    }
}

// The problem carries the system's error text. A file standing where the folder should be gives
// "Not a directory", and a 10-byte size limit gives "File too large".
TEST(RecordFileReplace, SaysWhyAWriteFailed) {
    TempFolder data;
    putFileBytes(data.path() / "Data", "a file where the folder should be");
    const RecordFileWrite written = replaceRecordFile(data.path() / "Data" / "signIn.dta", "x");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.problem, "Not a directory");
    {
        FileSizeLimit limit(10);
        const RecordFileWrite full = replaceRecordFile(data.path() / "big.dta", std::string(640, 'n'));
        EXPECT_FALSE(full);
        EXPECT_EQ(full.problem, "File too large");
    }
}

// ".rollwell-PID-N": what a write killed halfway leaves. A running copy's
// temporary may be one it is writing now.
TEST(RecordFileTemporaries, ThoseOfCopiesNoLongerRunningAreTakenAwayAtTheNextStart) {
    TempFolder data;
    // A child that exits at once gives a process id whose process is no longer running once
    // waitpid has reaped it.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string mine = ".rollwell-" + std::to_string(::getpid()) + "-0";
    const std::string dead = ".rollwell-" + std::to_string(gone) + "-3";
    // Four files: this process's temporary, the dead child's temporary, one whose id is not a
    // number, and an ordinary record file. Only the dead child's temporary is removed.
    for (const std::string& name : {mine, dead, std::string(".rollwell-x-1"), std::string("Anna_purse.dta")}) {
        putFileBytes(data.path() / name, "half");
    }
    EXPECT_EQ(removeLeftoverTemporaries(data.path()), 1);
    EXPECT_FALSE(fs::exists(data.path() / dead));
    EXPECT_TRUE(fs::exists(data.path() / mine));
    EXPECT_TRUE(fs::exists(data.path() / ".rollwell-x-1"));
    EXPECT_TRUE(fs::exists(data.path() / "Anna_purse.dta"));

    // A temporary an hour old belongs to no write still going on.
    fs::last_write_time(data.path() / mine, fs::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(removeLeftoverTemporaries(data.path()), 1);
    EXPECT_FALSE(fs::exists(data.path() / mine));
    // A folder that does not exist gives nothing to remove and a count of 0.
    EXPECT_EQ(removeLeftoverTemporaries(data.path() / "no folder"), 0);
}

}  // namespace
}  // namespace rollwell
