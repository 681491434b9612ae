/*
 * Plays a single level outside the game proper. Awake prepares it in a fixed order: sheets,
 * services, the level's template, the search for its LevelPlayer, the mechanic, then the driver
 * hooks. Start launches Play, a coroutine that awaits the level and marks the run finished. A
 * sheet or level that cannot be loaded is logged and leaves an empty pointer or reference, which
 * the later steps test before use. The driver hooks capture this object, so both OnDestroy and the
 * destructor take them off.
 */
#include "devtools/harness/level_auto_play.h"

#include "data/levels/level_repository.h"
#include "data/localization/localization_service.h"
#include "data/sheet/rsd_asset.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_service.h"
#include "framework/devices/vibration.h"
#include "framework/dialogs/dialogs.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"
#include "game/context/game_context.h"
#include "game/scene/level_player.h"
#include "game/scene/recorded_gestures.h"
#include "level/mechanics/mechanic.h"

namespace Games {
namespace {

using Qorv::Services::ServiceLocator;

// Used both as the player's current eraser and as the key of the Eraser row given to the mechanic,
// so the two agree.
constexpr int kHarnessEraser = 3;

/// Plays nothing and is always ready: the harness's sound when the app chose no audio manager.
class SilentAudioManager final : public AudioService::IAudioManager {
public:
    bool IsReady() const override { return true; }
    void PlaySound(const std::string&) override {}
    void StopSound(const std::string&) override {}
    void SetBusVolume(const std::string& bus, float volume) override { volumes_[bus] = volume; }
    float BusVolume(const std::string& bus) const override {
        auto it = volumes_.find(bus);
        return it == volumes_.end() ? 0.0f : it->second;
    }

private:
    std::map<std::string, float> volumes_;
};

}  // namespace

// Gives null both when the load throws and when it returns nothing; the exception's text, if there
// is one, ends the logged line.
std::shared_ptr<Qorv::Sheet::RSDAsset> LevelAutoPlay::LoadSheets(const std::string& address) {
    std::shared_ptr<Qorv::Sheet::RSDAsset> asset;
    std::string why;
    try {
        asset = Qorv::Sheet::RSDAsset::LoadFromContent(address);
    } catch (const std::exception& e) {
        why = std::string(": ") + e.what();
    }
    if (!asset) {
        engine::Log::Error("[level] the sheets \"" + address + "\" cannot be read" + why);
        return nullptr;
    }
    asset->Init(engine::Ref<engine::Component>(this), nullptr);
    return asset;
}

void LevelAutoPlay::Describe(engine::Fields<LevelAutoPlay>& f) {
    f.Optional("gameSheetData", &LevelAutoPlay::gameSheetData);
    f.Optional("localizeAsset", &LevelAutoPlay::localizeAsset);
    f.Optional("dialogManager", &LevelAutoPlay::dialogManager);
    f.Optional("levelAddress", &LevelAutoPlay::levelAddress);
}

LevelAutoPlay::~LevelAutoPlay() { RemoveDriverHooks(); }

void LevelAutoPlay::Awake() {
    // The sheets, read leniently: the harness passes no serializer.
    sheets_ = LoadSheets(gameSheetData);
    localize_ = LoadSheets(localizeAsset);

    ServiceLocator::Register<Qorv::Pools::IPoolService>(
        std::static_pointer_cast<Qorv::Pools::IPoolService>(std::make_shared<Qorv::Pooling::InternalPoolService>()));
    using Qorv::Localization::ILocalizationService;
    // Without localization sheets the null service is registered, so a lookup of the interface
    // finds one either way.
    if (localize_)
        ServiceLocator::Register<ILocalizationService>(std::static_pointer_cast<ILocalizationService>(
            std::make_shared<Qorv::Localization::LocalizationService>(*localize_)));
    else
        ServiceLocator::Register<ILocalizationService>(std::static_pointer_cast<ILocalizationService>(
            std::make_shared<Qorv::Localization::NullLocalizationService>()));
    if (auto* dialogs = dialogManager.TryGet()) ServiceLocator::Register<Qorv::UI::DialogManager>(dialogs);
    std::shared_ptr<AudioService::IAudioManager> manager = GameContext::Platform().audioManager;
    if (!manager) manager = std::make_shared<SilentAudioManager>();
    ServiceLocator::Register<AudioService::IAudioService>(
        std::static_pointer_cast<AudioService::IAudioService>(std::make_shared<AudioService::AudioService>(manager)));
    ServiceLocator::Register<VibrationService::IVibrationService>(
        std::static_pointer_cast<VibrationService::IVibrationService>(
            std::make_shared<VibrationService::NativeVibration>()));
    if (auto* dialogs = dialogManager.TryGet()) dialogs->Initialize();

    // The level comes after the services, since its objects may ask the locator for them as soon
    // as they are placed. The search below covers a level carried by the scene and one just placed
    // alike; the first root holding a LevelPlayer wins.
    PlaceLevel();
    for (const auto& root : GetObject().GetWorld().Roots())
        if (auto* player = root->GetComponentInChildren<LevelPlayer>(true)) {
            levelRoot = engine::Ref<LevelPlayer>(player);
            break;
        }
    if (auto* player = levelRoot.TryGet()) {
        mechanicInitializer = player->GetComponent<IMechanicInitializer>();
        // The interface pointer cannot tell whether its component still lives, so a Ref to the
        // same object is kept beside it and tested before Initialize and Dispose.
        if (mechanicInitializer)
            mechanicComponent_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(mechanicInitializer));
    }

