// What the boot sets up around the game: the logger's filter, and the reachability monitor the
// context makes when the run brings none.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/core/log.h"
#include "framework/network/internet_monitor.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"

namespace {
namespace fs = std::filesystem;
using namespace Tavo::Network::Monitors;

class BootFilterTest : public game_test::GameTest {
protected:
    ~BootFilterTest() override {
        engine::Log::SetFile("");
        engine::Log::SetFilter(before_);
        fs::remove(file_);
    }
    std::string Printed() const {
        std::ifstream in(file_);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    const fs::path file_ = fs::temp_directory_path() / ("td-boot-log-" + std::to_string(::getpid()));
    const engine::LogLevel before_ = engine::Log::Filter();
};

TEST_F(BootFilterTest, OnceTheContextWakesOnlyExceptionsArePrintedWhileListenersHearEveryLine) {
    engine::Log::SetFile(file_.string());
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    engine::Log::Exception(std::runtime_error("a fault the player should see"));
    EXPECT_EQ(engine::Log::Filter(), engine::LogLevel::Exception);
    EXPECT_GT(Logged(engine::LogLevel::Info, "--- (LEVEL) Load cur Level: 1"), 0);
    const std::string printed = Printed();
    EXPECT_EQ(printed.find("--- (LEVEL)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[exception] a fault the player should see"), std::string::npos) << printed;
}

// A run that brings no reachability of its own (the real game) gets the probing monitor, pointed
// here at a loopback port nobody listens on.
class RealMonitorTest : public game_test::GameTest {
protected:
    RealMonitorTest() { UnityInternetMonitor::SetPingDomains({"http://127.0.0.1:1/"}); }
    ~RealMonitorTest() override { UnityInternetMonitor::SetPingDomains({"https://www.example.com/"}); }
    void ConfigurePlatform(Games::GamePlatform& platform) override { platform.internet = nullptr; }

    /// Frames at real pace: the probe's answer comes from another thread.
    template <class F>
    bool WaitFor(F done, double seconds = 4) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};

TEST_F(RealMonitorTest, TheContextMakesStartsAndHearsTheMonitorWhichTheAdsShareAndOutliveSafely) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    auto* link = dynamic_cast<InternetMonitorLink*>(Context()->InternetMonitor());
    ASSERT_NE(link, nullptr);
    UnityInternetMonitor* monitor = UnityInternetMonitor::Instance();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(link->Monitor(), monitor);
    EXPECT_TRUE(monitor->IsMonitoring());
    EXPECT_TRUE(monitor->GetObject().IsKeptAcrossLoads());
    // The context and the interstitial's back-off listen to the one monitor.
    EXPECT_EQ(link->OnNetworkStateChanged().Count(), 2u);
    ASSERT_TRUE(WaitFor([&] { return monitor->CurrentInternetState() != InternetState::Unknown; }));
    EXPECT_EQ(monitor->CurrentInternetState(), InternetState::Unavailable);

    // The monitor's object goes (a later New does this): the holders keep a quiet link, and the
    // teardown that follows takes the back-off's listener back without touching the monitor.
    World().Destroy(&monitor->GetObject());
    Step(2);
    EXPECT_EQ(link->Monitor(), nullptr);
    link->StartMonitor();
    EXPECT_EQ(UnityInternetMonitor::Instance(), nullptr);
}

}  // namespace
