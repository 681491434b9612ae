// The internet monitor against a real loopback server: an answer, an error status, a time-out.

#include "framework/network/internet_monitor.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/scene/time.h"
#include "support/engine_fixture.h"

using namespace Tavo::Network::Monitors;

namespace {

// A small HTTP server on its own thread, so probes cross real sockets without needing outside
// network access.
class Loopback {
public:
    Loopback() {
        server_.Get("/ok",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Holds the answer back for about three seconds, well past the monitor's time-out, in 10
        // ms naps so that shutdown can cut it short.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.set_keep_alive_max_count(1);  // one request a connection: stopping never waits
        // The system picks a free port, and binding before the thread starts means Url has the
        // right number as soon as construction ends.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server runs, so a first probe cannot be refused
        // just for being early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The flag goes first to release a sleeping /slow handler, then the server stops, and the join
    // ends the thread before the members it uses are destroyed.
    ~Loopback() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Written by the test's thread and read by a handler thread, hence atomic.
    std::atomic<bool> stopping_{false};
};

class InternetMonitorTest : public testing_support::EngineTest {
protected:
    // The domain list is static, so it is put back; a later user would otherwise probe a port that
    // has closed.
    ~InternetMonitorTest() override { UnityInternetMonitor::SetPingDomains({"https://www.example.com/"}); }

    /// Steps frames at real pace until the monitor has reported `count` states or time runs out.
    void RunUntil(const std::vector<InternetState>& heard, std::size_t count, double seconds = 4) {
        // The limit uses the real clock because answers arrive in real time. Running out of time
        // is no failure here, so callers check what was heard.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (heard.size() < count && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    Loopback server;
};

TEST_F(InternetMonitorTest, AnyAnswerIsAvailableAndOnlyChangesAreReportedAfterTheFirst) {
    // The first probe is answered 404: an error status still means the network is there.
    UnityInternetMonitor::SetPingDomains({server.Url("/missing"), server.Url("/ok")});
    auto* monitor = UnityInternetMonitor::New(1, 1);
    std::vector<InternetState> heard;
    monitor->OnNetworkStateChanged().Add([&](InternetState s) { heard.push_back(s); });
    monitor->StartMonitor();
    monitor->StartMonitor();  // one routine
    EXPECT_TRUE(monitor->IsMonitoring());
    RunUntil(heard, 1);
    ASSERT_EQ(heard, std::vector<InternetState>{InternetState::Available});
    EXPECT_EQ(monitor->CurrentInternetState(), InternetState::Available);
    // Two more probes (an answer, then the 404 again) change nothing, so nothing more is heard.
    for (int round = 0; round < 2; ++round) {
        // These frames carry game time past the one second interval and start the next probe. The
        // short wait after them asks for a second report that must not come, so it runs its full
        // 0.3 seconds.
        for (int i = 0; i < 61; ++i) Step();
        RunUntil(heard, 2, 0.3);
    }
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(monitor->GetObject().IsKeptAcrossLoads());
}

TEST_F(InternetMonitorTest, ATimeOutOrARefusedConnectionIsUnavailable) {
    UnityInternetMonitor::SetPingDomains({server.Url("/slow")});
    auto* monitor = UnityInternetMonitor::New(1, 1);
    std::vector<InternetState> heard;
    monitor->OnNetworkStateChanged().Add([&](InternetState s) { heard.push_back(s); });
    monitor->StartMonitor();
    // The wait of 4 seconds leaves room for the time-out to pass and be reported.
    RunUntil(heard, 1, 4);
    ASSERT_EQ(heard, std::vector<InternetState>{InternetState::Unavailable});

    UnityInternetMonitor::SetPingDomains({"http://127.0.0.1:1/"});  // nobody listens there
    // Creating another monitor replaces the first, and this Ref shows that the old object is
    // really destroyed.
    engine::Ref<UnityInternetMonitor> old(monitor);
    auto* fresh = UnityInternetMonitor::New(1, 1);
    Step();
    EXPECT_FALSE(old);  // the old monitor went, listeners and all
    // A new monitor starts as Unknown and does not inherit the old result, which is why its first
    // Unavailable is reported as a change.
    EXPECT_EQ(fresh->CurrentInternetState(), InternetState::Unknown);
    EXPECT_FALSE(fresh->IsMonitoring());
    std::vector<InternetState> again;
    fresh->OnNetworkStateChanged().Add([&](InternetState s) { again.push_back(s); });
    fresh->StartMonitor();
    RunUntil(again, 1);
    EXPECT_EQ(again, std::vector<InternetState>{InternetState::Unavailable});
}

TEST_F(InternetMonitorTest, TheIntervalRunsOnGameTime) {
    // Probes take the domains in turn, so the second gives the opposite result and any second
    // probe would show up as a new report.
    UnityInternetMonitor::SetPingDomains({server.Url("/ok"), "http://127.0.0.1:1/"});
    auto* monitor = UnityInternetMonitor::New(1, 1);
    std::vector<InternetState> heard;
    monitor->OnNetworkStateChanged().Add([&](InternetState s) { heard.push_back(s); });
    monitor->StartMonitor();
    RunUntil(heard, 1);
    ASSERT_EQ(heard.size(), 1u);
    // Frames go on for 1.5 real seconds, longer than the interval, but with the scale at zero no
    // game time passes.
    engine::Time::SetTimeScale(0);
    RunUntil(heard, 2, 1.5);
    EXPECT_EQ(heard.size(), 1u);  // paused: no new probe
    engine::Time::SetTimeScale(1);
    // Seventy frames complete the interval in game time; RunUntil then gives the refused
    // connection real time to come back.
    for (int i = 0; i < 70; ++i) Step();
    RunUntil(heard, 2);
    EXPECT_EQ(heard, (std::vector<InternetState>{InternetState::Available, InternetState::Unavailable}));
}

}  // namespace
