#pragma once
// In-scene ads: some level pictures carry a placement of the in-scene ad SDK on a board of their
// own. GadsmeAdsPlugin starts the SDK once consent is settled, reports every impression to
// analytics and to the attribution service, and on the game scene's "showgadsmeads" and
// "hidegadsmeads", each naming the level's player, switches that level's placement on (when remote configuration lists
// the level) or off. HideInGameAdsPlugin only switches it off after a win; InGameAdsPlugin only
// starts the SDK and reports. GadsmeCustomInteraction, beside a placement in a level template,
// takes over the SDK's touch handling with a ray cast of its own. Main thread only.

#include <memory>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/input/finger.h"
#include "framework/plugins/plugins.h"

namespace services {
class IInSceneAdSdk;
class InScenePlacement;
struct InSceneImpression;
}  // namespace services
namespace Games {
class GameContext;
class LevelPlayer;
}  // namespace Games

namespace Ads {

/// The SDK's start, shared by the plug-ins that start it.
engine::Task<> StartInSceneSdk(engine::Ref<Games::GameContext> context);

class GadsmeAdsPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<GadsmeAdsPlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    void ShowGadsMeAdsHandler(Games::LevelPlayer* levelPlayer);
    void HideGadsMeAdsHandler(Games::LevelPlayer* levelPlayer);
    void SetActiveGadsMeAds(bool enable);
    engine::Task<> InitGadsMeAds();
    void AdImpressionHandler(const services::InSceneImpression& impression);
    void LogAdRevenueEvent(const services::InSceneImpression& impression);

    engine::Ref<Games::GameContext> gameContext;
    engine::Ref<services::InScenePlacement> gadsmeAds;

private:
    std::shared_ptr<services::IInSceneAdSdk> sdk_;
};

class HideInGameAdsPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<HideInGameAdsPlugin>& f) { f.Inherit<Tavo::Games::Plugins::MonoPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    void HideGadsmeAdsHandler(Games::LevelPlayer* levelPlayer);
};

namespace InGameAds {

class InGameAdsPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<InGameAdsPlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    void AdImpressionHandler(const services::InSceneImpression& impression);

    engine::Ref<Games::GameContext> gameContext;

private:
    std::shared_ptr<services::IInSceneAdSdk> sdk_;
};

}  // namespace InGameAds

/// Beside a placement in a level: a finger down whose ray from the main camera meets a collider
/// on `layerMask` within 50 units touches the placement. Listens while it lives.
class GadsmeCustomInteraction final : public engine::Component {
public:
    static constexpr float RayLength = 50;
    static void Describe(engine::Fields<GadsmeCustomInteraction>& f);
    void Start() override;
    void OnDestroy() override;
    void HandleOnFingerDown(const engine::Finger& finger);

    std::uint32_t layerMask = 1;
    engine::Ref<services::InScenePlacement> placement;

private:
    bool listening_ = false;
};

}  // namespace Ads
