/*
 * Runs the config provider over a scripted remote service that ends each fetch as told, and once
 * over the local service talking to a loopback server. The fixture installs a disk-backed settings
 * store as Prefs, and the cache given to the provider works on that store, so a test can seed it
 * beforehand or look in it afterwards. Defaults are set first, then a fetch runs, then values are
 * read by key. The blueprint that supplies the defaults and the older init step are tested here
 * too.
 */
#include <chrono>
#include <thread>

#include "data/config/firebase_config_provider.h"
#include "data/config/sheet_config.h"
#include "engine/net/loopback_server.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/settings.h"
#include "services/remote_config/local_remote_config.h"
#include "support/engine_fixture.h"

using namespace testing_support;
using namespace Tavo::Configs;
using Tavo::Configs::Firebase::FirebaseConfigProvider;

namespace {

/// A service whose next fetch ends as the test says.
class ScriptedService final : public services::IRemoteConfigService {
public:
    // Stays in force for later fetches until a test replaces it, and starts as a success.
    services::RemoteFetchInfo next{services::RemoteFetchStatus::Success, {}, {}};
    std::map<std::string, std::string> remote, defaults;
    // Defaults are stored as text because GetValue hands out text for both sources. The returned
    // task is already finished, so callers need not step the engine.
    engine::Task<> SetDefaults(std::vector<std::pair<std::string, services::RemoteDefault>> d) override {
        for (auto& [k, v] : d) defaults[k] = services::DefaultText(v);
        return engine::CompletedTask();
    }
    engine::Task<bool> FetchAndActivate() override {
        // The outcome is copied only here, so setting next alone changes nothing that GetValue or
        // LastFetchInfo reports.
        last = next;
        return engine::FromResult(next.status == services::RemoteFetchStatus::Success);
    }
    services::RemoteConfigValue GetValue(const std::string& key) const override {
        // Remote values show only while the latest fetch is a success. Before the first fetch, or
        // after a failed one, the same key falls back to its default.
        if (last.status == services::RemoteFetchStatus::Success && remote.count(key))
            return {remote.at(key), services::RemoteValueSource::Remote};
        if (defaults.count(key)) return {defaults.at(key), services::RemoteValueSource::Default};
        return {};
    }
    services::RemoteFetchInfo LastFetchInfo() const override { return last; }
    services::RemoteFetchInfo last{services::RemoteFetchStatus::Pending, {}, {}};
};

class ConfigTest : public EngineTest {
protected:
    ConfigTest() : store(disk, folder.File("settings")) { engine::Prefs::Use(&store); }
    // The destructor body runs before the members are destroyed, so Prefs lets go of the store
    // while it still exists.
    ~ConfigTest() override { engine::Prefs::Use(nullptr); }
    std::shared_ptr<ConfigBlueprint> Blueprint() {
        auto b = std::make_shared<ConfigBlueprint>();
        b->SetInt("ad_level", 10)
            .SetFloat("ads_interval", 60)
            .SetString("level_rate", "5,35,65")
            .SetBool("show_banner", true);
        return b;
    }
    // Members are built in this order, and the store needs both the folder and the disk, so it
    // must come after them.
    TempFolder folder{"config"};
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
    ScriptedService service;
};

TEST_F(ConfigTest, TheBlueprintExportsEachTableInOrderAndRefusesAKeyTwice) {
    ConfigBlueprint b;
    // Five calls leave four entries: the second "i" replaces the first within the int table. Ints
    // are exported first and bools last, whatever the order of the calls.
    b.SetString("s", "x").SetInt("i", 1).SetBool("b", true).SetFloat("f", 0.5f).SetInt("i", 2);
    auto exported = b.Export();
    ASSERT_EQ(exported.size(), 4u);
    EXPECT_EQ(exported[0].first, "i");
    EXPECT_EQ(std::get<int>(exported[0].second), 2);
    EXPECT_EQ(exported[3].first, "b");
    // A getter looks only in the table of its own type, so a key held as a string is out of range
    // for GetInt.
    EXPECT_THROW(b.GetInt("s"), std::out_of_range);
    // Setting the key in a second table is accepted; the clash comes out only when Export brings
    // the tables together.
    b.SetBool("i", false);
    EXPECT_THROW(b.Export(), std::logic_error);
}

TEST_F(ConfigTest, ACachedValueOverridesItsDefaultBeforeTheFirstFetch) {
    // Seeded before the provider exists, as an earlier run would have left them. A bool is kept as
    // an int, so 0 must win over the default of true, while ad_level, not seeded, keeps its
    // default of 10.
    store.SetString("level_rate", "1,2");
    store.SetInt("show_banner", 0);
    FirebaseConfigProvider provider(service, std::make_shared<PlayPrefCache>());
    provider.SetDefaultValues(Blueprint()).Forget();
    EXPECT_EQ(provider.GetValue("level_rate")->String(), "1,2");
    EXPECT_FALSE(provider.GetValue("show_banner")->Boolean());
    EXPECT_EQ(provider.GetValue("ad_level")->Int(), 10);
}

TEST_F(ConfigTest, AGoodFetchCachesEveryKeyAndFailuresReportTheirReason) {
    FirebaseConfigProvider provider(service, std::make_shared<PlayPrefCache>());
    int successes = 0;
    std::vector<ConfigFetchError> errors;
    provider.OnFetchSuccess.Add([&] { ++successes; });
    provider.OnFetchError.Add([&](ConfigFetchError e) { errors.push_back(e); });
    provider.SetDefaultValues(Blueprint()).Forget();
    // 4294967298 is 2^32 + 2, one step past what an int can hold, so reading it as an int gives 2.
    service.remote = {{"ad_level", "4294967298"}, {"show_banner", "false"}};
    provider.Fetch().Forget();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(provider.GetValue("ad_level")->Int(), 2);  // the low 32 bits
    // The fallback of -1 tells a stored false, which is 0, from a key that was never cached.
    EXPECT_EQ(store.GetInt("show_banner", -1), 0);
    EXPECT_EQ(store.GetString("level_rate"), "5,35,65");  // undefined remotely: the default is cached
    EXPECT_FLOAT_EQ(store.GetFloat("ads_interval"), 60.0f);
    using services::RemoteFetchFailure;
    // The cast value 9 stands for a reason the provider doesn't know, which has to arrive as
    // Unidentified.
    for (auto reason : {RemoteFetchFailure::Throttled, RemoteFetchFailure::Invalid, RemoteFetchFailure::Error,
                        static_cast<RemoteFetchFailure>(9)}) {
        service.next = {services::RemoteFetchStatus::Failure, reason, {}};
        provider.Fetch().Forget();
    }
    EXPECT_EQ(errors, (std::vector<ConfigFetchError>{ConfigFetchError::Throttle, ConfigFetchError::Invalid,
                                                     ConfigFetchError::Error, ConfigFetchError::Unidentified}));
    // A fetch that ends still pending raises neither event, so the counts stay at one success and
    // four errors.
    service.next = {services::RemoteFetchStatus::Pending, {}, {}};
    provider.Fetch().Forget();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(ConfigTest, TheOlderStepRegistersItsDefaultsAndLogsAfterAFetch) {
    FirebaseConfigProvider provider(service, std::make_shared<PlayPrefCache>());
    Configs::ConfigInitStep step(provider, "1.0.0");
    step.Initialize({}).Forget();
    EXPECT_EQ(provider.GetValue("level_rate")->String(), "5,15,25,35,45,55,65,75");
    // The step writes these lines at Error level although nothing failed, so the search has to use
    // that level.
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[RemoteConfig] Client version: 1.0.0"), 1);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[RemoteConfig] Brush Lock 5"), 1);
    Qorv::RemoteConfig::GoogleSheetConfigValue v("k", "2.5");
    EXPECT_DOUBLE_EQ(v.Double(), 2.5);
    // Text with a fraction is refused as an int, not cut down to 2.
    EXPECT_THROW(v.Int(), std::invalid_argument);
}

