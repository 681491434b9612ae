/*
 * Checks what the registered start-up hooks put in place around uncaught exceptions. The first
 * test forks: the child starts up like the game, lets a worker thread throw and dies, and the
 * parent reads what the child left in files, since memory is not shared between them. The second
 * runs the hooks in the test process itself and expects the guard to be installed afterwards. It
 * needs a process in which they have not run yet, hence the child in the first.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "ads/consent/crash_guard.h"
#include "app/register_components.h"
#include "engine/scene/engine.h"
#include "services/local/process_exits.h"
#include "services/local/uncaught_exceptions.h"

namespace {
namespace fs = std::filesystem;

// Runs first, and only in a child: the parent's start-up hooks stay unrun for the test below.
TEST(StartupTest, AnExceptionEscapingAWorkerReachesTheHandlerBehindTheGuardAndEndsInTheExitRecord) {
    const fs::path folder = fs::temp_directory_path() / ("td-terminate-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path heard = folder / "heard";
    // The throw ends the whole process, so it has to happen in a child; the parent must not run
    // the hooks either.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As the game starts: its exit record, the handler that was there before the guard (on a
        // phone the crash reporter's), then the start-up hooks.
        services::ProcessExitLog exits((folder / "exits").string(), "trickdoor");
        exits.Start();
        auto& runtime = services::LocalUncaughtExceptions::Process();
        // Set before the hooks run, so the guard finds a handler to pass the error on to. The
        // lambda's references stay valid because the child never leaves this block.
        runtime.SetDefaultUncaughtExceptionHandler(std::make_shared<services::UncaughtExceptionHandler>(
            [&](std::int64_t thread, const services::UncaughtError& error) {
                std::ofstream(heard) << error.className << "\n"
                                     << (thread == runtime.MainThreadId() ? "main" : "worker") << "\n"
                                     << error.stackTrace;
            }));
        app_layer::RegisterComponents();
        engine::Startup::RunAll();
        // The exception leaves the thread's function, which makes the runtime terminate the
        // process. Should it survive, the _exit below gives status 0 and the SIGABRT check fails.
        std::thread([] { throw std::runtime_error("the save broke on a worker"); }).join();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;  // it still ends

    // Read back in the order the handler wrote it: the class name, which thread, then the stack
    // trace, whose first line repeats the type and message.
    std::ifstream in(heard);
    std::string type, thread, first;
    std::getline(in, type);
    std::getline(in, thread);
    std::getline(in, first);
    EXPECT_EQ(type, "std::runtime_error");
    EXPECT_EQ(thread, "worker");
    EXPECT_EQ(first, "std::runtime_error: the save broke on a worker");
    std::string frame;
    // The line after the trace's header must be a frame, marked by a tab and "at ".
    EXPECT_TRUE(std::getline(in, frame) && frame.rfind("\tat ", 0) == 0) << frame;

    // A second log on the same path, opened by the parent, finds the record that outlived the
    // child.
    services::ProcessExitLog reader((folder / "exits").string(), "trickdoor");
    auto records = reader.HistoricalProcessExitReasons(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].reason, services::ExitReason::kCrash);
    EXPECT_NE(records[0].description.find("the save broke on a worker"), std::string::npos);
    fs::remove_all(folder);
}

TEST(StartupTest, TheAdCrashGuardIsInstalledBeforeTheFirstScene) {
    // Fails if anything ran the hooks earlier in this process, because the check at the end would
    // then prove nothing.
    ASSERT_FALSE(Modules::Ads::AdsBackgroundCrashGuard::Installed());
    app_layer::RegisterComponents();
    engine::Startup::RunAll();
    EXPECT_TRUE(Modules::Ads::AdsBackgroundCrashGuard::Installed());
}

}  // namespace
