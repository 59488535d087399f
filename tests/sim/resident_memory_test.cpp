// Flat memory over a long run: the baseline after the warm-up and the
// tolerance above it.
#include <gtest/gtest.h>

#include "sim/resident_memory.h"

namespace rollwell::sim {
namespace {

// Reads this process's own memory; only that it is positive and not above its peak is checked,
// since its size varies from run to run.
TEST(ResidentMemory, IsReadFromTheKernelWithItsPeak) {
    const ResidentMemory memory = readResidentMemory();
    EXPECT_GT(memory.currentKiB, 0);
    EXPECT_GE(memory.peakKiB, memory.currentKiB);
}

TEST(MemoryWatch, ReadsFromTheEndOfTheWarmUpAtItsInterval) {
    // A warm-up of 100 rolls, a reading every 10 rolls after it, and 1024 KiB allowed above the
    // baseline: rolls 100 and 110 are due, 105 is not.
    const MemoryWatch watch(100, 10, 1024);
    struct Case {
        std::int64_t roll;
        bool due;
    };
    for (const Case c : {Case{1, false}, Case{99, false}, Case{100, true}, Case{105, false}, Case{110, true},
                         Case{1000, true}}) {
        EXPECT_EQ(watch.due(c.roll), c.due) << c.roll;
    }
}

TEST(MemoryWatch, ReportsTheFirstReadingAboveTheBaselineAndItsTolerance) {
    MemoryWatch watch(100, 10, 1024);
    CheckFailures failures;
    // The first reading, 5000 at roll 100, sets the baseline; 4000 below it and 6024, exactly 5000
    // plus 1024, raise nothing.
    watch.observe(100, 5000, failures);
    watch.observe(110, 4000, failures);
    watch.observe(120, 6024, failures);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(watch.baselineKiB(), 5000);

    // 6028 is 4 KiB over the limit and is reported with the roll it was read at.
    watch.observe(130, 6028, failures);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].roll, 130);
    EXPECT_EQ(failures[0].seat, noSeat);
    EXPECT_EQ(failures[0].what, "resident memory grew after the warm-up");
    EXPECT_EQ(failures[0].expected, "at most 6024 KiB (5000 KiB at roll 100 and 1024 KiB more)");
    EXPECT_EQ(failures[0].found, "6028 KiB");
}

}  // namespace
}  // namespace rollwell::sim
