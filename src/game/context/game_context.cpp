#include "game/context/game_context.h"

#include <charconv>

#include "ads/almedia/almedia_dialogs.h"
#include "ads/almedia/almedia_link_service.h"
#include "ads/consent/consent_handler.h"
#include "analytics/crash/crash_reporter.h"
#include "analytics/tracking/tracking.h"
#include "data/config/config_provider.h"
#include "data/config/firebase_config_provider.h"
#include "data/currency/currency.h"
#include "data/levels/level_catalogue.h"
#include "data/localization/localization_service.h"
#include "data/localization/system_language.h"
#include "data/player/game_data.h"
#include "data/player/game_session.h"
#include "data/save/convertible_save_manager.h"
#include "data/sheet/converter.h"
#include "data/sheet/rsd_asset.h"
#include "data/sheet/serializer.h"
#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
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
#include "services/analytics_service.h"
#include "services/social_service.h"

namespace Games {
namespace {

using Qorv::Services::ServiceLocator;
using Bus = Tavo::Events::AsyncBus::AsyncMessageBus;

GamePlatform& PlatformSlot() {
    static GamePlatform platform;
    return platform;
}

constexpr const char* kDeepLinkScheme = "trickdoor://";
constexpr double kConfigWaitSeconds = 4.0;

}  // namespace

struct GameContext::Catalogue {
    RemoteLevel::LevelCatalogue value;
};

void GameContext::Describe(engine::Fields<GameContext>& f) {
    f.Inherit<Qorv::SceneManagement::BaseContext>();
    f.Optional("gameSheetData", &GameContext::gameSheetData);
    f.Optional("localizeData", &GameContext::localizeData);
    f.Optional("dialogManager", &GameContext::dialogManager);
}

GameContext::GameContext() : gameSession_(std::make_unique<SessionManagement::GameSession>()) {}
GameContext::~GameContext() = default;

void GameContext::SetPlatform(GamePlatform platform) { PlatformSlot() = std::move(platform); }
const GamePlatform& GameContext::Platform() { return PlatformSlot(); }
GameContext* GameContext::Current() { return dynamic_cast<GameContext*>(BaseContext::Instance()); }

Tavo::Events::AsyncBus::IAsyncPublisher* GameContext::EventPublisher() const { return static_cast<Bus*>(bus_.get()); }
Tavo::Events::AsyncBus::IAsyncSubscriber* GameContext::EventSubscriber() const { return static_cast<Bus*>(bus_.get()); }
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

// ---- stage 1

void GameContext::PreInitialize() {
    BaseContext::PreInitialize();
    gameSession_->RecordSession();
    const std::string& lang = Platform().language;
    isUsingHindiLanguage = lang == "hi";
    // Number formatting is fmt's and parsing from_chars: culture-independent already.
    InitDeepLink();
    InitGameData();
    InitEventBus();
    InitCommandBus();
    InitPoolService();
    InitLocalizeService();
    InitVibrationService();
}

void GameContext::InitDeepLink() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().onDeepLink.Add(this, &GameContext::OnDeepLinkActivated);
}

void GameContext::InitGameData() {
    gameData_ = std::make_unique<GameData>(GameData::New());
    auto serializer =
        std::make_shared<Qorv::Sheet::RSDSerializerDefaultMini>(std::make_shared<Qorv::Sheet::RSDConverterDefault>());
    sheets_ = Qorv::Sheet::RSDAsset::LoadFromContent(gameSheetData);
    if (!sheets_) throw engine::ContentError("the game's sheets \"" + gameSheetData + "\" cannot be read");
    sheets_->Init(engine::Ref<engine::Component>(this), serializer);
    localizeSheets_ = Qorv::Sheet::RSDAsset::LoadFromContent(localizeData);
    if (localizeSheets_) localizeSheets_->Init(engine::Ref<engine::Component>(this), serializer);
}

void GameContext::InitEventBus() {
    std::shared_ptr<Bus> bus = Bus::Default();
    bus_ = bus;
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
        ServiceLocator::Register<ILocalizationService>(
            std::static_pointer_cast<ILocalizationService>(std::make_shared<NullLocalizationService>()));
        return;
    }
    auto service = std::make_shared<LocalizationService>(*localizeSheets_);
    ServiceLocator::Register<ILocalizationService>(std::static_pointer_cast<ILocalizationService>(service));
    SystemLanguage language =
        isUsingHindiLanguage ? static_cast<SystemLanguage>(0) : LanguageOfCode(Platform().language);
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
    co_await service->Init();
    audio_ = service;
    ServiceLocator::Register<AudioService::IAudioService>(audio_);
}

