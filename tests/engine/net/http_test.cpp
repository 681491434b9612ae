/*
 * Runs real transfers against a server on this machine and checks what the awaiting code gets
 * back: an answer, an HTTP error, a time-out or a refused connection. The requests make progress
 * only while frames are stepped, so each test starts a task and hands it to the fixture's loop,
 * which steps until the task ends. The same loop records the slowest frame, which shows whether a
 * waiting transfer ever blocks the main thread. Pending() must be back at 0 once the tasks are
 * over.
 */
#include <chrono>
#include <thread>

#include "engine/net/http.h"
#include "engine/net/loopback_server.h"
#include "support/engine_fixture.h"

using namespace testing_support;

namespace {

class HttpTest : public EngineTest {
protected:
    /// Steps frames (with real time passing) until the task ends.
    template <class T>
    void Finish(engine::Task<T>& task, double seconds = 10) {
        using Clock = std::chrono::steady_clock;
        auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!task.IsDone() && Clock::now() < until) {
            auto start = Clock::now();
            Step();
            // Only Step() is timed; the 2 ms sleep is left out.
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(task.IsDone());
    }
    double longestFrame = 0;  // seconds
    LoopbackServer server;
};

TEST_F(HttpTest, AnswersErrorsAndSilenceAllComeBackOnTheMainThread) {
    server.Answer("/good", 200, R"({"a":1})");
    server.Answer("/missing", 404, "no");
    server.Hang("/slow");
    struct Case {
        std::string url;
        bool received, succeeded, timedOut;
        long status;
    } cases[] = {
        {server.Url("/good"), true, true, false, 200},
        {server.Url("/missing"), true, false, false, 404},
        {server.Url("/slow"), false, false, true, 0},
        {DeadUrl(), false, false, false, 0},
    };
    for (const auto& c : cases) {
        auto main = std::this_thread::get_id();
        std::thread::id resumedOn;
        // The lambda captures nothing and takes the url by value, so the coroutine owns what it
        // needs after the closure is gone. resumedOn must outlive the task, which Finish() sees to
        // within this pass of the loop.
        auto task = [](std::string url, std::thread::id* on) -> engine::Task<engine::HttpResponse> {
            auto r = co_await engine::Http::Get(url, 0.5);
            *on = std::this_thread::get_id();
            co_return r;
        }(c.url, &resumedOn);
        Finish(task);
        auto r = task.Result();
        EXPECT_EQ(r.received, c.received) << c.url;
        EXPECT_EQ(r.Succeeded(), c.succeeded) << c.url;
        EXPECT_EQ(r.timedOut, c.timedOut) << c.url;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(resumedOn, main);
        if (c.succeeded) EXPECT_EQ(r.body, R"({"a":1})");
        if (!c.received) EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(engine::Http::Pending(), 0);
    EXPECT_LT(longestFrame, 0.1);  // a silent server never holds a frame up
}

TEST_F(HttpTest, CancellingAbortsTheTransfer) {
    server.Hang("/slow");
    engine::CancellationSource source;
    auto task = engine::Http::Get(server.Url("/slow"), 5, source.Token());
    Step();
    source.Cancel();
    // The 2 s limit is shorter than the request's 5 s time-out and the server's 5 s hold, so only
    // the cancel can end the task in time.
    Finish(task, 2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(engine::Http::Pending(), 0);
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    auto task = engine::Http::Get("file:///etc/hostname", 1);
    Finish(task);
    EXPECT_FALSE(task.Result().received);
    EXPECT_EQ(engine::Http::Escape("a b&c"), "a%20b%26c");
}

}  // namespace
