/*
 * Connects the in-scene ad SDK to the game: starts it, forwards its impressions to analytics and
 * attribution, and switches a level's placement on or off. StartInSceneSdk is the shared start for
 * the two reporting plug-ins, which subscribe to impressions once it has finished. Show and hide
 * requests arrive as broadcast messages carrying the level, and the placement is looked up below
 * that level's object. Touches take a separate route, from a finger event through a ray cast to
 * the SDK. The SDK pointer comes from the platform and may be null, so its users check it.
 */
#include "game/ads/in_scene_ads.h"

#include <fmt/format.h>

#include "data/config/config_provider.h"
#include "data/player/game_data.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/physics/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ads/ad_setup.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/scene/level_player.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/in_scene_ads.h"
#include "services/in_scene_placement.h"

namespace Ads {

namespace {

using Tavo::Games::Plugins::MonoPlugin;

std::shared_ptr<services::IInSceneAdSdk> Sdk() {
    const auto& ads = Games::GameContext::Platform().ads;
    return ads ? ads->inScene : nullptr;
}

std::shared_ptr<services::IAttributionService> Attribution() { return Games::GameContext::Platform().Attribution(); }

void SendImpression(const services::InSceneImpression& impression) {
    if (auto& analytics = Games::GameContext::Platform().analytics)
        analytics->LogEvent("ad_impression_mediation", {{"ad_platform", engine::Data("Gadsme")},
                                                        {"ad_source", engine::Data(impression.placementId)},
                                                        {"ad_format", engine::Data("InGame")},
                                                        {"currency", engine::Data("USD")},
                                                        {"value", engine::Data(impression.netRevenue)}});
}

// Finds one placement at most; further ones in the same level are not touched. With
// includeInactive false, a placement whose object is already switched off is passed over.
services::InScenePlacement* FirstPlacement(Games::LevelPlayer* levelPlayer, bool includeInactive) {
    if (!levelPlayer) return nullptr;
    return levelPlayer->GetObject().GetComponentInChildren<services::InScenePlacement>(includeInactive);
}

}  // namespace

// Takes the reference by value, because the coroutine outlives the call that started it.
engine::Task<> StartInSceneSdk(engine::Ref<Games::GameContext> context) {
    co_await engine::WaitUntil([context] {
        // Resolved again on each poll, since the context can disappear during the wait. A missing
        // context ends the wait instead of blocking it.
        auto* c = context.TryGet();
        return !c || c->IsAdmobConsentUpdateCompleted;
    });
    auto sdk = Sdk();
    if (!sdk) co_return;
    // The camera is handed over before Init.
    sdk->SetMainCamera(engine::Camera::Main());
    sdk->Init();
    // No time limit here: the Install that awaits this continues once the SDK reports itself
    // initialized.
    co_await engine::WaitUntil([sdk] { return sdk->IsInitialized(); });
}

// ---- the plug-in that starts, reports and switches

void GadsmeAdsPlugin::Describe(engine::Fields<GadsmeAdsPlugin>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &GadsmeAdsPlugin::gameContext);
}

engine::Task<> GadsmeAdsPlugin::InitGadsMeAds() {
    co_await StartInSceneSdk(gameContext);
    // Kept so that Uninstall unsubscribes from the same object, whatever the platform holds by
    // then.
    sdk_ = Sdk();
    if (sdk_) sdk_->ImpressionEvent.Add(this, &GadsmeAdsPlugin::AdImpressionHandler);
}

engine::Task<> GadsmeAdsPlugin::Install() {
    // The listeners are added after this await, so show and hide messages sent while the SDK is
    // still starting are not heard.
    co_await InitGadsMeAds();
    engine::Broadcaster::AddListener(Games::Messages::kShowGadsmeAds, this, &GadsmeAdsPlugin::ShowGadsMeAdsHandler);
    engine::Broadcaster::AddListener(Games::Messages::kHideGadsmeAds, this, &GadsmeAdsPlugin::HideGadsMeAdsHandler);
}

engine::Task<> GadsmeAdsPlugin::Uninstall() {
    engine::Broadcaster::RemoveListener(Games::Messages::kShowGadsmeAds, this, &GadsmeAdsPlugin::ShowGadsMeAdsHandler);
    engine::Broadcaster::RemoveListener(Games::Messages::kHideGadsmeAds, this, &GadsmeAdsPlugin::HideGadsMeAdsHandler);
    if (sdk_) sdk_->ImpressionEvent.Remove(this, &GadsmeAdsPlugin::AdImpressionHandler);
    co_return;
}

// A show message can also hide. The placement is enabled if the remote flag is on and the current
// level order is in the level list; with the flag on, level 7 current and 7 not listed, it is
// switched off.
void GadsmeAdsPlugin::ShowGadsMeAdsHandler(Games::LevelPlayer* levelPlayer) {
    auto* c = gameContext.TryGet();
    bool enable = c && c->Config() && c->Config()->GetValue(Games::ConfigKeys::kGadsmeAds)->Boolean() &&
                  c->GadsmeAdsLevelConfig.HasLevel(c->GetGameData().CurrentLevelOrder);
    // Inactive objects are included because the placement being shown may well be switched off at
    // this point.
    auto* placement = FirstPlacement(levelPlayer, true);
    // Overwritten even when nothing is found, so that a placement remembered from an earlier level
    // is not switched by mistake.
    gadsmeAds =
        placement ? engine::Ref<services::InScenePlacement>(*placement) : engine::Ref<services::InScenePlacement>();
    SetActiveGadsMeAds(enable);
}

