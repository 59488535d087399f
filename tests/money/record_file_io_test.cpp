#include "money/record_file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "money/temp_folder.h"

namespace rollwell {
namespace {

namespace fs = std::filesystem;

long entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

// Lets no file grow past `bytes` while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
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

TEST(RecordFileReplace, AFolderInTheFilesPlaceIsLeftAlone) {
    TempFolder data;
    fs::create_directory(data.path() / "signIn.dta");
    EXPECT_FALSE(replaceRecordFile(data.path() / "signIn.dta", "x"));
    EXPECT_TRUE(fs::is_directory(data.path() / "signIn.dta"));
    EXPECT_EQ(entriesIn(data.path()), 1);
}

TEST(RecordFileReplace, KeepsThePermissionsOfTheFileItReplaces) {
    TempFolder data;
    const fs::path file = data.path() / "signIn.dta";
    putFileBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replaceRecordFile(file, "new"));
    EXPECT_EQ(fileBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(RecordFileRead, ReadsAtMostTheBytesAsked) {
    TempFolder data;
    putFileBytes(data.path() / "big.dta", std::string(5000, 'x'));
    EXPECT_EQ(readRecordFile(data.path() / "big.dta", 640), std::string(640, 'x'));
    EXPECT_FALSE(readRecordFile(data.path() / "no folder" / "a.dta", 640).has_value());
}

}  // namespace
}  // namespace rollwell
