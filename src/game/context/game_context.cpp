/*
 * Builds the game's services in a fixed order and connects them through members, constructor
 * arguments and the service locator. Later steps dereference what earlier ones filled: the ads
 * need the config, game data and internet monitor, and the save needs the currencies and level
 * catalogue. What the application supplies sits in one process-wide GamePlatform, read at nearly
 * every stage, so it has to be set before the context wakes. Deep links, reachability changes and
 * pauses come in as callbacks beside this sequence, and their handlers cope with a boot that is
 * still under way.
 */
#include "game/context/game_context.h"

#include "ads/almedia/almedia_dialogs.h"
#include "ads/almedia/almedia_link_service.h"
#include "ads/consent/consent_handler.h"
#include "analytics/crash/crash_reporter.h"
#include "analytics/tracking/tracking.h"
#include "data/config/config_provider.h"
#include "data/config/firebase_config_provider.h"
#include "data/currency/currency.h"
#include "data/currency/dialog_notices.h"
#include "data/levels/level_catalogue.h"
#include "data/localization/localization_service.h"
#include "data/localization/system_language.h"
#include "data/player/game_data.h"
#include "data/player/game_session.h"
#include "data/save/convertible_save_manager.h"
#include "data/sheet/rsd_asset.h"
#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "framework/assets/asset_loader.h"
#include "framework/audio/audio_service.h"
#include "framework/commands/command_bus.h"
#include "framework/devices/device_info.h"
#include "framework/devices/vibration.h"
#include "framework/dialogs/dialogs.h"
#include "framework/events/async_message_bus.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"
#include "game/ads/ad_setup.h"
#include "game/config/remote_keys.h"
#include "game/game_messages.h"
#include "game/save/game_save.h"
#include "game/screens/common/screen_kit.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/social_service.h"

