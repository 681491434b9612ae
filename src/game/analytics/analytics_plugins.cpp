/*
 * Turns bus records, broadcaster messages and ad impressions into tracking records, which Send
 * passes to the context's tracker; events for a level reached go separately to the platform's
 * attribution service. Bus subscriptions are kept as disposables, while broadcaster and impression
 * listeners are taken off by naming the same object and member again. The context is looked up
 * anew at each event, so a missing one drops the record without an error. The help flag and
 * duration of a win rely on LevelStarted having been heard before LevelCompleted.
 */
#include "game/analytics/analytics_plugins.h"

#include <cmath>

#include "ads/core/adapters.h"
#include "analytics/tracking/other_records.h"
#include "analytics/tracking/records.h"
#include "data/player/game_data.h"
#include "engine/core/broadcaster.h"
#include "engine/host/host.h"
#include "framework/events/async_message_bus.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "services/attribution_service.h"

namespace Tracking {
namespace {

using namespace Tavo::Analytics::Tracking::Trackers;
using Tavo::Analytics::Tracking::IEventData;

// Also the stem of the milestone event names, so changing it renames those as well.
constexpr const char* kLevelAchieved = "sng_level_achieved";
constexpr const char* kLevelAchievedAttribute = "sng_attr_level";
constexpr int kMilestones[] = {20, 50, 100, 150, 200};

// Drops the record silently when there is no context or no tracker, which is why handlers can pass
// the result of TryGet() unchecked.
void Send(const Games::GameContext* context, const IEventData& record) {
    if (context && context->Tracker()) context->Tracker()->LogEvent(record);
}

/// Subscribes a member handler of `plugin` to bus record T; the handler runs to its end inside
/// the publish.
template <class T, class P>
std::shared_ptr<Tavo::Games::IDisposable> Listen(const Games::GameContext* context, P* plugin,
                                                 void (P::*handler)(const T&)) {
    // The null returned here is accepted by Dispose, so Uninstall needs no check of whether
    // Install managed to subscribe.
    if (!context || !context->EventSubscriber()) return nullptr;
    // The lambda holds a bare pointer to the plug-in, so the subscription has to be disposed
    // before the plug-in is destroyed. The handler's reference points at the lambda's own copy of
    // the record and must not be kept after the call.
    return context->EventSubscriber()->Subscribe<T>([plugin, handler](T record, engine::CancellationToken) {
        (plugin->*handler)(record);
        return engine::CompletedTask();
    });
}

// Takes the holder by reference and empties it, so a second Uninstall finds null and does nothing.
void Dispose(std::shared_ptr<Tavo::Games::IDisposable>& subscription) {
    if (subscription) subscription->Dispose();
    subscription.reset();
}

}  // namespace

void AnalyticsPlugin::Describe(engine::Fields<AnalyticsPlugin>& f) {
    f.Inherit<Tavo::Games::Plugins::MonoPlugin>();
    // The link may be absent: code that reads it goes through TryGet and handles null.
    f.Optional("gameContext", &AnalyticsPlugin::gameContext);
}

// Reads the game data at the moment of the call, whereas the orders in bus records were fixed when
// the record was made.
std::string AnalyticsPlugin::CurrentLevel() const {
    const Games::GameContext* context = gameContext.TryGet();
    return context ? std::to_string(context->GetGameData().CurrentLevelOrder) : std::string();
}

std::string AnalyticsPlugin::CurrentMode() const {
    const Games::GameContext* context = gameContext.TryGet();
    return context ? context->GetGameData().CurrentGameMode : std::string();
}

// Works without a game context, as the attribution service comes from the platform; with no
// service nothing is sent.
void AnalyticsPlugin::SendLevelAchieved(int order) const {
    const auto& attribution = Games::GameContext::Platform().attribution;
    if (!attribution) return;
    attribution->Event(kLevelAchieved, {{kLevelAchievedAttribute, engine::Data(static_cast<std::int64_t>(order))}});
    // The general event has already gone out, so order 50 sends two events, "sng_level_achieved"
    // and "sng_level_achieved_50", while order 51 sends only the first. The milestones are
    // distinct, so at most one of them matches.
    for (int milestone : kMilestones)
        if (order == milestone) attribution->Event(kLevelAchieved + std::string("_") + std::to_string(order));
}

// ---- level start

engine::Task<> LogLevelStartPlugin::Install() {
    levelStartedSub = Listen(gameContext.TryGet(), this, &LogLevelStartPlugin::LevelStartedHandler);
    co_return;
}

engine::Task<> LogLevelStartPlugin::Uninstall() {
    Dispose(levelStartedSub);
    co_return;
}

// The two records take their level from different places: "level_status" from the bus record,
// "level_start" from the game data through CurrentLevel.
void LogLevelStartPlugin::LevelStartedHandler(const Games::LevelStarted& started) {
    Feature_LEVEL_STATUS status;
    status.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_start;
    status.level = std::to_string(started.LevelOrder());
    Send(gameContext.TryGet(), status);
    Feature_LEVEL_START start;
    start.level = CurrentLevel();
    start.level_mode = CurrentMode();
    Send(gameContext.TryGet(), start);
}

// ---- level end

engine::Task<> LogLevelCompletedPlugin::Install() {
    levelCompletedSub = Listen(gameContext.TryGet(), this, &LogLevelCompletedPlugin::LevelCompletedHandler);
    // Level starts are heard here too because they reset the help flag and the clock that the
    // completion handler reads.
    levelStartSub = Listen(gameContext.TryGet(), this, &LogLevelCompletedPlugin::LevelStartedHandler);
    // Hint and skip share one handler: the report says only whether help was used, not which kind
    // or how often.
    engine::Broadcaster::AddListener(Games::Messages::kHint, this, &LogLevelCompletedPlugin::HelpHandler);
    engine::Broadcaster::AddListener(Games::Messages::kSkip, this, &LogLevelCompletedPlugin::HelpHandler);
    co_return;
}

engine::Task<> LogLevelCompletedPlugin::Uninstall() {
    Dispose(levelCompletedSub);
    Dispose(levelStartSub);
    engine::Broadcaster::RemoveListener(Games::Messages::kHint, this, &LogLevelCompletedPlugin::HelpHandler);
    engine::Broadcaster::RemoveListener(Games::Messages::kSkip, this, &LogLevelCompletedPlugin::HelpHandler);
    co_return;
}

// Opens a new measurement. Without the reset, a hint taken in one level would still count as help
// in the next.
void LogLevelCompletedPlugin::LevelStartedHandler(const Games::LevelStarted&) {
    useHelp = false;
    startTime = engine::WallClockNow();
}

void LogLevelCompletedPlugin::LevelCompletedHandler(const Games::LevelCompleted& completed) {
    // The whole number of seconds the level took, minutes included: a 75 s level reports "75".
    double elapsed = std::max(0.0, engine::WallClockNow() - startTime);
    Feature_LEVEL_STATUS status;
    status.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_finish;
    // The flag is read but not cleared here; it stays set until the next LevelStarted.
    status.use_help = useHelp ? Feature_LEVEL_STATUS::USE_HELP::_yes : Feature_LEVEL_STATUS::USE_HELP::_no;
    status.level = std::to_string(completed.LevelOrder());
    // 59.9 s gives "59", and a clock set back during the level gives "0" through the clamp above.
    // The integer cast matters, since std::to_string of a double would write "59.000000".
    status.duration = std::to_string(static_cast<std::int64_t>(std::floor(elapsed)));
    Send(gameContext.TryGet(), status);
    Feature_LEVEL_END end;
    end.level = CurrentLevel();
    end.level_mode = CurrentMode();
    // This handler runs only for completed levels, so the value is a constant.
    end.success = "true";
    Send(gameContext.TryGet(), end);
    SendLevelAchieved(completed.LevelOrder());
}

// ---- eraser shop

engine::Task<> LogUnlockEraser::Install() {
    // Leaving early keeps the bag empty; records are then not heard until another Install finds a
    // subscriber.
    Games::GameContext* context = gameContext.TryGet();
    if (!context || !context->EventSubscriber()) co_return;
    auto& subscriber = *context->EventSubscriber();
    // Both lambdas capture this, so the bag must be disposed while the plug-in is still alive.
    disposableBag.Add(subscriber.Subscribe<ShopItemClicked>([this](ShopItemClicked clicked, engine::CancellationToken) {
        Feature_CLICK_SHOP_ITEM record;
        record.item_id = clicked.ID();
        Send(gameContext.TryGet(), record);
        return engine::CompletedTask();
    }));
    disposableBag.Add(subscriber.Subscribe<ShopViews::ShopItemUnlocked>(
        [this](ShopViews::ShopItemUnlocked unlocked, engine::CancellationToken) {
            Feature_BUY_ERASER_GOLD record;
            record.id = unlocked.ItemId();
            Send(gameContext.TryGet(), record);
            return engine::CompletedTask();
        }));
}

engine::Task<> LogUnlockEraser::Uninstall() {
    disposableBag.Dispose();
    co_return;
}

}  // namespace Tracking

