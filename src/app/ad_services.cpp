/*
 * Builds the set of ad services that run locally: it reads the unit names and keys from the "ads"
 * content settings, creates each service, connects it to the screens it shows, and returns
 * everything in one AdServices object. Mediation, network and consent share one set of screens,
 * while the rewards link has its own.
 */
#include "app/ad_services.h"

#include "ads/display/driver_link.h"
#include "ads/display/house_ad_screens.h"
#include "ads/display/link_screens.h"
#include "app/content_settings.h"
#include "engine/core/data.h"
#include "engine/storage/file_system.h"
#include "game/ads/ad_setup.h"
#include "services/local/house_ads.h"
#include "services/local/house_network.h"
#include "services/local/json_lines_file.h"
#include "services/local/local_almedia.h"
#include "services/local/local_consent.h"
#include "services/local/local_in_scene_ads.h"
#include "services/social_service.h"

namespace app {

namespace {

/// What the services need to outlive: their screens and the driver's links.
struct Keep {
    std::shared_ptr<Ads::HouseAdScreens> screens;
    std::shared_ptr<Ads::LinkScreens> links;
    // Declared last, so it is destroyed first, before this struct lets go of the screens and
    // links.
    std::unique_ptr<Ads::HouseAdDriverLink> driver;
};

}  // namespace

std::shared_ptr<Games::AdServices> MakeLocalAdServices(const std::string& contentDir,
                                                       std::shared_ptr<services::IAttributionService> attribution) {
    engine::Data settings = ReadContentSettings(contentDir, "ads");
    auto ads = std::make_shared<Games::AdServices>();
    // A reference into the result, so the assignments below fill ads->settings directly. Some
    // entries have other names in the settings: network_banner_unit, for one, goes to
    // admobBannerUnit.
    Games::AdSettings& keys = ads->settings;
    keys.sdkKey = SettingText(settings, "sdk_key");
    keys.bannerUnit = SettingText(settings, "banner_unit");
    keys.interstitialUnit = SettingText(settings, "interstitial_unit");
    keys.rewardedUnit = SettingText(settings, "rewarded_unit");
    keys.appOpenUnit = SettingText(settings, "app_open_unit");
    keys.mrecUnit = SettingText(settings, "mrec_unit");
    keys.admobBannerUnit = SettingText(settings, "network_banner_unit");
    keys.admobAppOpenUnit = SettingText(settings, "network_app_open_unit");
    keys.inmobiAccountId = SettingText(settings, "signals_account_id");

    auto keep = std::make_shared<Keep>();
    keep->screens = std::make_shared<Ads::HouseAdScreens>();
    keep->links = std::make_shared<Ads::LinkScreens>();
    auto mediation = std::make_shared<services::LocalMediationSdk>();
    mediation->SetDisplay(keep->screens);
    auto network = std::make_shared<services::LocalAdNetworkSdk>();
    network->SetDisplay(keep->screens);
    // Created after both services have their display, since the link works on the two of them.
    keep->driver = std::make_unique<Ads::HouseAdDriverLink>(mediation, network);

    services::LocalConsentSettings consent;
    const engine::Data* form = settings.IsMap() ? settings.Find("consent_form_required") : nullptr;
    // Only a boolean true asks for the form. Missing settings, a missing entry or the text "true"
    // all give false, and the order of the tests keeps a null form from being read.
    consent.formRequired = form && form->IsBool() && form->AsBool();
    auto consentPlatform = std::make_shared<services::LocalConsentPlatform>(consent);
    consentPlatform->SetDisplay(keep->screens);

    auto almedia = std::make_shared<services::LocalAlmedia>();
    almedia->SetDisplay(keep->links);

    ads->mediation = mediation;
    ads->network = network;
    ads->consent = consentPlatform;
    ads->signals = std::make_shared<services::LocalBiddingSignals>(
        std::make_shared<services::JsonLinesFile>(engine::DataFolder::Path("bidding_signals.jsonl")));
    ads->attribution = std::move(attribution);
    ads->inScene = std::make_shared<services::LocalInSceneAdSdk>();
    ads->rewardsLink = almedia;
    // The local pointer ends with this function, and nothing else owns the driver link. Without
    // this line it would be destroyed on return.
    ads->keepAlive = keep;
    return ads;
}

}  // namespace app
