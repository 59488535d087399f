#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace rollwell::testing {

// A named pipe where a data file should be.
inline void makePipe(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "no pipe at " << path;
}

// Runs `read` on a file that is a named pipe. A reader that waits on the
// pipe fails the test and is then let go, by opening the pipe's writing end
// for a moment, so the test ends either way.
template <typename Read>
auto readWithoutWaiting(const std::filesystem::path& pipe, Read read) {
    auto reading = std::async(std::launch::async, read);
    // A reader that does not wait is back long before this.
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waited on the pipe " << pipe;
        do {
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        } while (reading.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    }
    return reading.get();
}

}  // namespace rollwell::testing
