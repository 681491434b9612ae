/*
 * Serves configuration values kept as text in a sheet and, separately, runs a start-up step over a
 * configuration provider. Looking up a sheet value does not parse it; a typed getter does, so a
 * malformed cell surfaces where the value is read. A sheet fetch turns the asset's completion
 * callback into a task that can be awaited.
 */
#include "data/config/sheet_config.h"

#include <stdexcept>

#include "data/sheet/converter.h"
#include "data/sheet/rsd_asset.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace Qorv::RemoteConfig {

namespace {
[[noreturn]] void Malformed(const std::string& key, const std::string& text, const char* kind) {
    throw std::invalid_argument("config \"" + key + "\": \"" + text + "\" is not " + kind);
}
}  // namespace

double GoogleSheetConfigValue::Double() const {
    double d = 0;
    if (!Sheet::ParseInvariantDouble(text_, d)) Malformed(key_, text_, "a number");
    return d;
}
float GoogleSheetConfigValue::Float() const { return static_cast<float>(Double()); }
std::int64_t GoogleSheetConfigValue::Long() const {
    std::int64_t i = 0;
    if (!Sheet::ParseInvariantInt(text_, i)) Malformed(key_, text_, "a whole number");
    return i;
}
int GoogleSheetConfigValue::Int() const {
    std::int64_t i = Long();
    // Checked instead of narrowed: 2147483647 passes, while 2147483648 throws with the original
    // text in the message.
    if (i < INT32_MIN || i > INT32_MAX) Malformed(key_, text_, "a 32-bit number");
    return static_cast<int>(i);
}
bool GoogleSheetConfigValue::Boolean() const {
    bool b = false;
    if (!Sheet::ParseInvariantBool(text_, b)) Malformed(key_, text_, "true or false");
    return b;
}

// Scans the rows in order on each call, so the first of several rows with one Id wins. The result
// holds its own copies of key and text and does not depend on the row afterwards.
std::optional<GoogleSheetConfigValue> GoogleSheetConfigRepository::GetValue(const std::string& key) const {
    for (const auto& row : asset_.GetSheet<GoogleSheetConfigData>())
        if (row.Id == key) return GoogleSheetConfigValue(key, row.Value);
    return std::nullopt;
}

namespace {
engine::Task<> PullAndWait(Sheet::RSDAsset* asset, engine::CancellationToken token) {
    // The callback shares ownership of this state, so a report that arrives after the coroutine
    // has gone still writes to live memory.
    auto state = std::make_shared<std::pair<bool, bool>>(false, false);  // reported, success
    // A pull that did not start has to throw here, since the loop below waits for a report. If the
    // callback runs inside PullData, the loop is never entered.
    if (!asset->PullData([state](bool success) { *state = {true, success}; }))
        throw std::runtime_error("the sheet pull could not start");
    while (!state->first) co_await engine::DelayMs(50, token, engine::TimeKind::Unscaled);
    if (!state->second) throw std::runtime_error("the sheet pull failed");
}
}  // namespace

engine::Task<> GoogleSheetConfigRepository::Fetch(engine::CancellationToken token) {
    return PullAndWait(&asset_, token);
}

}  // namespace Qorv::RemoteConfig

namespace Configs {

std::shared_ptr<Tavo::Configs::ConfigBlueprint> ConfigInitStep::Defaults() const {
    auto b = std::make_shared<Tavo::Configs::ConfigBlueprint>();
    // The setter chosen here fixes the table and so the type of the entry: level_hint is text
    // although its default looks like a number.
    b->SetString("level_dev", "")
        .SetString("level_prod", "")
        .SetString("level_bonus", "")
        .SetString("client_version", clientVersion_)
        .SetInt("ad_level", 5)
        .SetFloat("ads_interval", 60.0f)
        .SetString("level_rate", "5,15,25,35,45,55,65,75")
        .SetString("level_hint", "1")
        .SetFloat("brain_hint_cost", 50.0f)
        .SetFloat("brain_hint_cost", 50.0f)
        .SetFloat("brain_reward_win", 50.0f)
        .SetFloat("brain_playagain_cost", 100.0f)
        .SetInt("lock_level", 5)
        .SetInt("lock_bursh", 5);
    return b;
}

engine::Task<> ConfigInitStep::Initialize(engine::CancellationSource source) {
    co_await provider_.SetDefaultValues(Defaults());
    // Added before the fetch starts, so the success event finds the listener. The listener
    // captures a bare this, so the step must outlive the fetch.
    engine::Connection c = provider_.OnFetchSuccess.Add([this] { OnFetched(); });
    co_await provider_.Fetch();
    (void)c;
}

void ConfigInitStep::OnFetched() {
    auto text = [this](const char* key) { return provider_.GetValue(key)->String(); };
    engine::Log::Error("[RemoteConfig] Client version: " + text("client_version"));
    engine::Log::Error("[RemoteConfig] Level Dev: " + text("level_dev"));
    engine::Log::Error("[RemoteConfig] Level Prod: " + text("level_prod"));
    engine::Log::Error("[RemoteConfig] Level Bonus: " + text("level_bonus"));
    engine::Log::Error("[RemoteConfig] Ad Level: " + text("ad_level"));
    engine::Log::Error("[RemoteConfig] Ad Cooldown " + text("ads_interval"));
    engine::Log::Error("[RemoteConfig] Rate Level " + text("level_rate"));
    engine::Log::Error("[RemoteConfig] Hint Level " + text("level_hint"));
    engine::Log::Error("[RemoteConfig] Level Lock " + text("lock_level"));
    engine::Log::Error("[RemoteConfig] Brush Lock " + text("lock_bursh"));
}

}  // namespace Configs