// ---- ad revenue

using Tavo::Ads::Adapters::AdFormat;

// A format without a case here is still reported, but with an empty ad_format, so a new format
// needs its own line.
std::string LogAdLtvPlugin::ConvertAdFormat(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            return "rewarded";
        case AdFormat::AppOpen:
            return "appopen";
        case AdFormat::Mrec:
            return "mrec";
        case AdFormat::CollapsibleBanner:
            return "collapsible";
        default:
            return "";
    }
}

namespace {
// Null when the context or its ad root is missing; Install and Uninstall then skip their work.
std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> AdRoot(Games::GameContext* context) {
    return context ? context->Ads() : nullptr;
}
}  // namespace

engine::Task<> LogAdLtvPlugin::Install() {
    if (auto ads = AdRoot(gameContext.TryGet())) Subscribe(*ads);
    co_return;
}

engine::Task<> LogAdLtvPlugin::Uninstall() {
    // The root is asked for again, not kept from Install, so removal acts on the adapters the
    // context returns at this point.
    if (auto ads = AdRoot(gameContext.TryGet())) Unsubscribe(*ads);
    co_return;
}

// A format whose adapter is null is skipped. The list must stay in step with Unsubscribe, or a
// handler added here would outlive Uninstall.
void LogAdLtvPlugin::Subscribe(Tavo::Ads::Adapters::IAdAdapter& ads) {
    const auto handler = &LogAdLtvPlugin::ImpressionSuccessHandler;
    if (auto a = ads.Banner()) a->OnImpressionSuccess.Add(this, handler);
    if (auto a = ads.Interstitial()) a->OnImpressionSuccess.Add(this, handler);
    if (auto a = ads.RewardVideo()) a->OnImpressionSuccess.Add(this, handler);
    if (auto a = ads.Mrec()) a->OnImpressionSuccess.Add(this, handler);
    if (auto a = ads.AppOpen()) a->OnImpressionSuccess.Add(this, handler);
    if (auto a = ads.CollapsibleBanner()) a->OnImpressionSuccess.Add(this, handler);
}