void GadsmeAdsPlugin::HideGadsMeAdsHandler(Games::LevelPlayer* levelPlayer) {
    // Searches active objects alone: a placement that is already hidden is not found, and
    // SetActiveGadsMeAds then just logs and returns.
    auto* placement = FirstPlacement(levelPlayer, false);
    gadsmeAds =
        placement ? engine::Ref<services::InScenePlacement>(*placement) : engine::Ref<services::InScenePlacement>();
    SetActiveGadsMeAds(false);
}

void GadsmeAdsPlugin::SetActiveGadsMeAds(bool enable) {
    // Null both when no placement was found and when the remembered one has since been destroyed.
    auto* placement = gadsmeAds.TryGet();
    if (!placement) {
        engine::Log::Info("--- (GADSME) gadsmeAds NULLLLL");
        return;
    }
    engine::Log::Info(fmt::format("--- (GADSME) Gadsme enabled: {}", enable ? "True" : "False"));
    placement->GetObject().SetActive(enable);
}

// Analytics gets every impression, while attribution gets those that pass the check in
// LogAdRevenueEvent. An impression with revenue 0 logs an error and is still sent to analytics
// with value 0.
void GadsmeAdsPlugin::AdImpressionHandler(const services::InSceneImpression& impression) {
    LogAdRevenueEvent(impression);
    SendImpression(impression);
}

void GadsmeAdsPlugin::LogAdRevenueEvent(const services::InSceneImpression& impression) {
    if (impression.netRevenue > 0 && !impression.currency.empty()) {
        if (auto attribution = Attribution())
            attribution->AdRevenue("Gadsme", impression.currency, impression.netRevenue);
        // Returns even without an attribution service, so the error below is kept for impressions
        // with no positive revenue or no currency.
        return;
    }
    engine::Log::Error("[Singular] Failed to parse valid revenue value from ad info or revenue is not greater than 0");
}

// ---- the plug-in that only switches off

engine::Task<> HideInGameAdsPlugin::Install() {
    // Needs no SDK, so it listens as soon as it is installed.
    engine::Broadcaster::AddListener(Games::Messages::kHideGadsmeAds, this, &HideInGameAdsPlugin::HideGadsmeAdsHandler);
    co_return;
}

engine::Task<> HideInGameAdsPlugin::Uninstall() {
    engine::Broadcaster::RemoveListener(Games::Messages::kHideGadsmeAds, this,
                                        &HideInGameAdsPlugin::HideGadsmeAdsHandler);
    co_return;
}

// Keeps no reference between messages; a level without an active placement is left as it is.
void HideInGameAdsPlugin::HideGadsmeAdsHandler(Games::LevelPlayer* levelPlayer) {
    if (auto* placement = FirstPlacement(levelPlayer, false)) placement->GetObject().SetActive(false);
}

// ---- the plug-in that only reports

namespace InGameAds {

void InGameAdsPlugin::Describe(engine::Fields<InGameAdsPlugin>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &InGameAdsPlugin::gameContext);
}

engine::Task<> InGameAdsPlugin::Install() {
    // The same start as in GadsmeAdsPlugin, but no show or hide messages are handled here.
    co_await StartInSceneSdk(gameContext);
    sdk_ = Sdk();
    if (sdk_) sdk_->ImpressionEvent.Add(this, &InGameAdsPlugin::AdImpressionHandler);
}

engine::Task<> InGameAdsPlugin::Uninstall() {
    if (sdk_) sdk_->ImpressionEvent.Remove(this, &InGameAdsPlugin::AdImpressionHandler);
    co_return;
}

void InGameAdsPlugin::AdImpressionHandler(const services::InSceneImpression& impression) {
    if (auto attribution = Attribution()) attribution->AdRevenue("Gadsme", "USD", impression.netRevenue);
    SendImpression(impression);
}

}  // namespace InGameAds

// ---- touches on a placement

void GadsmeCustomInteraction::Describe(engine::Fields<GadsmeCustomInteraction>& f) {
    f.Optional("layerMask", &GadsmeCustomInteraction::layerMask);
    f.Optional("placement", &GadsmeCustomInteraction::placement);
}

void GadsmeCustomInteraction::Start() {
    // Turns off the SDK's own interactions, which leaves the Interact call in HandleOnFingerDown
    // as the way a touch gets through from here.
    if (auto sdk = Sdk()) sdk->SetInteractionsEnabled(false);
    engine::Fingers::FingerDown().Add(this, &GadsmeCustomInteraction::HandleOnFingerDown);
    // Lets OnDestroy skip the removal when the component is destroyed before Start has run.
    listening_ = true;
}

void GadsmeCustomInteraction::OnDestroy() {
    // The listener goes with the component: a level's placement must not hear the next level.
    if (listening_) engine::Fingers::FingerDown().Remove(this, &GadsmeCustomInteraction::HandleOnFingerDown);
    listening_ = false;
}

// The layer mask decides what counts as a touch: the collider that was hit is logged but not
// compared with the placement, which is the one set on this component.
void GadsmeCustomInteraction::HandleOnFingerDown(const engine::Finger& finger) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    auto hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(finger.screenPosition), RayLength, layerMask);
    if (hits.empty()) return;
    // The collider is needed for the log line alone, so a missing one does not stop the
    // interaction.
    if (auto* hit = hits.front().collider.TryGet()) engine::Log::Info("[GADSME] touched " + hit->GetObject().Name());
    auto* target = placement.TryGet();
    auto sdk = Sdk();
    if (target && sdk) sdk->Interact(*target);
}

}  // namespace Ads