engine::Task<> GameContext::InitConfigService() {
    configWaitFlag_ = false;
    if (!Platform().remoteConfig) throw std::runtime_error("no remote configuration service was given");
    config_ = std::make_shared<Tavo::Configs::Firebase::FirebaseConfigProvider>(
        *Platform().remoteConfig, std::make_shared<Tavo::Configs::PlayPrefCache>());
    co_await config_->SetDefaultValues(ConfigKeys::BuildBlueprint(Platform().versionText));
    config_->OnFetchError.Add([this](Tavo::Configs::ConfigFetchError e) { OnFetchError(static_cast<int>(e)); });
    engine::CancellationSource timeout;
    double deadline = engine::Time::GameTime() + kConfigWaitSeconds;
    config_->Fetch().Forget();
    try {
        co_await engine::WaitUntil(
            [this, deadline, &timeout] {
                if (engine::Time::GameTime() >= deadline) timeout.Cancel();
                return configWaitFlag_;
            },
            timeout.Token());
        engine::Log::Info("[RemoveConfig] Firebase Remote Config Initilized before timeout");
    } catch (const engine::OperationCanceled& e) {
        engine::Log::Info("[RemoveConfig] Firebase Remote Config Initilized Timeout");
        engine::Log::Exception(e);
    }
}

void GameContext::OnFetchError(int error) {
    static constexpr const char* kNames[] = {"Unidentified", "Error", "Throttle", "Invalid"};
    configWaitFlag_ = true;
    engine::Log::Error(std::string("[RemoteConfig] Fetching Error: ") + kNames[(error + 1) & 3]);
}

engine::Task<> GameContext::InitServices() {
    InitAnalyticService();
    co_await InitAdmobConsent();
    LogInitializeEvent("init_admob_consent");
    LogInitializeEvent("init_mmp");
    co_await InitAdsService();
    LogInitializeEvent("init_ads");
    InitCurrencies();
    InitDialog();
    InitLevelConfigs();
    InitLevels();
    LogInitializeEvent("init_level");
    InitSave();
    SetIsInitialized(true);
}

void GameContext::InitAnalyticService() {
    using namespace Tavo::Analytics::Tracking;
    if (!Platform().analytics) engine::Log::Warning("[level] no analytics service: events are not recorded");
    tracker_ = std::make_shared<Trackers::ReflectionTracker>(
        std::make_shared<Firebase::FirebaseTrackingProvider>(Platform().analytics));
}

engine::Task<> GameContext::InitAdmobConsent() {
    if (const auto& ads = Platform().ads; ads && ads->consent) {
        consentHandler_ = std::make_unique<Modules::Ads::ConsentHandler>(ads->consent);
        co_await consentHandler_->InitAdmobConsent();
    }
    IsAdmobConsentUpdateCompleted = true;
}

engine::Task<> GameContext::InitAdsService() {
    AdServices services = Platform().ads ? *Platform().ads : AdServices{};
    if (!services.attribution) services.attribution = Platform().attribution;
    if (!adSetup_)
        adSetup_ = std::make_unique<AdSetup>(services, *config_, *gameData_, Platform().analytics, EventPublisher());
    if (Platform().ads || Platform().editor) co_await adSetup_->InitAdsService(Platform().editor);
    ::AlmediaLink::AlmediaLinkDialog::UseRootConfig([] {
        GameContext* context = Current();
        return context ? context->Config() : nullptr;
    });
    // The rewards link stands on the ad root: it keeps the banner and MREC away from its screens.
    almediaLink_ = std::make_unique<::AlmediaLink::AlmediaLinkService>(
        config_.get(), adSetup_->Ads(), dialogManager.TryGet(), services.rewardsLink, services.attribution);
    almediaLink_->Initialize();
}

std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> GameContext::Ads() const {
    return adSetup_ ? adSetup_->Ads() : nullptr;
}

Tavo::Ads::Adapters::IAdAdapterConfiguration& GameContext::AdsConfig() const {
    if (!adSetup_) throw std::bad_cast();
    return adSetup_->AdsConfig();
}

void GameContext::InitCurrencies() { currencies_ = Framework::CurrencyRepository::CreateDefault(); }

void GameContext::InitDialog() {
    if (auto* dialogs = dialogManager.TryGet()) {
        dialogs->Initialize();
        ServiceLocator::Register<Qorv::UI::DialogManager>(dialogs);
    }
}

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
    parts.game = gameData_.get();
    parts.currencies = currencies_.get();
    parts.levels = LevelRepository();
    parts.setSoundVolume = [this](float v) {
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
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), order);
    if (number.empty() || ec != std::errc() || ptr != number.data() + number.size() || order < 0) return;
    PendingDeepLinkLevelOrder = order;
    engine::Broadcaster::Broadcast(Messages::kDeepLinkLevel);
}

int GameContext::ConsumeDeepLinkLevel() {
    int order = PendingDeepLinkLevelOrder;
    PendingDeepLinkLevelOrder = -1;
    return order;
}

void GameContext::LogInitializeEvent(const std::string& eventName) {
    if (gameSession_->IsFirstSession()) LogPlainEvent(eventName);
}

void GameContext::LogPlainEvent(const std::string& eventName) {
    if (auto& analytics = Platform().analytics) analytics->LogEvent(eventName, {});
}

void GameContext::OnPause(bool pause) {
    BaseContext::OnPause(pause);
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    if (!bus_) return;
    if (pause)
        EventPublisher()->PublishAsync(GamePaused{}).Forget();
    else
        EventPublisher()->PublishAsync(GameResumed{}).Forget();
}

}  // namespace Games
