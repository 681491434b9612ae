#pragma once
// GameContext: the game's composition root. One persistent object builds every service of the
// game through its interface, keeps each for the rest of the run and registers the shared ones
// with the service locator. The boot runs in stages started by others:
//
//   PreInitialize   (sync, as the context wakes)      session count, the logger's filter (only
//                                                     exceptions are printed), game data and
//                                                     sheets, buses, pool, localization, vibration
//   Initialize      (before the scene is entered)     the scene table
//   InitAudioService, InitConfigService, InitServices the splash's load, beside its bar
//
// InitServices ends with IsInitialized true; the plug-in installer and the level cycle wait for it.
// Which outside services stand behind the interfaces is the application's choice (SetPlatform).

#include <memory>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "framework/dialogs/dialogs.h"
#include "framework/network/internet_monitor.h"
#include "framework/scene/context.h"
#include "game/config/level_config.h"

namespace services {
class IRemoteConfigService;
class IAnalyticsService;
class IAttributionService;
class ISocialService;
}  // namespace services
namespace Tavo::Analytics::Tracking::Trackers {
class IAnalyticTracker;
}
namespace AudioService {
class IAudioManager;
class IAudioService;
}  // namespace AudioService
namespace VibrationService {
class IVibrationService;
}
namespace Tavo::Configs {
class IConfigProvider;
enum class ConfigFetchError;
}  // namespace Tavo::Configs
namespace Tavo::Games::AssetManagement {
class IAssetLoader;
class IAssetRequestFactory;
}  // namespace Tavo::Games::AssetManagement
namespace Qorv::Localization {
enum class SystemLanguage;
}
namespace Tavo::Events::AsyncBus {
class IAsyncPublisher;
class IAsyncSubscriber;
}  // namespace Tavo::Events::AsyncBus
namespace Tavo::Actions::Async::Bus {
class ICommandBus;
}
namespace Qorv::Sheet {
class RSDAsset;
}
namespace Qorv::SaveLoad {
class ISaveManager;
}
namespace Framework {
class CurrencyRepository;
class ICurrencyConsumer;
class ICurrencyNotices;
}  // namespace Framework
namespace SessionManagement {
class IGameSession;
}
namespace RemoteLevel {
class ILevelRepository;
class ILevelDatabase;
class IShopDatabase;
}  // namespace RemoteLevel
namespace SaveLoad {
class IPlayerSaveContext;
}
namespace Games {
class GameData;
struct SheetShopData;
class AdSetup;
struct AdServices;
}  // namespace Games
namespace Tavo::Ads::Adapters {
class IAdAdapter;
class IAdAdapterConfiguration;
}  // namespace Tavo::Ads::Adapters
namespace Modules::Ads {
class ConsentHandler;
}
namespace AlmediaLink {
class AlmediaLinkService;
}

namespace Games {

/// The outside services the application picked for this run.
struct GamePlatform {
    std::shared_ptr<services::IRemoteConfigService> remoteConfig;
    std::shared_ptr<services::IAnalyticsService> analytics;
    std::shared_ptr<services::IAttributionService> attribution;
    std::shared_ptr<services::ISocialService> social;
    std::shared_ptr<AudioService::IAudioManager> audioManager;
    std::string versionText = "1.0";
    std::string language;  // two letters; empty: the system's
    bool editor = false;   // started as a development build
    /// The ad networks, consent, in-scene ads and rewards link; none: the game runs without ads.
    std::shared_ptr<AdServices> ads;
    /// Reachability as the run decides it (the driver's `network` switch); none: the context
    /// probes the network itself with the real monitor.
    std::shared_ptr<Tavo::Network::Monitors::IInternetMonitor> internet;

    /// The attribution service: the ads' own when they bring one, else the platform's.
    std::shared_ptr<services::IAttributionService> Attribution() const;
};

class GameContext final : public Qorv::SceneManagement::BaseContext {
public:
    static void Describe(engine::Fields<GameContext>& f);

    GameContext();
    ~GameContext() override;

    /// Set by the application before the first scene loads.
    static void SetPlatform(GamePlatform platform);
    static const GamePlatform& Platform();
    /// The live context, or null.
    static GameContext* Current();

    engine::Task<> InitAudioService();
    engine::Task<> InitConfigService();
    engine::Task<> InitServices();

    /// "open?<order>" after the scheme asks for that level; anything else is ignored.
    void HandleDeepLink(std::string url);
    void OnDeepLinkActivated(const std::string& url) { HandleDeepLink(url); }
    /// The attribution service's link: only its deep-link text is used.
    void OnSingularLinkResolved(const std::string& url) { HandleDeepLink(url); }
    int ConsumeDeepLinkLevel();
    void ChangeLanguage(Qorv::Localization::SystemLanguage language);
    void LogInitializeEvent(const std::string& eventName);
    /// The analytics service's plain named event (no parameters).
    void LogPlainEvent(const std::string& eventName);

    // Template fields.
    std::string gameSheetData = "data/GameSheets";
    std::string localizeData = "data/Localization";
    engine::Ref<Qorv::UI::DialogManager> dialogManager;

