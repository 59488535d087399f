/*
 * Tests readPlainFile against files made in a temporary folder. The first test gives contents
 * around a byte limit and expects the exact bytes back when the status is read, and empty bytes
 * otherwise. The second test points it at a link, missing paths, a folder and a named pipe. Each
 * of those reads goes through testing::readWithoutWaiting.
 */
#include "base/plain_file.h"

#include <gtest/gtest.h>

#include "money/temp_folder.h"
#include "support/pipe_in_place.h"

namespace rollwell {
namespace {

TEST(PlainFile, ReadsAPlainFileWithinItsLimit) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t limit;
        PlainFileStatus status;
        std::string problem;
    };
    // The limit is inclusive: 10 bytes under a limit of 10 are read, and 11 are refused as too
    // large.
    const Case cases[] = {
        {"a short file", "Hal", 10, PlainFileStatus::read, ""},
        {"an empty file", "", 10, PlainFileStatus::read, ""},
        {"a file of the limit", std::string(10, 'x'), 10, PlainFileStatus::read, ""},
        {"a byte beyond the limit", std::string(11, 'x'), 10, PlainFileStatus::unreadable, "it is too large"},
        {"a large file", std::string(100'000, 'x'), 200'000, PlainFileStatus::read, ""},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / "file";
        // Every case overwrites the same path, so each read sees only that case's bytes.
        putFileBytes(file, c.bytes);
        const PlainFileRead read = readPlainFile(file, c.limit);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.problem, c.problem) << c.what;
        EXPECT_EQ(read.bytes, c.status == PlainFileStatus::read ? c.bytes : "") << c.what;
    }
}

TEST(PlainFile, OnlyAPlainFileIsOpenedAndAPipeIsNeverWaitedOn) {
    TempFolder folder;
    putFileBytes(folder.path() / "plain", "Hal");
    std::filesystem::create_directory(folder.path() / "folder");
    // The link points at the plain file and is expected to read as it.
    std::filesystem::create_symlink(folder.path() / "plain", folder.path() / "link");
    testing::makePipe(folder.path() / "pipe");
    struct Case {
        const char* name;
        PlainFileStatus status;
        const char* problem;
    };
    // A path that goes through a plain file as if it were a folder counts as missing, not
    // unreadable.
    for (const Case& c :
         {Case{"link", PlainFileStatus::read, ""}, Case{"missing", PlainFileStatus::missing, "it is not there"},
          Case{"plain/under a file", PlainFileStatus::missing, "it is not there"},
          Case{"folder", PlainFileStatus::unreadable, "it is not a plain file"},
          Case{"pipe", PlainFileStatus::unreadable, "it is not a plain file"}}) {
        const auto file = folder.path() / c.name;
        const PlainFileRead read = testing::readWithoutWaiting(file, [&file] { return readPlainFile(file, 100); });
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.problem, c.problem) << c.name;
    }
}

}  // namespace
}  // namespace rollwell