TEST_F(ConfigTest, TheProviderOverTheLocalServiceFetchesFromAServer) {
    LoopbackServer server;
    server.Answer("/config", 200, R"({"ad_level": 7, "show_banner": "false"})");
    server.Answer("/broken", 200, "{");
    // The broken path must go first: both rounds share one store, and the check that ad_level was
    // not cached would fail once the good round had written 7.
    for (const char* path : {"/broken", "/config"}) {
        services::LocalRemoteConfig service({server.Url(path), folder.File("active"), 2, 0});
        FirebaseConfigProvider provider(service, std::make_shared<PlayPrefCache>());
        std::vector<ConfigFetchError> errors;
        provider.OnFetchError.Add([&](ConfigFetchError e) { errors.push_back(e); });
        provider.SetDefaultValues(Blueprint()).Forget();
        auto fetch = provider.Fetch();
        // A real request needs the engine stepped to finish. Up to 2000 steps with a 1 ms sleep
        // give it at least two seconds before the assertion names the path that hung.
        for (int i = 0; i < 2000 && !fetch.IsDone(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(fetch.IsDone()) << path;
        if (std::string(path) == "/broken") {
            // The server answers 200, but the body "{" is not whole JSON, so the fetch counts as
            // Invalid; the default stays and nothing reaches the cache.
            EXPECT_EQ(errors, std::vector<ConfigFetchError>{ConfigFetchError::Invalid});
            EXPECT_EQ(provider.GetValue("ad_level")->Int(), 10);
            EXPECT_FALSE(store.HasKey("ad_level"));
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(provider.GetValue("ad_level")->Int(), 7);
            EXPECT_EQ(store.GetInt("ad_level"), 7);
            EXPECT_EQ(store.GetInt("show_banner", -1), 0);
        }
    }
}

}  // namespace
