/*
 * Serves configuration from a blueprint that tests can change, and writes what the recording
 * services are told into one Heard, so that the order of calls across services can be checked. A
 * recorder keeps a reference to that Heard, which must therefore outlive it. The fixture makes its
 * stored settings the ones engine::Prefs uses before the test body runs, and takes them away again
 * in its destructor.
 */
#pragma once
// What the ad tests of the game share: remote configuration from the game's own defaults with a
// few values changed, services that record what they hear, and a stored-settings folder of
// their own.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/config_blueprint.h"
#include "data/config/config_provider.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "game/config/remote_keys.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/social_service.h"
#include "support/engine_fixture.h"

namespace ads_test {

/// The game's defaults; `Set` changes one (as text, read by the key's type).
class DefaultsConfig final : public Tavo::Configs::IConfigProvider {
public:
    DefaultsConfig() : blueprint_(Games::ConfigKeys::BuildBlueprint("1.0")) {}
    void Set(const std::string& key, bool value) { blueprint_->SetBool(key, value); }
    void SetInt(const std::string& key, int value) { blueprint_->SetInt(key, value); }
    void SetFloat(const std::string& key, float value) { blueprint_->SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) { blueprint_->SetString(key, value); }

    std::shared_ptr<Tavo::Configs::IConfigValue> GetValue(const std::string& key) const override {
        // The value shares the blueprint and looks the key up on each read, so one handed out
        // earlier also shows a later Set.
        return std::make_shared<Value>(blueprint_, key);
    }
    engine::Task<> SetDefaultValues(std::shared_ptr<Tavo::Configs::IConfigBlueprint>) override { co_return; }
    engine::Task<> Fetch() override { co_return; }

private:
    class Value final : public Tavo::Configs::IConfigValue {
    public:
        Value(std::shared_ptr<Tavo::Configs::IConfigBlueprint> b, std::string key) : b_(std::move(b)), key_(key) {}
        // An integer key read as a float gives its integer, so 30 reads as 30.0; a key of neither
        // kind gives 0. The other readers do not convert.
        float Float() const override { return Has(b_->FloatKeys()) ? b_->GetFloat(key_) : static_cast<float>(Int()); }
        int Int() const override { return Has(b_->IntKeys()) ? b_->GetInt(key_) : 0; }
        std::string String() const override { return Has(b_->StringKeys()) ? b_->GetString(key_) : ""; }
        bool Boolean() const override { return Has(b_->BoolKeys()) && b_->GetBool(key_); }

    private:
        // Checked before each typed read, so the blueprint is only asked for keys it lists under
        // that kind; an unknown key falls to 0, an empty string or false.
        bool Has(const std::vector<std::string>& keys) const {
            return std::find(keys.begin(), keys.end(), key_) != keys.end();
        }
        std::shared_ptr<Tavo::Configs::IConfigBlueprint> b_;
        std::string key_;
    };
    std::shared_ptr<Tavo::Configs::IConfigBlueprint> blueprint_;
};

/// Every event and revenue report a service hears, as "name" lines in order.
struct Heard {
    std::vector<std::string> lines;
    // Only analytics events add here, so an index into `params` is not an index into `lines`: two
    // analytics events and one revenue report make three lines but two entries.
    std::vector<services::EventParams> params;
};

class RecordingAttribution final : public services::IAttributionService {
public:
    explicit RecordingAttribution(Heard& heard) : heard_(heard) {}
    void Initialize() override { ++starts; }
    void Event(const std::string& name, const services::EventParams&) override {
        heard_.lines.push_back("attribution " + name);
    }
    void AdRevenue(const std::string& platform, const std::string& currency, double) override {
        heard_.lines.push_back("attribution revenue " + platform + " " + currency);
    }
    void SetCustomUserId(const std::string& id) override { userId = id; }
    void TrackingOptIn() override { heard_.lines.push_back("attribution opt-in"); }
    std::string userId;
    int starts = 0;

private:
    Heard& heard_;
};

class RecordingAnalytics final : public services::IAnalyticsService {
public:
    explicit RecordingAnalytics(Heard& heard) : heard_(heard) {}
    void LogEvent(const std::string& name, const services::EventParams& params) override {
        heard_.lines.push_back("analytics " + name);
        heard_.params.push_back(params);
    }

private:
    Heard& heard_;
};

class RecordingSignals final : public services::IBiddingSignals {
public:
    int pushed = 0;
    bool answer = true;
    // With `answer` false, `done` is never called and the caller has to end its wait by itself.
    // Otherwise it is called before this returns.
    void Initialize(const std::string&, const services::EventParams&,
                    std::function<void(int, std::string)> done) override {
        if (answer) done(0, "ok");
    }
    void SetLogLevel(int) override {}
    void PutPublisherSignals(const services::EventParams&) override { ++pushed; }
};

/// A headless engine with stored settings in a folder of its own.
class AdTest : public testing_support::EngineTest {
protected:
    AdTest() {
        static int n = 0;
        // The process id keeps test programs that run at once apart, and the counter does so for
        // the tests within one: process 812 gets td-ads-812-1, then td-ads-812-2. What an earlier
        // process with the same id left there is removed first.
        dir_ = std::filesystem::temp_directory_path() /
               ("td-ads-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        settings_ =
            std::make_unique<engine::StoredSettings>(engine::DiskFileSystem::Instance(), (dir_ / "settings").string());
        engine::Prefs::Use(settings_.get());
    }
    ~AdTest() override {
        // Prefs was given a bare pointer, so it is cleared here, before settings_ is destroyed
        // with the other members.
        engine::Prefs::Use(nullptr);
        std::error_code ec;
        // With an error code, a folder that cannot be deleted does not throw out of the
        // destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    /// Runs frames for `seconds` of game time.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    Heard heard;
    DefaultsConfig config;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::StoredSettings> settings_;
};

}  // namespace ads_test
