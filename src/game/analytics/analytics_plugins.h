#pragma once
// The six plug-ins that turn what happens in the game into analytics and attribution events. They
// sit under the game's plug-in installer, listen only (bus records, the broadcaster's "hint" and
// "skip", the ad formats' impressions) and never call back into the game. Numbers travel as plain
// decimal text. Install adds exactly the listeners that Uninstall removes; Begin and End do
// nothing. A fault inside a bus handler ends that handler's task: the event is lost, the game goes on.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "framework/core/disposable.h"
#include "framework/plugins/plugins.h"

namespace Games {
class GameContext;
class LevelStarted;
class LevelCompleted;
}  // namespace Games
namespace Tavo::Ads::Adapters {
class IAdAdapter;
class ImpressionData;
enum class AdFormat : std::int32_t;
}  // namespace Tavo::Ads::Adapters
namespace Tavo::Games {
class IDisposable;
}

namespace Tracking {

/// Shared by the six: the context they read through, and the do-nothing Begin and End.
class AnalyticsPlugin : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<AnalyticsPlugin>& f);

    engine::Ref<Games::GameContext> gameContext;

protected:
    /// The level the player is on (`GameData.CurrentLevelOrder`) as text; "" without a context.
    std::string CurrentLevel() const;
    std::string CurrentMode() const;
    /// The attribution events of a level reached: "sng_level_achieved" with its order, and at the
    /// milestone orders also "sng_level_achieved_<order>".
    void SendLevelAchieved(int order) const;
};

/// "level_status" (start) and "level_start" at every level start.
class LogLevelStartPlugin final : public AnalyticsPlugin {
public:
    static void Describe(engine::Fields<LogLevelStartPlugin>& f) { f.Inherit<AnalyticsPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    void LevelStartedHandler(const Games::LevelStarted& started);

private:
    std::shared_ptr<Tavo::Games::IDisposable> levelStartedSub;
};

/// "level_status" (finish), "level_end" and the attribution events at a win, with whether the
/// player took a hint or a skip since the level started and how long it took.
class LogLevelCompletedPlugin final : public AnalyticsPlugin {
public:
    static void Describe(engine::Fields<LogLevelCompletedPlugin>& f) { f.Inherit<AnalyticsPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    void LevelStartedHandler(const Games::LevelStarted& started);
    void LevelCompletedHandler(const Games::LevelCompleted& completed);
    void HelpHandler() { useHelp = true; }

private:
    std::shared_ptr<Tavo::Games::IDisposable> levelCompletedSub;
    std::shared_ptr<Tavo::Games::IDisposable> levelStartSub;
    bool useHelp = false;
    double startTime = 0;  // wall-clock seconds when the level started
};

/// "click_shop_item" and "buy_eraser_gold" from the eraser shop's bus records.
class LogUnlockEraser final : public AnalyticsPlugin {
public:
    static void Describe(engine::Fields<LogUnlockEraser>& f) { f.Inherit<AnalyticsPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

private:
    Tavo::Games::DisposableBag disposableBag;
};

}  // namespace Tracking

/// "ad_revenue_sdk" for every paid impression of any format. It listens on the outermost layer
/// of each format's chain, so it hears an impression before the inner reporting layers do.
class LogAdLtvPlugin final : public Tracking::AnalyticsPlugin {
public:
    static void Describe(engine::Fields<LogAdLtvPlugin>& f) { f.Inherit<Tracking::AnalyticsPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    /// Adds (removes) the handler on the six format adapters `ads` holds now.
    void Subscribe(Tavo::Ads::Adapters::IAdAdapter& ads);
    void Unsubscribe(Tavo::Ads::Adapters::IAdAdapter& ads);
    void ImpressionSuccessHandler(const Tavo::Ads::Adapters::ImpressionData& impression);
    /// The format as the event names it; "" for one it does not know.
    static std::string ConvertAdFormat(Tavo::Ads::Adapters::AdFormat format);
};

/// "hint" whenever a hint is granted.
class LogHintLevelShow final : public Tracking::AnalyticsPlugin {
public:
    static void Describe(engine::Fields<LogHintLevelShow>& f) { f.Inherit<Tracking::AnalyticsPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    void HintHandler();
};

/// "skip" and the attribution events of the level skipped.
class LogLevelSkipPlugin final : public Tracking::AnalyticsPlugin {
public:
    static void Describe(engine::Fields<LogLevelSkipPlugin>& f) { f.Inherit<Tracking::AnalyticsPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    void SkipHandler();
};