void LogAdLtvPlugin::Unsubscribe(Tavo::Ads::Adapters::IAdAdapter& ads) {
    const auto handler = &LogAdLtvPlugin::ImpressionSuccessHandler;
    if (auto a = ads.Banner()) a->OnImpressionSuccess.Remove(this, handler);
    if (auto a = ads.Interstitial()) a->OnImpressionSuccess.Remove(this, handler);
    if (auto a = ads.RewardVideo()) a->OnImpressionSuccess.Remove(this, handler);
    if (auto a = ads.Mrec()) a->OnImpressionSuccess.Remove(this, handler);
    if (auto a = ads.AppOpen()) a->OnImpressionSuccess.Remove(this, handler);
    if (auto a = ads.CollapsibleBanner()) a->OnImpressionSuccess.Remove(this, handler);
}

// Level and mode are those of the game data when the impression arrives; format, revenue,
// placement and network come from the impression itself.
void LogAdLtvPlugin::ImpressionSuccessHandler(const Tavo::Ads::Adapters::ImpressionData& impression) {
    Tavo::Analytics::Tracking::Trackers::Feature_AD_REVENUE_SDK record;
    record.level = CurrentLevel();
    record.play_mode = CurrentMode();
    record.ad_format = ConvertAdFormat(impression.GetAdFormat());
    record.value = Tavo::Ads::Adapters::PlainDecimal(impression.Revenue());
    record.location = impression.InGamePlacement().location;
    record.ad_network = impression.AdNetwork();
    Tracking::Send(gameContext.TryGet(), record);
}

// ---- hint and skip

engine::Task<> LogHintLevelShow::Install() {
    // LogLevelCompletedPlugin listens to the same message, so one hint both sends this event and
    // marks the level as helped.
    engine::Broadcaster::AddListener(Games::Messages::kHint, this, &LogHintLevelShow::HintHandler);
    co_return;
}

engine::Task<> LogHintLevelShow::Uninstall() {
    engine::Broadcaster::RemoveListener(Games::Messages::kHint, this, &LogHintLevelShow::HintHandler);
    co_return;
}

void LogHintLevelShow::HintHandler() {
    Tavo::Analytics::Tracking::Trackers::Feature_HINT record;
    record.level = CurrentLevel();
    Tracking::Send(gameContext.TryGet(), record);
}

engine::Task<> LogLevelSkipPlugin::Install() {
    engine::Broadcaster::AddListener(Games::Messages::kSkip, this, &LogLevelSkipPlugin::SkipHandler);
    co_return;
}

engine::Task<> LogLevelSkipPlugin::Uninstall() {
    engine::Broadcaster::RemoveListener(Games::Messages::kSkip, this, &LogLevelSkipPlugin::SkipHandler);
    co_return;
}

// Without a context there is no order to report, so neither event is sent. The order is read once
// so that both carry the same level. A skipped level counts as achieved for attribution: skipping
// level 20 also sends "sng_level_achieved_20".
void LogLevelSkipPlugin::SkipHandler() {
    Games::GameContext* context = gameContext.TryGet();
    if (!context) return;
    int order = context->GetGameData().CurrentLevelOrder;
    Tavo::Analytics::Tracking::Trackers::Feature_SKIP record;
    record.level = std::to_string(order);
    Tracking::Send(context, record);
    SendLevelAchieved(order);
}