namespace Games {
namespace {

using Qorv::Services::ServiceLocator;
using Bus = Tavo::Events::AsyncBus::AsyncMessageBus;

// SetPlatform overwrites this one object in place, so a reference obtained from Platform() shows
// the new values from then on. As a function-local static it is built on first use, whatever the
// order of static initialization.
GamePlatform& PlatformSlot() {
    static GamePlatform platform;
    return platform;
}

constexpr const char* kDeepLinkScheme = "trickdoor://";
// The longest that InitConfigService holds up the boot for the fetch, in game time.
constexpr double kConfigWaitSeconds = 4.0;

}  // namespace

// Defined here so that the header can hold it by unique_ptr without including the level catalogue.
struct GameContext::Catalogue {
    RemoteLevel::LevelCatalogue value;
};

void GameContext::Describe(engine::Fields<GameContext>& f) {
    f.Inherit<Qorv::SceneManagement::BaseContext>();
    f.Optional("gameSheetData", &GameContext::gameSheetData);
    f.Optional("localizeData", &GameContext::localizeData);
    f.Optional("dialogManager", &GameContext::dialogManager);
}

GameContext::GameContext()
    : addressableRequestFactory(std::make_shared<Tavo::Games::AssetManagement::AddressableRequestFactory>()),
      gameSession_(std::make_unique<SessionManagement::GameSession>()) {}
// Defaulted here and not in the header, because the unique_ptr members need the complete types
// that are included above.
GameContext::~GameContext() = default;

// With both an ads bundle and a platform service present, the bundle's wins if it has one. Callers
// go through this method so that deep links, start-up and the ads all use the same service.
std::shared_ptr<services::IAttributionService> GamePlatform::Attribution() const {
    return ads && ads->attribution ? ads->attribution : attribution;
}

void GameContext::SetPlatform(GamePlatform platform) { PlatformSlot() = std::move(platform); }
const GamePlatform& GameContext::Platform() { return PlatformSlot(); }
// The cast gives null both when no context is alive and when the live one is of another type.
GameContext* GameContext::Current() { return dynamic_cast<GameContext*>(BaseContext::Instance()); }

// bus_ is a shared_ptr<void> filled from a Bus pointer, so it must be cast back to exactly Bus
// first. The conversion to the interface then adjusts the address if needed; casting void straight
// to the interface could point at the wrong subobject.
Tavo::Events::AsyncBus::IAsyncPublisher* GameContext::EventPublisher() const { return static_cast<Bus*>(bus_.get()); }
Tavo::Events::AsyncBus::IAsyncSubscriber* GameContext::EventSubscriber() const { return static_cast<Bus*>(bus_.get()); }
// Null until InitLevels has created the catalogue; the same holds for the level and shop databases
// below.
const RemoteLevel::ILevelRepository* GameContext::LevelRepository() const {
    return catalogue_ ? catalogue_->value.LevelRepository.get() : nullptr;
}
const RemoteLevel::ILevelDatabase* GameContext::LevelDatabase() const {
    return catalogue_ ? catalogue_->value.LevelDatabase.get() : nullptr;
}
const RemoteLevel::IShopDatabase* GameContext::EraserShopDatabase() const {
    return catalogue_ ? catalogue_->value.EraserShopDatabase.get() : nullptr;
}
const RemoteLevel::IShopDatabase* GameContext::PenShopDatabase() const {
    return catalogue_ ? catalogue_->value.PenShopDatabase.get() : nullptr;
}
// The static empty vector gives the returned reference something lasting to point to before the
// catalogue exists.
const std::vector<SheetShopData>& GameContext::ShopData() const {
    static const std::vector<SheetShopData> none;
    return catalogue_ ? catalogue_->value.ShopData : none;
}

// ---- stage 1

void GameContext::PreInitialize() {
    BaseContext::PreInitialize();
    gameSession_->RecordSession();
    const std::string& lang = Platform().language;
    // Set before InitLocalizeService, which picks the language by it.
    isUsingHindiLanguage = lang == "hi";
    // Number formatting is fmt's and parsing the invariant parsers': culture-independent already.
    assetLoader_ = std::make_shared<Tavo::Games::AssetManagement::AssetLoader>(addressableRequestFactory);
    // From here on only exceptions reach standard error and the log file; the driver and other
    // listeners still hear every line.
    engine::Log::SetFilter(engine::LogLevel::Exception);
    // The order of these calls matters: InitLocalizeService reads the sheets that InitGameData
    // loads. Links are hooked up first, and one that arrives now is kept in
    // PendingDeepLinkLevelOrder until somebody consumes it.
    InitDeepLink();
    InitGameData();
    InitEventBus();
    InitCommandBus();
    InitPoolService();
    InitLocalizeService();
    InitVibrationService();
}

void GameContext::InitDeepLink() {
    if (engine::Engine::HasCurrent()) {
        engine::Engine& e = engine::Engine::Current();
        e.onDeepLink.Add(this, &GameContext::OnDeepLinkActivated);
        // Opened through a link: it names the level to play first.
        if (!e.AbsoluteUrl().empty()) HandleDeepLink(e.AbsoluteUrl());
    }
    // Subscribed long before InitServices calls Initialize on the service, so a link it raises
    // while starting up is heard.
    if (auto attribution = Platform().Attribution())
        attribution->onDeepLink.Add(this, &GameContext::OnSingularLinkResolved);
}

void GameContext::InitGameData() {
    gameData_ = std::make_unique<GameData>(GameData::New());
    // Read on a worker ahead of this wake when the scene names them.
    sheets_ = Qorv::Sheet::RSDAsset::LoadRead(gameSheetData, engine::Ref<engine::Component>(this));
    // Missing game sheets stop the boot, since InitLevels dereferences them. Missing localization
    // sheets are tolerated: InitLocalizeService registers a null service in their place.
    if (!sheets_) throw engine::ContentError("the game's sheets \"" + gameSheetData + "\" cannot be read");
    localizeSheets_ = Qorv::Sheet::RSDAsset::LoadRead(localizeData, engine::Ref<engine::Component>(this));
}

void GameContext::InitEventBus() {
    std::shared_ptr<Bus> bus = Bus::Default();
    bus_ = bus;
    // Both registrations and bus_ share ownership of a single bus, so what is published through
    // one interface reaches subscribers of the other.
    ServiceLocator::Register<Tavo::Events::AsyncBus::IAsyncSubscriber>(
        std::static_pointer_cast<Tavo::Events::AsyncBus::IAsyncSubscriber>(bus));
    ServiceLocator::Register<Tavo::Events::AsyncBus::IAsyncPublisher>(
        std::static_pointer_cast<Tavo::Events::AsyncBus::IAsyncPublisher>(bus));
}

void GameContext::InitCommandBus() {
    commandBus_ = std::make_shared<Tavo::Actions::Async::Bus::CommandBus>();
    ServiceLocator::Register<Tavo::Actions::Async::Bus::ICommandBus>(commandBus_);
}

void GameContext::InitPoolService() {
    ServiceLocator::Register<Qorv::Pools::IPoolService>(
        std::static_pointer_cast<Qorv::Pools::IPoolService>(std::make_shared<Qorv::Pooling::InternalPoolService>()));
}

void GameContext::InitLocalizeService() {
    using namespace Qorv::Localization;
    if (!localizeSheets_) {
        engine::Log::Error("[level] the localization table \"" + localizeData + "\" cannot be read");
        // Something is registered even without a table, so later lookups, such as the one in
        // InitCurrencies, still find a service.
        ServiceLocator::Register<ILocalizationService>(
            std::static_pointer_cast<ILocalizationService>(std::make_shared<NullLocalizationService>()));
        return;
    }
    auto service = std::make_shared<LocalizationService>(*localizeSheets_);
    ServiceLocator::Register<ILocalizationService>(std::static_pointer_cast<ILocalizationService>(service));
    SystemLanguage language =
        isUsingHindiLanguage ? static_cast<SystemLanguage>(0) : LanguageOfCode(Platform().language);
    // A language the table doesn't cover falls back to English before it is set.
    if (!service->SupportLanguage(language)) language = SystemLanguage::English;
    service->SetLanguage(language);
}

void GameContext::InitVibrationService() {
    vibration_ = std::make_shared<VibrationService::NativeVibration>();
    ServiceLocator::Register<VibrationService::IVibrationService>(vibration_);
}

// ---- stage 2

engine::Task<> GameContext::Initialize() {
    co_await BaseContext::Initialize();
    if (auto& social = Platform().social) social->Initialize();
    // The local analytics platform has no dependencies to check: crash reporting opens at once.
    Qorv::Devices::DeviceInfo device;
    Tracking::CrashReporter::MarkReady();
    Tracking::CrashReporter::SetDeviceInfo(std::string(Qorv::Devices::ToString(device.GetDeviceClass())),
                                           Qorv::Devices::DeviceInfo::SystemMemorySize());
    Tracking::PreviousExitReporter::FlushPendingExitReport();
}

// ---- stage 3

engine::Task<> GameContext::InitAudioService() {
    std::shared_ptr<AudioService::IAudioManager> manager = Platform().audioManager;
    if (!manager) throw std::runtime_error("no audio manager was given");
    auto service = std::make_shared<AudioService::AudioService>(manager);
    // Awaited before audio_ is assigned and registered, so neither the getter nor the locator
    // hands out a service that is still loading. If Init throws, audio_ stays null.
    co_await service->Init();
    audio_ = service;
    ServiceLocator::Register<AudioService::IAudioService>(audio_);
}

engine::Task<> GameContext::InitConfigService() {
    configWaitFlag_ = false;
    if (!Platform().remoteConfig) throw std::runtime_error("no remote configuration service was given");
    config_ = std::make_shared<Tavo::Configs::Firebase::FirebaseConfigProvider>(
        *Platform().remoteConfig, std::make_shared<Tavo::Configs::PlayPrefCache>());
    // Defaults go in before the fetch starts, so lookups have values to return even if the network
    // never answers.
    co_await config_->SetDefaultValues(ConfigKeys::BuildBlueprint(Platform().versionText));
    // Subscribed ahead of Fetch so that an early failure isn't missed.
    config_->OnFetchError.Add(this, &GameContext::OnFetchError);
    engine::CancellationSource timeout;
    // A wait begun at game time 10.0 is cancelled at the first check at or after 14.0.
    double deadline = engine::Time::GameTime() + kConfigWaitSeconds;
    // Runs detached. The timeout token is passed to the wait alone, so giving up on the wait
    // doesn't cancel the fetch.
    config_->Fetch().Forget();
    try {
        co_await engine::WaitUntil(
            [this, deadline, &timeout] {
                // The condition doubles as the timer: it cancels the source its own wait listens
                // to, which surfaces below as OperationCanceled.
                if (engine::Time::GameTime() >= deadline) timeout.Cancel();
                return configWaitFlag_;
            },
            timeout.Token());
        engine::Log::Info("[RemoveConfig] Firebase Remote Config Initilized before timeout");
    } catch (const engine::OperationCanceled& e) {
        engine::Log::Info("[RemoveConfig] Firebase Remote Config Initilized Timeout");
        // A timeout is logged and swallowed, so the boot carries on with the values the config
        // holds by then.
        engine::Log::Exception(e);
    }
}

void GameContext::OnFetchError(Tavo::Configs::ConfigFetchError error) {
    // Raising the flag ends the wait in InitConfigService, so a failed fetch doesn't hold the
    // splash for the full four seconds.
    configWaitFlag_ = true;
    engine::Log::Error(std::string("[RemoteConfig] Fetching Error: ") + std::string(Tavo::Configs::ToString(error)));
}

// InitConfigService must have finished, because config_ is dereferenced on the way. Consent is
// awaited before the ads start, the monitor exists before the ads copy it, and the save loads
// last, once game data, currencies and levels are there to receive it. SetIsInitialized comes at
// the very end because others wait for it.
engine::Task<> GameContext::InitServices() {
    InitInternetMonitor();
    InitAnalyticService();
    co_await InitAdmobConsent();
    LogInitializeEvent("init_admob_consent");
    if (auto attribution = Platform().Attribution()) attribution->Initialize();
    LogInitializeEvent("init_mmp");
    co_await InitAdsService();
    LogInitializeEvent("init_ads");
    InitAlmediaLink();
    InitCurrencies();
    InitDialog();
    InitLevelConfigs();
    InitLevels();
    LogInitializeEvent("init_level");
    InitSave();
    SetIsInitialized(true);
}

void GameContext::InitInternetMonitor() {
    using namespace Tavo::Network::Monitors;
    // The monitor belongs to its object, kept across loads; the context and the ads' back-off
    // hold it through a link that goes quiet when it is gone.
    internetMonitor_ = Platform().internet;
    if (!internetMonitor_) internetMonitor_ = std::make_shared<InternetMonitorLink>(*UnityInternetMonitor::New(5, 5));
    // Added before StartMonitor so that the first reported state already reaches the handler.
    internetMonitor_->OnNetworkStateChanged().Add(this, &GameContext::NetworkStateChanged);
    internetMonitor_->StartMonitor();
}

void GameContext::NetworkStateChanged(Tavo::Network::Monitors::InternetState state) {
    using Tavo::Network::Monitors::InternetState;
    if (!config_ || !config_->GetValue(ConfigKeys::kRequireInternet)->Boolean()) return;
    auto& routines = engine::RoutineRunner::Main();
    if (state == InternetState::Available) {
        // Killing the routine stops a countdown that is still running. With a delay of 5 seconds
        // and a connection back after 3, the notice never appears.
        if (showRequireInternetPopupHandler) {
            routines.Kill(showRequireInternetPopupHandler);
            showRequireInternetPopupHandler = {};
        }
        if (auto* dialog = requireInternetDialog.TryGet()) dialog->Hide();
        // Hidden through a weak lookup, as the notice may never have opened or may be gone
        // already; the reference is then reset for the next loss.
        requireInternetDialog = {};
    } else if (state == InternetState::Unavailable && !showRequireInternetPopupHandler) {
        // While the handle is set, further Unavailable reports start nothing, so a flapping
        // monitor can't stack up countdowns.
        showRequireInternetPopupHandler = routines.Start(ShowRequireInternetPopup(), {}, this, true);
    }
}

engine::Routine GameContext::ShowRequireInternetPopup() {
    co_yield engine::wait::Seconds(config_->GetValue(ConfigKeys::kInternetFailedDelay)->Float());
    Qorv::UI::NotificationOkDialog* dialog = nullptr;
    // The manager is looked up after the delay, not before it, as the scene may have changed
    // meanwhile. The dialog is remembered only if this call opened it, which lets
    // NetworkStateChanged hide it later.
    if (auto* dialogs = DialogManager();
        dialogs && dialogs->TryShowModalDialogOnce(Framework::DialogId::RequireInternet, dialog) && dialog) {
        dialog->SetTitleText(ScreenKit::Text("NoInternetTitle"));
        dialog->SetContentText(ScreenKit::Text("NoInternetText"));
        requireInternetDialog = dialog;
    }
}

void GameContext::InitAnalyticService() {
    using namespace Tavo::Analytics::Tracking;
    if (!Platform().analytics) engine::Log::Warning("[level] no analytics service: events are not recorded");
    // Built even without an analytics service, so Tracker() is non-null after this step.
    tracker_ = std::make_shared<Trackers::ReflectionTracker>(
        std::make_shared<Firebase::FirebaseTrackingProvider>(Platform().analytics));
}

engine::Task<> GameContext::InitAdmobConsent() {
    if (const auto& ads = Platform().ads; ads && ads->consent) {
        consentHandler_ = std::make_unique<Modules::Ads::ConsentHandler>(ads->consent);
        co_await consentHandler_->InitAdmobConsent();
    }
    // Set on both paths: it says that the consent step is over, not that consent was given or even
    // asked for.
    IsAdmobConsentUpdateCompleted = true;
}

engine::Task<> GameContext::InitAdsService() {
    // A copy, so filling in the attribution and monitor below leaves the platform's own bundle
    // untouched.
    AdServices services = Platform().ads ? *Platform().ads : AdServices{};
    services.attribution = Platform().Attribution();
    services.internet = internetMonitor_;
    if (!adSetup_)
        adSetup_ = std::make_unique<AdSetup>(services, *config_, *gameData_, Platform().analytics, EventPublisher());
    // A development build runs this even without an ads bundle. With neither, adSetup_ exists but
    // is never started.
    if (Platform().ads || Platform().editor) co_await adSetup_->InitAdsService(Platform().editor);
}

void GameContext::InitAlmediaLink() {
    const GamePlatform& platform = Platform();
    ::AlmediaLink::AlmediaLinkDialog::UseRootConfig([] {
        // Looks the context up at each call instead of capturing this, so the callback can outlive
        // the context and then yields null.
        GameContext* context = Current();
        return context ? context->Config() : nullptr;
    });
    // The rewards link stands on the ad root: it keeps the banner and MREC away from its screens.
    almediaLink_ = std::make_unique<::AlmediaLink::AlmediaLinkService>(
        config_.get(), adSetup_->Ads(), dialogManager.TryGet(), platform.ads ? platform.ads->rewardsLink : nullptr,
        platform.Attribution());
    almediaLink_->Initialize();
}

std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> GameContext::Ads() const {
    return adSetup_ ? adSetup_->Ads() : nullptr;
}

Tavo::Ads::Adapters::IAdAdapterConfiguration& GameContext::AdsConfig() const {
    // A reference can't be null, so asking before the ad set-up throws, whereas Ads() returns
    // null.
    if (!adSetup_) throw std::bad_cast();
    return adSetup_->AdsConfig();
}

void GameContext::InitCurrencies() {
    currencies_ = Framework::CurrencyRepository::CreateDefault();
    currencyNotices_ = std::make_unique<Framework::DialogCurrencyNotices>(dialogManager.TryGet());
    // Comes last because it takes the repository and the notices by reference; the localization
    // service has been in the locator since PreInitialize.
    currencyConsumer_ = std::make_unique<Framework::LocalCurrencyConsumer>(
        *currencies_, *currencyNotices_, ServiceLocator::GetService<Qorv::Localization::ILocalizationService>());
}

void GameContext::InitDialog() {
    if (auto* dialogs = dialogManager.TryGet()) {
        // Initialized before registration, so locator users get a manager that is ready. Without
        // one in the scene nothing is registered.
        dialogs->Initialize();
        ServiceLocator::Register<Qorv::UI::DialogManager>(dialogs);
    }
}

// Parsed once per boot: a fetch that completes after this point leaves these five lists as they
// are.
void GameContext::InitLevelConfigs() {
    auto read = [this](const char* key) { return config_->GetValue(key)->String(); };
    RateConfig.ParseConfig(read(ConfigKeys::kLevelRate));
    HintLevelConfig.ParseConfig(read(ConfigKeys::kLevelHint));
    ShowAdLevelConfig.ParseConfig(read(ConfigKeys::kShowAdLevels));
    HardLevelConfig.ParseConfig(read(ConfigKeys::kHardLevel));
    GadsmeAdsLevelConfig.ParseConfig(read(ConfigKeys::kGadsmeLevel));
}

void GameContext::InitLevels() {
    catalogue_ = std::make_unique<Catalogue>();
    catalogue_->value =
        RemoteLevel::LevelCatalogue::Build(*sheets_, config_->GetValue(ConfigKeys::kLevelProd)->String());
}

void GameContext::InitSave() {
    SaveLoad::PlayerSaveContext::Parts parts;
    // These are plain pointers to objects the context owns, so they are valid only while it lives.
    // LevelRepository() would be null if InitLevels hadn't run.
    parts.game = gameData_.get();
    parts.currencies = currencies_.get();
    parts.levels = LevelRepository();
    parts.setSoundVolume = [this](float v) {
        // Checked when called, not when bound, because the audio service may be absent.
        if (audio_) audio_->SetSoundVol(v);
    };
    parts.setMusicVolume = [this](float v) {
        if (audio_) audio_->SetMusicVol(v);
    };
    parts.enableVibration = [this](bool on) {
        if (vibration_) vibration_->SetEnable(on);
    };
    saveContext_ = std::make_unique<SaveLoad::PlayerSaveContext>(std::move(parts));
    saveManager_ = std::make_shared<Qorv::SaveLoad::ConvertibleSaveManager>();
    // The strategies work on saveContext_ and have to be added before Load, which restores the
    // game through them.
    SaveLoad::AddGameSaveStrategies(*saveManager_, *saveContext_);
    saveManager_->Load();
}

// ---- deep links, analytics, pause

void GameContext::HandleDeepLink(std::string url) {
    if (url.empty()) return;
    for (std::size_t at; (at = url.find(kDeepLinkScheme)) != std::string::npos;)
        url.erase(at, std::char_traits<char>::length(kDeepLinkScheme));
    std::size_t q = url.find('?');
    if (q == std::string::npos || url.substr(0, q) != "open") return;
    std::size_t end = url.find('?', q + 1);
    std::string number = url.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
    int order = 0;
    // Zero is accepted; negatives are refused, since -1 marks that no link is pending.
    if (!Qorv::Sheet::ParseInvariantInt(number, order) || order < 0) return;
    // Stored before the broadcast so that a listener can consume it at once. A second link before
    // that replaces the first.
    PendingDeepLinkLevelOrder = order;
    engine::Broadcaster::Broadcast(Messages::kDeepLinkLevel);
}

void GameContext::ChangeLanguage(Qorv::Localization::SystemLanguage language) {
    if (auto* localization = ServiceLocator::GetService<Qorv::Localization::ILocalizationService>())
        localization->SetLanguage(language);
}

int GameContext::ConsumeDeepLinkLevel() {
    int order = PendingDeepLinkLevelOrder;
    // Resetting makes a link count once: after order 12 is returned, the next call gives -1.
    PendingDeepLinkLevelOrder = -1;
    return order;
}

void GameContext::LogInitializeEvent(const std::string& eventName) {
    // Relies on RecordSession having run in PreInitialize. Boot milestones are thus logged in the
    // first session and skipped in later ones.
    if (gameSession_->IsFirstSession()) LogPlainEvent(eventName);
}

void GameContext::LogPlainEvent(const std::string& eventName) {
    if (auto& analytics = Platform().analytics) analytics->LogEvent(eventName, {});
}

void GameContext::OnPause(bool pause) {
    BaseContext::OnPause(pause);
    // Resuming sets the scale to 1 whatever it was before the pause, so a custom time scale
    // doesn't survive one.
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    // A pause can arrive before InitEventBus has run; time still stops, but no message is sent.
    if (!bus_) return;
    if (pause)
        EventPublisher()->PublishAsync(GamePaused{}).Forget();
    else
        EventPublisher()->PublishAsync(GameResumed{}).Forget();
}

}  // namespace Games