    // The services, filled as the boot goes.
    SessionManagement::IGameSession& GameSession() const { return *gameSession_; }
    GameData& GetGameData() const { return *gameData_; }
    Qorv::Sheet::RSDAsset* GameSheets() const { return sheets_.get(); }
    /// Asset loading by address for the whole process.
    Tavo::Games::AssetManagement::IAssetLoader* GlobalAssetLoader() const { return assetLoader_.get(); }
    Tavo::Configs::IConfigProvider* Config() const { return config_.get(); }
    AudioService::IAudioService* GetAudioService() const { return audio_.get(); }
    VibrationService::IVibrationService* GetVibrationService() const { return vibration_.get(); }
    Tavo::Events::AsyncBus::IAsyncPublisher* EventPublisher() const;
    Tavo::Events::AsyncBus::IAsyncSubscriber* EventSubscriber() const;
    Qorv::SaveLoad::ISaveManager* SaveManager() const { return saveManager_.get(); }
    Framework::CurrencyRepository* CurrencyRepository() const { return currencies_.get(); }
    /// Grants and charges currencies with a notice; null before InitCurrencies.
    Framework::ICurrencyConsumer* CurrencyConsumer() const { return currencyConsumer_.get(); }
    const RemoteLevel::ILevelRepository* LevelRepository() const;
    const RemoteLevel::ILevelDatabase* LevelDatabase() const;
    const RemoteLevel::IShopDatabase* EraserShopDatabase() const;
    const RemoteLevel::IShopDatabase* PenShopDatabase() const;
    /// The rows of the "Eraser" sheet; empty before the catalogue is built.
    const std::vector<SheetShopData>& ShopData() const;
    Qorv::UI::DialogManager* DialogManager() const { return dialogManager.TryGet(); }
    /// The analytics event tracker; null before InitAnalyticService.
    Tavo::Analytics::Tracking::Trackers::IAnalyticTracker* Tracker() const { return tracker_.get(); }
    /// The ad root, one chain per format (do-nothing adapters until the ad set-up has run).
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> Ads() const;
    Tavo::Ads::Adapters::IAdAdapterConfiguration& AdsConfig() const;
    /// The game's side of the rewards link; null before the ad set-up.
    ::AlmediaLink::AlmediaLinkService* AlmediaLink() const { return almediaLink_.get(); }
    /// The reachability monitor the boot started; the ads' back-off hears the same one. Null before
    /// InitServices.
    Tavo::Network::Monitors::IInternetMonitor* InternetMonitor() const { return internetMonitor_.get(); }

    LevelConfig RateConfig, HintLevelConfig, ShowAdLevelConfig, HardLevelConfig, GadsmeAdsLevelConfig;
    int PendingDeepLinkLevelOrder = -1;
    bool IsAdmobConsentUpdateCompleted = false;
    bool isUsingHindiLanguage = false;

protected:
    void PreInitialize() override;
    engine::Task<> Initialize() override;
    void OnPause(bool pause) override;

    /// Reachability changes: with "require_internet", a connection lost for "internet_failed_delay"
    /// seconds brings the require-internet notice, once per loss; its return takes the notice away.
    void NetworkStateChanged(Tavo::Network::Monitors::InternetState state);

private:
    void InitDeepLink();
    void InitGameData();
    void InitEventBus();
    void InitCommandBus();
    void InitPoolService();
    void InitLocalizeService();
    void InitVibrationService();
    void InitInternetMonitor();
    engine::Routine ShowRequireInternetPopup();
    void InitAnalyticService();
    engine::Task<> InitAdmobConsent();
    /// The ad set-up: one chain per format over the mediation SDK. Until it is built the ad root
    /// holds no adapter and every placement is simply not shown.
    engine::Task<> InitAdsService();
    /// The game's side of the rewards link, over the ad root and the dialogs.
    void InitAlmediaLink();
    void InitCurrencies();
    void InitDialog();
    void InitLevelConfigs();
    void InitLevels();
    void InitSave();
    void OnFetchError(Tavo::Configs::ConfigFetchError error);

    struct Catalogue;
    std::shared_ptr<Tavo::Games::AssetManagement::IAssetRequestFactory> addressableRequestFactory;
    std::shared_ptr<Tavo::Games::AssetManagement::IAssetLoader> assetLoader_;
    std::unique_ptr<SessionManagement::IGameSession> gameSession_;
    std::unique_ptr<GameData> gameData_;
    std::shared_ptr<Qorv::Sheet::RSDAsset> sheets_;
    std::shared_ptr<Qorv::Sheet::RSDAsset> localizeSheets_;
    std::shared_ptr<Tavo::Configs::IConfigProvider> config_;
    std::shared_ptr<AudioService::IAudioService> audio_;
    std::shared_ptr<VibrationService::IVibrationService> vibration_;
    std::shared_ptr<void> bus_;  // the async message bus, both sides
    std::shared_ptr<Tavo::Actions::Async::Bus::ICommandBus> commandBus_;
    std::unique_ptr<Framework::CurrencyRepository> currencies_;
    std::unique_ptr<Framework::ICurrencyNotices> currencyNotices_;
    std::unique_ptr<Framework::ICurrencyConsumer> currencyConsumer_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<SaveLoad::IPlayerSaveContext> saveContext_;
    std::shared_ptr<Qorv::SaveLoad::ISaveManager> saveManager_;
    bool configWaitFlag_ = false;
    std::shared_ptr<Tavo::Analytics::Tracking::Trackers::IAnalyticTracker> tracker_;
    std::unique_ptr<Modules::Ads::ConsentHandler> consentHandler_;
    std::unique_ptr<AdSetup> adSetup_;
    std::unique_ptr<::AlmediaLink::AlmediaLinkService> almediaLink_;
    std::shared_ptr<Tavo::Network::Monitors::IInternetMonitor> internetMonitor_;
    engine::RoutineHandle showRequireInternetPopupHandler;
    engine::Ref<Qorv::UI::NotificationOkDialog> requireInternetDialog;
};

}  // namespace Games
