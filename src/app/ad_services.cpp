#include "app/ad_services.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/display/driver_link.h"
#include "ads/display/house_ad_screens.h"
#include "ads/display/link_screens.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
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

engine::Data ReadAdSettings(const std::string& contentDir) {
    std::ifstream in(std::filesystem::path(contentDir) / "settings.json");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    try {
        engine::Data all = engine::ParseJson(text.str(), "settings.json");
        if (const engine::Data* ads = all.IsMap() ? all.Find("ads") : nullptr) return *ads;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[app] settings.json: ") + e.what());
    }
    return {};
}

std::string Setting(const engine::Data& settings, const char* key) {
    const engine::Data* d = settings.IsMap() ? settings.Find(key) : nullptr;
    return d && d->IsString() ? d->AsString() : std::string();
}

/// What the services need to outlive: their screens and the driver's links.
struct Keep {
    std::shared_ptr<Ads::HouseAdScreens> screens;
    std::shared_ptr<Ads::LinkScreens> links;
    std::unique_ptr<Ads::HouseAdDriverLink> driver;
};

}  // namespace

std::shared_ptr<Games::AdServices> MakeLocalAdServices(const std::string& contentDir,
                                                       std::shared_ptr<services::IAttributionService> attribution) {
    engine::Data settings = ReadAdSettings(contentDir);
    auto ads = std::make_shared<Games::AdServices>();
    Games::AdSettings& keys = ads->settings;
    keys.sdkKey = Setting(settings, "sdk_key");
    keys.bannerUnit = Setting(settings, "banner_unit");
    keys.interstitialUnit = Setting(settings, "interstitial_unit");
    keys.rewardedUnit = Setting(settings, "rewarded_unit");
    keys.appOpenUnit = Setting(settings, "app_open_unit");
    keys.mrecUnit = Setting(settings, "mrec_unit");
    keys.admobBannerUnit = Setting(settings, "network_banner_unit");
    keys.admobAppOpenUnit = Setting(settings, "network_app_open_unit");
    keys.inmobiAccountId = Setting(settings, "signals_account_id");

    auto keep = std::make_shared<Keep>();
    keep->screens = std::make_shared<Ads::HouseAdScreens>();
    keep->links = std::make_shared<Ads::LinkScreens>();
    auto mediation = std::make_shared<services::LocalMediationSdk>();
    mediation->SetDisplay(keep->screens);
    auto network = std::make_shared<services::LocalAdNetworkSdk>();
    network->SetDisplay(keep->screens);
    keep->driver = std::make_unique<Ads::HouseAdDriverLink>(mediation, network);

    services::LocalConsentSettings consent;
    const engine::Data* form = settings.IsMap() ? settings.Find("consent_form_required") : nullptr;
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
    ads->internet = std::make_shared<Ads::DriverReachability>();
    ads->keepAlive = keep;
    return ads;
}

}  // namespace app
