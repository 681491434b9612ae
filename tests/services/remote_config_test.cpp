/*
 * Tests remote config from fetch to typed value, with a loopback server or a file as the source.
 * Fetch steps the engine until the task ends, and Make gives each config of a test the same store
 * path, so values fetched by one can be read by another. The cases cover the order of remote
 * value, default and static fallback, the reason given for each failed fetch, throttling and text
 * conversion.
 */
#include <chrono>
#include <thread>

#include "engine/net/loopback_server.h"
#include "engine/storage/faulty_files.h"
#include "services/remote_config/local_remote_config.h"
#include "support/engine_fixture.h"

using namespace testing_support;
using services::LocalRemoteConfig;
using services::RemoteFetchFailure;
using services::RemoteFetchStatus;
using services::RemoteValueSource;

namespace {

class RemoteConfigTest : public EngineTest {
protected:
    // Fetches and activates, stepping frames until the task is done or ten real seconds have
    // passed. A timeout is marked as a test failure and also returns false, so callers expecting
    // false still notice it.
    bool Fetch(LocalRemoteConfig& config) {
        auto task = config.FetchAndActivate();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsDone() && std::chrono::steady_clock::now() < until) {
            Step();
            // Stepped frames take almost no real time, so the pause lets the server's answer
            // arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(task.IsDone());
        // The result is read only once the task is done.
        return task.IsDone() && task.Result();
    }
    LocalRemoteConfig Make(std::string source) {
        // The final 0 lets fetches follow one another at once; the throttling test passes 3600
        // there instead.
        return LocalRemoteConfig({std::move(source), folder.File("remote_config"), 0.5, 0});
    }
    TempFolder folder{"remote-config"};
    LoopbackServer server;
};

TEST_F(RemoteConfigTest, FetchesFromAServerAndKeepsTheValuesForTheNextRun) {
    server.Answer("/config", 200,
                  R"({"level_rate": "5,35", "ads_interval": 45.5, "show_banner": false, "ad_level": 12})");
    {
        auto config = Make(server.Url("/config"));
        config.SetDefaults({{"level_rate", std::string("5,35,65")}, {"lock_level", std::int64_t{5}}}).Forget();
        // Before any fetch the default answers; the server's "5,35" replaces it below.
        EXPECT_EQ(config.GetValue("level_rate").StringValue(), "5,35,65");
        EXPECT_EQ(config.GetValue("level_rate").Source(), RemoteValueSource::Default);
        ASSERT_TRUE(Fetch(config));
        EXPECT_EQ(config.LastFetchInfo().status, RemoteFetchStatus::Success);
        EXPECT_EQ(config.GetValue("level_rate").StringValue(), "5,35");
        EXPECT_EQ(config.GetValue("level_rate").Source(), RemoteValueSource::Remote);
        EXPECT_DOUBLE_EQ(config.GetValue("ads_interval").DoubleValue(), 45.5);
        EXPECT_FALSE(config.GetValue("show_banner").BooleanValue());
        EXPECT_EQ(config.GetValue("ad_level").LongValue(), 12);
        // The server's answer has no lock_level, so the default of 5 still shows after activation.
        EXPECT_EQ(config.GetValue("lock_level").LongValue(), 5);
        EXPECT_EQ(config.GetValue("unknown").Source(), RemoteValueSource::Static);
    }
    // The first config is gone and this one never fetches, so its values can only come from the
    // store.
    auto nextRun = Make(DeadUrl());
    EXPECT_EQ(nextRun.GetValue("level_rate").StringValue(), "5,35");
    EXPECT_EQ(nextRun.GetValue("level_rate").Source(), RemoteValueSource::Remote);
}

TEST_F(RemoteConfigTest, BadAnswersFailAndLeaveTheActiveValues) {
    server.Answer("/good", 200, R"({"key": "kept"})");
    // The body is valid JSON with the same key, so only the status code can keep this value out.
    server.Answer("/status", 500, R"({"key": "server error page"})");
    server.Answer("/garbage", 200, "<html>not json");
    server.Answer("/list", 200, "[1, 2]");
    server.Hang("/silent");
    auto config = Make(server.Url("/good"));
    ASSERT_TRUE(Fetch(config));
    // Invalid is for an answer that arrived but is not a JSON object, as with the list; Error is
    // for a bad status, silence or no server.
    struct Case {
        std::string url;
        RemoteFetchFailure reason;
    } cases[] = {{server.Url("/status"), RemoteFetchFailure::Error},
                 {server.Url("/garbage"), RemoteFetchFailure::Invalid},
                 {server.Url("/list"), RemoteFetchFailure::Invalid},
                 {server.Url("/silent"), RemoteFetchFailure::Error},
                 {DeadUrl(), RemoteFetchFailure::Error}};
    for (const auto& c : cases) {
        // Each config starts from the "kept" value stored by the good fetch, so a failed fetch
        // that changed the store would show here or in a later case.
        auto other = Make(c.url);
        EXPECT_FALSE(Fetch(other)) << c.url;
        EXPECT_EQ(other.LastFetchInfo().status, RemoteFetchStatus::Failure) << c.url;
        EXPECT_EQ(other.LastFetchInfo().reason, c.reason) << c.url;
        EXPECT_EQ(other.GetValue("key").StringValue(), "kept") << c.url;
    }
}

TEST_F(RemoteConfigTest, ReadsAFileAndThrottlesWhenAsked) {
    engine::DiskFileSystem disk;
    disk.Write(folder.File("config.json"), R"({"level_hint": "1,2", "n": 3})");
    LocalRemoteConfig config({"file://" + folder.File("config.json"), folder.File("remote_config"), 1, 3600});
    ASSERT_TRUE(Fetch(config));
    EXPECT_EQ(config.GetValue("level_hint").StringValue(), "1,2");
    // The second fetch comes well within the 3600 given above, so it is refused although the file
    // is still there.
    EXPECT_FALSE(Fetch(config));
    EXPECT_EQ(config.LastFetchInfo().reason, RemoteFetchFailure::Throttled);
    auto missing = Make(folder.File("nothing.json"));
    EXPECT_FALSE(Fetch(missing));
    EXPECT_EQ(missing.LastFetchInfo().reason, RemoteFetchFailure::Error);
}

TEST_F(RemoteConfigTest, ValuesConvertBetweenTypes) {
    using V = services::RemoteConfigValue;
    // Values are held as text and converted when read: outer spaces are ignored, "2.9" is cut to
    // 2, and text that is no number gives 0.
    EXPECT_EQ(V(" 42 ", RemoteValueSource::Remote).LongValue(), 42);
    EXPECT_EQ(V("2.9", RemoteValueSource::Remote).LongValue(), 2);
    EXPECT_EQ(V("abc", RemoteValueSource::Remote).LongValue(), 0);
    EXPECT_DOUBLE_EQ(V("1e3", RemoteValueSource::Remote).DoubleValue(), 1000);
    for (const char* yes : {"true", "TRUE", "1", "yes", "on"})
        EXPECT_TRUE(V(yes, RemoteValueSource::Remote).BooleanValue());
    // Text outside the accepted words, the empty string included, reads as false and not as an
    // error.
    for (const char* no : {"false", "0", "", "maybe"}) EXPECT_FALSE(V(no, RemoteValueSource::Remote).BooleanValue());
    // Defaults become text in short form, not the "0.500000" that std::to_string would give.
    EXPECT_EQ(services::DefaultText(0.5), "0.5");
    EXPECT_EQ(services::DefaultText(true), "true");
}

}  // namespace