    gameData_ = std::make_unique<GameData>(GameData::New());
    gameData_->SetCurrentErase(kHarnessEraser);
    std::optional<SheetShopData> eraser;
    if (sheets_)
        eraser = RemoteLevel::SheetShopDatabase(sheets_->GetSheet<SheetShopData>("Eraser")).Get(kHarnessEraser);
    if (mechanicInitializer && mechanicComponent_) mechanicInitializer->Initialize(eraser).Forget();
    InstallDriverHooks();
}

void LevelAutoPlay::PlaceLevel() {
    // An address set on the component wins over the requested one; with both empty nothing is
    // placed and the scene's own level is used.
    if (levelAddress.empty()) levelAddress = Requested();
    if (levelAddress.empty()) return;
    std::string address = levelAddress;
    // The address is tried as written first. If "L_004" is not found but "levels/L_004" is, the
    // longer form is used; when neither is found the text goes on unchanged.
    if (!engine::Content::FindFile(address) && engine::Content::FindFile("levels/" + address))
        address = "levels/" + address;
    try {
        engine::Templates::InstantiateNow(address);
        // Set after the instantiation has returned, so a level that failed to load leaves this
        // empty.
        placed_ = address;
        engine::Log::Info("[level] harness playing " + address);
    } catch (const std::exception& e) {
        engine::Log::Error("[level] harness: " + std::string(e.what()));
    }
}

void LevelAutoPlay::Start() {
    if (!levelRoot) {
        engine::Log::Error("[level] the harness found no LevelPlayer to play");
        return;
    }
    Play().Forget();
}

// finished_ turns true when the level's task returns normally. A cancellation is passed on
// unlogged, while other exceptions end here in the log.
engine::Task<> LevelAutoPlay::Play() {
    try {
        co_await levelRoot->Play();
        finished_ = true;
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

void LevelAutoPlay::OnDestroy() {
    RemoveDriverHooks();
    if (mechanicInitializer && mechanicComponent_) mechanicInitializer->Dispose();
    mechanicInitializer = nullptr;
}

void LevelAutoPlay::InstallDriverHooks() {
    if (lookHook_) return;
    lookHook_ = engine::DriverHooks::AddLook([this](engine::Data& reply) {
        if (!levelRoot) return;
        engine::Data level{engine::Data::Map{}};
        // A level carried by the scene has no address, so the name of its topmost object is
        // reported in its place.
        level.Set("address", engine::Data(placed_.empty() ? levelRoot->GetObject().Root()->Name() : placed_));
        level.Set("order", engine::Data());
        reply.Set("level", std::move(level));
    });
    gestureHook_ = engine::DriverHooks::OnGestures([this](bool winning) {
        if (!levelRoot || placed_.empty()) return std::vector<engine::DriverGesture>{};
        return Games::ReadRecordedGestures(placed_, winning);
    });
}

// Zero means no hook. Resetting both handles lets the destructor call this again after OnDestroy
// without removing anything twice.
void LevelAutoPlay::RemoveDriverHooks() {
    if (lookHook_) engine::DriverHooks::Remove(lookHook_);
    if (gestureHook_) engine::DriverHooks::Remove(gestureHook_);
    lookHook_ = gestureHook_ = 0;
}

}  // namespace Games
