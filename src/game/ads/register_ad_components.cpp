/*
 * Puts the ad plug-ins and the in-scene touch component on the engine's component registry, one
 * templated call per type. The list is written by hand, so a new component of this namespace needs
 * its own line here.
 */
#include "game/ads/register_ad_components.h"

#include "engine/scene/component.h"
#include "game/ads/ad_plugins.h"
#include "game/ads/in_scene_ads.h"

namespace Ads {
void RegisterAdComponents() {
    engine::ComponentRegistry::Register<DelayInterAfterShowReward>();
    engine::ComponentRegistry::Register<ShowAdLevelCompletePlugin>();
    engine::ComponentRegistry::Register<ShowOpenAdAfterBootPlugin>();
    engine::ComponentRegistry::Register<ShowOpenAdOnResumePlugin>();
    engine::ComponentRegistry::Register<LoadFirstAdsPlugin>();
    engine::ComponentRegistry::Register<GadsmeAdsPlugin>();
    engine::ComponentRegistry::Register<HideInGameAdsPlugin>();
    engine::ComponentRegistry::Register<InGameAds::InGameAdsPlugin>();
    engine::ComponentRegistry::Register<GadsmeCustomInteraction>();
}
}  // namespace Ads
