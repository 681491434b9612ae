/*
 * Ends four child processes in different ways and reads back what the exit log says of each. Each
 * child starts its own log in a shared folder, and the parent waits for it before starting the
 * next, so the records have a known order. A separate log object in the parent then reads them
 * all.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "services/local/process_exits.h"

namespace fs = std::filesystem;
using services::ExitReason::kCrash;
using services::ExitReason::kCrashNative;
using services::ExitReason::kExitSelf;
using services::ExitReason::kSignaled;

namespace {

// Runs `end` in a child process that keeps an exit log in `folder`, and waits for it.
template <class F>
void RunChild(const std::string& folder, F end) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The log is made after the fork, so it belongs to the child's process and not to the
        // test's.
        services::ProcessExitLog log(folder, "trickdoor");
        log.Start();
        end(log);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // distinct start times
}

TEST(ProcessExitsTest, EachWayAProcessEndsIsRecordedNewestFirst) {
    std::string folder = (fs::temp_directory_path() / ("exits-" + std::to_string(::getpid()))).string();
    RunChild(folder, [](services::ProcessExitLog& log) { log.RecordNormalExit(); });
    RunChild(folder, [](services::ProcessExitLog&) {
        // volatile keeps the compiler from dropping the write, which has to raise a real SIGSEGV.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    });
    // SIGKILL cannot be caught, so the child has no chance to record its own end.
    RunChild(folder, [](services::ProcessExitLog&) { ::kill(::getpid(), SIGKILL); });
    // An exception that leaves a thread's function calls std::terminate, so the join never
    // returns; the message must still reach the description.
    RunChild(folder,
             [](services::ProcessExitLog&) { std::thread([] { throw std::runtime_error("broken save"); }).join(); });

    services::ProcessExitLog reader(folder, "trickdoor");
    auto exits = reader.HistoricalProcessExitReasons(10);
    ASSERT_EQ(exits.size(), 4u);
    EXPECT_EQ(exits[0].reason, kCrash);
    EXPECT_NE(exits[0].description.find("broken save"), std::string::npos);
    EXPECT_EQ(exits[1].reason, kSignaled);
    EXPECT_EQ(exits[2].reason, kCrashNative);
    EXPECT_EQ(exits[2].description, "SIGSEGV");
    EXPECT_EQ(exits[3].reason, kExitSelf);
    EXPECT_GT(exits[0].timestampMs, exits[3].timestampMs);
    EXPECT_EQ(exits[0].processName, "trickdoor");
    fs::remove_all(folder);
}

}  // namespace
