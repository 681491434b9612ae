/*
 * Runs the game from boot to the end of each level: it shows the splash, creates the screens, then
 * loads, builds, starts, completes and cleans up levels. GameScene::Run does the boot and hooks up
 * the listeners, after which broadcasts such as kPlayLevel, kLevelWin and kSkip drive everything.
 * Every way into a level ends in StartNewLevel, a coroutine that suspends several times and uses
 * startVersion_ to notice that a later start has replaced it. currentLevel and nextLevel describe
 * the level in play and its successor, while levelRoot, levelPlayer and hintPlayer point into the
 * spawned object and are reset when it is despawned.
 */
#include "game/scene/game_scene.h"

#include "game/scene/recorded_gestures.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "ads/almedia/almedia_link_service.h"
#include "analytics/crash/crash_reporter.h"
#include "data/config/config_provider.h"
#include "data/levels/level_loader.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/player/game_session.h"
#include "data/save/save_interfaces.h"
#include "engine/async/scheduler.h"
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/yaml.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"
#include "engine/input/fingers.h"
#include "engine/mask/scratch_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "framework/audio/audio_service.h"
#include "framework/dialogs/dialogs.h"
#include "framework/events/async_message_bus.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/scene/level_player.h"
#include "game/screens/common/screen_kit.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/hard/hard_level_view.h"
#include "game/screens/home/home_view.h"
#include "game/screens/settings/setting_view.h"
#include "game/screens/transition/level_transition.h"
#include "game/screens/win/win_view.h"
#include "game/splash/splash_view.h"
#include "level/flow/messages.h"
#include "level/hints/hint_player.h"
#include "level/mechanics/mechanic.h"

namespace Games {
namespace {

Qorv::Pools::IPoolService& Pool() {
    return Qorv::Services::ServiceLocator::RequireService<Qorv::Pools::IPoolService>();
}

// Joined with a level's PrefabAddress both to spawn it and to find its recorded gestures, so the
// two use the same path.
constexpr const char* kLevelFolder = "levels/";
// A picture that takes longer than this is shown as it is rather than holding the level up.
constexpr double kPictureWaitSeconds = 3.0;

}  // namespace

// ---- the presenter: splash and screens

engine::Task<> GamePresenter::StartLoadingScene() {
    // The context and canvas are checked before the splash exists; the exception ends up in the
    // catch block of GameScene::Run.
    GameScene* scene = SceneController();
    GameContext* context = scene ? scene->Context() : nullptr;
    if (!context || !Transform()) throw engine::MissingReference("the game scene has no context or canvas");
    auto splash =
        std::make_shared<SplashViewPresenter>(*this, *Transform(), std::make_unique<SessionManagement::GameSession>());
    // A plain pointer kept for quick access; the shared pointer goes to AddViewPresenter on the
    // next line.
    splash_ = splash.get();
    AddViewPresenter(splash);
    splash_->Show();
    co_await splash_->Load(*context);
    context->EventPublisher()->PublishAsync(BootGameCompleted{}).Forget();
    // The other screens are created only after the splash has finished loading, so
    // GetViewPresenter finds none of them before that.
    InitPresenters(*context);
}

void GamePresenter::InitPresenters(GameContext& context) {
    AddViewPresenter(std::make_shared<GameplayViewPresenter>(*this, *Transform(), context));
    AddViewPresenter(std::make_shared<SettingViewPresenter>(*this, *Transform(), context));
    AddViewPresenter(std::make_shared<WinViewPresenter>(*this, *Transform(), context));
    AddViewPresenter(std::make_shared<Game::HomeViewPresenter>(*this, *Transform(), context));
    AddViewPresenter(std::make_shared<::HardLevelViewPresenter>(*this, *Transform(), context));
    AddViewPresenter(std::make_shared<LevelDoorMap::LevelTransitionPresenter>(*this, *Transform(), context));
}

// ---- the scene

void GameScene::Describe(engine::Fields<GameScene>& f) {
    f.Inherit<Qorv::SceneManagement::BaseSceneControllerOf<GameContext, GamePresenter>>();
    f.Method("PlayAgain", &GameScene::PlayAgain);
    f.Method("CleanCurrentLevel", &GameScene::CleanCurrentLevel);
}

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

void GameScene::OnEnter() { Run().Forget(); }

engine::Task<> GameScene::Run() {
    GameContext& context = *Context();
    try {
        // Everything below relies on the presenters created in here, so a failed boot returns
        // before a single listener is attached.
        co_await ScenePresenter()->StartLoadingScene();
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on rather than logged as a boot failure; this handler has to
        // stand before the general one to be reached.
        throw;
    } catch (const std::exception& e) {
        // The splash already says what failed; the game stays there.
        engine::Log::Error(std::string("[level] the boot failed: ") + e.what());
        co_return;
    }
    if (auto* hard = ScenePresenter()->GetViewPresenter<::HardLevelViewPresenter>(); hard && hard->View())
        hard->View()->OnClickPlay.Add(this, &GameScene::LimitedTimeViewClickPlayHandler);
    // From here to the first PlayLevelHandler call nothing suspends, so the listeners are in place
    // and levelLoader exists before a level is asked for.
    engine::Fingers::FingerDown().Add(this, &GameScene::FingerDownHandler);
    engine::Broadcaster::AddListener(Messages::kLevelWin, this, &GameScene::LevelCompleteHandler);
    engine::Broadcaster::AddListener(Messages::kPlayAgain, this, &GameScene::PlayAgain);
    engine::Broadcaster::AddListener(Messages::kPlayLevel, this, &GameScene::PlayLevelHandler);
    engine::Broadcaster::AddListener(Messages::kHint, this, &GameScene::HintHandler);
    engine::Broadcaster::AddListener(Messages::kSkip, this, &GameScene::SkipHandler);
    engine::Broadcaster::AddListener(Messages::kClearLevel, this, &GameScene::CleanCurrentLevel);
    levelLoader = std::make_unique<LeveLoaders::AddressableLevelLoader>(
        *context.LevelRepository(), [](const std::string& line, const std::string& error) {
            engine::Log::Error(line);
            engine::Log::Error(error);
            Tracking::CrashReporter::Log(line);
            Tracking::CrashReporter::LogException(std::runtime_error(error));
        });
    // Attached after levelLoader is created, because LowMemoryHandler uses it without a check.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().onLowMemory.Add(this, &GameScene::LowMemoryHandler);
    if (auto* ads = ScreenKit::Ads(context))
        ads->Banner()->Load(Tavo::Ads::Adapters::AdPlacement("Bottom"), Tavo::Ads::Adapters::BannerSize::Adaptive,
                            Tavo::Ads::Adapters::BannerPosition::Bottom);
    InstallDriverHooks();
    // A level from a deep link wins over the saved one; a negative order means there is none.
    int order = context.ConsumeDeepLinkLevel();
    if (order < 0) order = context.GetGameData().CurrentLevelOrder;
    PlayLevelHandler(order);
    // Added after the waiting link was consumed above, so this handler deals with links that
    // arrive once the first start is under way.
    engine::Broadcaster::AddListener(Messages::kDeepLinkLevel, this, &GameScene::DeepLinkLevelHandler);
    if (auto* link = context.AlmediaLink()) {
        link->OnClaimPending.Add(this, &GameScene::AlmediaClaimPendingHandler);
        // Called once directly for a claim that was pending before the handler was attached.
        link->TryShowClaimPopup();
    }
}

// The handlers come off before the base class exits, while Context() can still lead to the link
// service.
void GameScene::Exit(bool reload) {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().onLowMemory.Remove(this, &GameScene::LowMemoryHandler);
    if (auto* link = Context() ? Context()->AlmediaLink() : nullptr)
        link->OnClaimPending.Remove(this, &GameScene::AlmediaClaimPendingHandler);
    RemoveDriverHooks();
    BaseSceneControllerOf::Exit(reload);
}

// Repeats the hook removal from Exit for a scene destroyed without it; a second call does nothing
// because the ids are already 0. Both rig lists are released here so that their data does not
// outlast the scene.
void GameScene::OnDestroy() {
    RemoveDriverHooks();
    engine::Fingers::FingerDown().Remove(this, &GameScene::FingerDownHandler);
    engine::Preloads::Release(currentRigs_);
    engine::Preloads::Release(nextRigs_);
}

void GameScene::FingerDownHandler(const engine::Finger&) {
    if (auto* audio = Context() ? Context()->GetAudioService() : nullptr) audio->PlaySound(Sounds::kClick);
}

// Tries the asked order, then the saved one, then the nearest end of the catalogue. With orders 1
// to 80 and a save at 120, asking for 200 fails twice and the clamp gives 80. The clamp takes the
// first and last entries as bounds, so GetAll must be sorted by order. The result is null for an
// empty catalogue, and callers check for that.
const RemoteLevel::LevelRuntime* GameScene::ChooseLevel(int order) const {
    const RemoteLevel::ILevelRepository& levels = *Context()->LevelRepository();
    if (const auto* level = levels.GetByOrder(order)) return level;
    int saved = Context()->GetGameData().CurrentLevelOrder;
    if (const auto* level = levels.GetByOrder(saved)) return level;
    if (levels.LevelNumber() == 0) return nullptr;
    // Neither the asked nor the saved order is in the catalogue (a shorter list than the save
    // was made with): the nearest end of the catalogue.
    int nearest = std::clamp(saved, levels.GetAll().front().Order(), levels.GetAll().back().Order());
    engine::Log::Warning(fmt::format("[level] order {} is not in the catalogue; playing {}", saved, nearest));
    return levels.GetByOrder(nearest);
}

void GameScene::PlayLevelHandler(int levelOrder) { PlayLevel(levelOrder).Forget(); }

engine::Task<> GameScene::PlayLevel(int levelOrder) {
    if (levelRoot) {
        // Only the loader's hold on the asset is dropped here; CleanCurrentLevel then takes down
        // the spawned object.
        if (currentLevel) levelLoader->Release(currentLevel->Id());
        CleanCurrentLevel();
    }
    const RemoteLevel::LevelRuntime* chosen = ChooseLevel(levelOrder);
    if (!chosen) {
        engine::Log::Error("[level] the catalogue holds no level");
        co_return;
    }
    const RemoteLevel::LevelRuntime* next = Context()->LevelRepository()->GetNextLevel(chosen->Order());
    // Copies are kept, so the scene does not depend on pointers into the repository.
    currentLevel = std::make_unique<RemoteLevel::LevelRuntime>(*chosen);
    // After the last level there is no next one, so the level stands in as its own successor and
    // nextLevel is never null once a level was chosen.
    nextLevel = std::make_unique<RemoteLevel::LevelRuntime>(next ? *next : *chosen);
    co_await StartNewLevel(*currentLevel, *nextLevel);
}

// Both levels are taken by value because the coroutine suspends: a later PlayLevel replaces
// currentLevel and nextLevel, and references to them would dangle.
engine::Task<> GameScene::StartNewLevel(RemoteLevel::LevelRuntime current, RemoteLevel::LevelRuntime next) {
    GameContext& context = *Context();
    GameData& data = context.GetGameData();
    // Each start takes a new number, and after a wait the code compares it with startVersion_. If
    // start 4 is still loading when start 5 begins, start 4 sees 5 and stops without touching the
    // newer level.
    const std::uint64_t version = ++startVersion_;
    engine::Log::Info(fmt::format("--- (LEVEL) StartNewLevel --- Cur: {0}/{1} --- Next: {2}", current.Order(),
                                  data.LastCompletedLevelOrder, next.Order()));
    if (!context.LevelRepository()->IsNextLevel(data.LastCompletedLevelOrder, current.Order())) {
        engine::Log::Info(fmt::format("--- (LEVEL) Release next Level: {0}", next.Order()));
        levelLoader->Release(next.Id());
    }
    // Keeps at most this level and its successor in the loader, however the player jumped about.
    levelLoader->ReleaseAllExcept({current.Id(), next.Id()});
    engine::Log::Info(fmt::format("--- (LEVEL) Load cur Level: {0}", current.Order()));
    Tracking::CrashReporter::SetLevel(current.Id(), current.Order());
    Tracking::CrashReporter::Log(fmt::format("[level] loading {0} order={1}", current.Id(), current.Order()));
    std::shared_ptr<const engine::TemplateAsset> asset = co_await levelLoader->Load(current.Id());
    if (version != startVersion_) co_return;  // a later start took over while this one loaded
    if (!asset) {
        ShowLoadFailure(current);
        co_return;
    }
    // The level's rigs are read on workers before it is built, as figures would read them at once
    // as they wake: those read ahead for it (when it was the next one) are shared, the rest (the
    // first level, a level opened by a link) start now. One still being read is waited for.
    auto rigs = engine::Preloads::Start(*asset);
    // The old lists are released only after the new one has been started, so rigs they have in
    // common stay held throughout.
    engine::Preloads::Release(currentRigs_);
    engine::Preloads::Release(nextRigs_);
    currentRigs_ = std::move(rigs);
    co_await engine::Preloads::Wait(currentRigs_);  // waits on a copy: a later start may replace the list
    if (version != startVersion_) co_return;
    // levelRoot can hold one level only; a root still there must be despawned before the field is
    // overwritten below.
    if (levelRoot) CleanCurrentLevel();
    engine::Object* root = nullptr;
    // A content error is turned into a null root, so a missing level and a failed spawn share one
    // way out through ShowLoadFailure.
    try {
        root = Pool().Spawn(kLevelFolder + current.PrefabAddress(), engine::Vec3(0), engine::Quat(1, 0, 0, 0));
    } catch (const engine::ContentError& e) {
        engine::Log::Error(e.what());
    }
    if (!root) {
        ShowLoadFailure(current);
        co_return;
    }
    // Stored before the wait so that a start or a clear arriving meanwhile can find this object
    // and despawn it.
    levelRoot = engine::Ref<engine::Object>(root);
    // The picture comes up whole: its pictures and masks are ready before the player may touch it.
    co_await WaitForPictures(levelRoot);
    // The version alone is not enough: kClearLevel runs CleanCurrentLevel without raising it, and
    // then only the changed root shows that the level is gone.
    if (version != startVersion_ || levelRoot.TryGet() != root) co_return;
    levelPlayer = engine::Ref<LevelPlayer>(root->GetComponent<LevelPlayer>());
    hintPlayer = engine::Ref<HintPlayer>(root->GetComponent<HintPlayer>());
    std::optional<SheetShopData> eraser;
    if (const auto* shop = context.EraserShopDatabase()) eraser = shop->Get(data.CurrentErase);
    mechanicInitializer = root->GetComponent<IMechanicInitializer>();
    if (mechanicInitializer) mechanicInitializer->Initialize(eraser).Forget();
    // Goes to HintHandler, which needs hintPlayer, so it has to follow the lookup above.
    if (context.HintLevelConfig.HasLevel(current.Order())) engine::Broadcaster::Broadcast(Messages::kHint);
    engine::Broadcaster::Broadcast(Messages::kShowGadsmeAds, levelPlayer.TryGet());
    if (isFirstLevelInSession) {
        // Cleared before the door sequence suspends, so a start that comes in during it does not
        // play the sequence a second time.
        isFirstLevelInSession = false;
        if (auto* splash = ScenePresenter()->Splash()) splash->Hide();
        co_await PlayEnterSequence();
        if (version != startVersion_ || levelRoot.TryGet() != root) co_return;
    }
    const bool hard = context.HardLevelConfig.HasLevel(current.Order());
    GamePresenter& screens = *ScenePresenter();
    auto* gameplay = screens.GetViewPresenter<GameplayViewPresenter>();
    if (gameplay) gameplay->Show();
    LogLevelStarted();
    context.EventPublisher()->PublishAsync(LevelStarted(current.Order())).Forget();
    // Set for hard levels too, even though their LevelPlayer starts later, on the clock screen's
    // Play.
    playing_ = true;
    if (hard) {
        // A hard level waits for the clock screen's Play (LimitedTimeViewClickPlayHandler).
        if (gameplay && gameplay->View()) gameplay->View()->SetHintPopupVisibility(false);
        if (auto* clock = screens.GetViewPresenter<::HardLevelViewPresenter>()) {
            // The time is handed over before Show; the countdown itself begins with StartTimer
            // when the player presses Play.
            clock->SetClockStartTime(context.Config()->GetValue(ConfigKeys::kHardLevelBaseTime)->Int());
            clock->Show();
        }
    } else if (levelPlayer) {
        levelPlayer->StartPlay();
    } else {
        engine::Log::Error("[level] " + current.PrefabAddress() + " has no LevelPlayer");
    }
    engine::Log::Info(fmt::format("--- (LEVEL) Load next Level: {0}", next.Order()));
    // Started last, so reading ahead does not compete with loading the level the player is waiting
    // for.
    PreloadNextLevel(next.Id(), version).Forget();
    // Counts started levels, and the reset to 0 makes the unload run once every
    // UnusedAssetsUnloadInterval of them.
    if (++levelsSinceUnusedAssetsUnload >= UnusedAssetsUnloadInterval) {
        levelsSinceUnusedAssetsUnload = 0;
        UnloadUnusedAssetsNextFrame().Forget();
    }
}

// The id is passed by value since it must survive the wait. If the asset is missing or a later
// start has taken over, nextRigs_ is left alone, because by then it belongs to that start.
engine::Task<> GameScene::PreloadNextLevel(std::string levelId, std::uint64_t version) {
    std::shared_ptr<const engine::TemplateAsset> asset = co_await levelLoader->Load(levelId);
    if (!asset || version != startVersion_) co_return;
    auto rigs = engine::Preloads::Start(*asset);
    engine::Preloads::Release(nextRigs_);
    nextRigs_ = std::move(rigs);
}

engine::Task<> GameScene::PlayEnterSequence() {
    auto* transition = ScenePresenter()->GetViewPresenter<LevelDoorMap::LevelTransitionPresenter>();
    if (!transition) co_return;
    const int s = Context()->GetGameData().CurrentLevelOrder;
    transition->Show();
    try {
        // Gets the previous, current and next order and a flag for the first level: a save at 7
        // gives 6, 7, 8 and false, a save at 1 gives 0, 1, 2 and true.
        co_await transition->PlayEnterSequence(s - 1, s, s + 1, s == 1);
    } catch (const engine::OperationCanceled&) {
        // Rethrowing skips the Hide at the end, so the doors are hidden here as well.
        transition->Hide();
        throw;
    } catch (const std::exception& e) {
        // The corridor is a greeting; the level is what matters.
        engine::Log::Error(std::string("[level] the door corridor failed: ") + e.what());
    }
    transition->Hide();
}

// Waits until no sprite below the root is late, or until the time limit passes. With a start at
// 10.0 seconds the wait ends at 13.0 at the latest, and the paths of the pictures still missing
// are logged. A root destroyed meanwhile yields an empty list, which ends the wait too.
engine::Task<> GameScene::WaitForPictures(engine::Ref<engine::Object> root) {
    // A sprite under a scratch mask hands its picture to the mask, which takes it when the
    // level's logic prepares it: either side holding the picture will do.
    auto late = [root] {
        std::string names;
        if (engine::Object* o = root.TryGet())
            for (auto* sprite : o->GetComponentsInChildren<engine::SpriteRenderer>()) {
                auto* mask = sprite->GetObject().GetComponent<engine::ScratchMask>();
                if (!sprite->IsReady() && !(mask && mask->Initialized())) names += " " + sprite->GetObject().Path();
            }
        return names;
    };
    const double deadline = engine::Time::GameTime() + kPictureWaitSeconds;
    co_await engine::WaitUntil([late, deadline] { return late().empty() || engine::Time::GameTime() >= deadline; });
    if (std::string names = late(); !names.empty()) engine::Log::Warning("[level] pictures still not up:" + names);
}

// Moves on by starting the next level, which may fail in turn and land here again; the chain stops
// at the end of the catalogue with the coming-soon dialog.
void GameScene::ShowLoadFailure(const RemoteLevel::LevelRuntime& level) {
    engine::Log::Error(
        fmt::format("[level] {} could not be loaded; going on to the next level", level.PrefabAddress()));
    if (auto* dialogs = Context()->DialogManager()) {
        Qorv::UI::AutoHideNotificationDialog* notice = nullptr;
        if (dialogs->TryShowModalDialogDelayShow(Framework::DialogId::GenericAutoHide, notice) && notice) {
            notice->SetText(ScreenKit::Text("LevelLoadFailed"));
            notice->Show();
        }
    }
    const auto* next = Context()->LevelRepository()->GetNextLevel(level.Order());
    // The order is compared as well, since starting the same failed level again would loop without
    // end.
    if (next && next->Order() != level.Order())
        PlayLevelHandler(next->Order());
    else if (auto* win = ScenePresenter()->GetViewPresenter<WinViewPresenter>())
        win->ShowComingSoonDialog();  // nothing after it: never leave the player without a way on
}

engine::Task<> GameScene::UnloadUnusedAssetsNextFrame() {
    co_await engine::NextFrame();
    engine::Assets::UnloadUnused();
}

void GameScene::LevelCompleteHandler() {
    if (!currentLevel || !levelRoot) return;
    // Has to run before UpdateLevelProgress: it reports the saved CurrentLevelOrder, which that
    // call moves on to the next level.
    LogLevelCompleted();
    Context()->EventPublisher()->PublishAsync(LevelCompleted(currentLevel->Order())).Forget();
    UpdateLevelProgress();
    // When a popup takes over, the win screen is left to the popup's closing callback. Progress
    // has been saved by then, so quitting during the popup loses nothing.
    if (!TryShowLevelCompletePopup(currentLevel->Order())) ShowLevelComplete();
    engine::Broadcaster::Broadcast(Messages::kHideGadsmeAds, levelPlayer.TryGet());
}

// Needs currentLevel and nextLevel, which are set together. Finishing 7 with the top at 7 stores 7
// as last completed, 8 as current and 8 as top; replaying 3 after that stores 3 and 4 and leaves
// the top at 8.
void GameScene::UpdateLevelProgress() {
    GameData& data = Context()->GetGameData();
    data.SetLastCompletedLevelOrder(currentLevel->Order());
    data.SetCurrentLevelOrder(nextLevel->Order());
    engine::Log::Error(fmt::format("[{0}] Update Last Level: {1} {2}", "UpdateLevelProgress", currentLevel->Order(),
                                   currentLevel->PrefabAddress()));
    engine::Log::Error(fmt::format("[{0}] Update Current Level: {1} {2}", "UpdateLevelProgress", nextLevel->Order(),
                                   nextLevel->PrefabAddress()));
    if (currentLevel->Order() >= data.LevelTop) {
        data.SetTopLevel(nextLevel->Order());
        engine::Log::Error(fmt::format("[{0}] Update Top Level: {1} {2}", "UpdateLevelProgress", nextLevel->Order(),
                                       nextLevel->PrefabAddress()));
    }
    Context()->SaveManager()->Save();
}

// True means a popup is up and will lead to ShowLevelComplete when it is done; false means the
// caller must show it. When the rating conditions hold, the result of ShowRate is final and the
// link popup is not tried.
bool GameScene::TryShowLevelCompletePopup(int completedLevelOrder) {
    GameContext& context = *Context();
    if (!context.GetGameData().Rated && context.RateConfig.HasLevel(completedLevelOrder) &&
        context.Config()->GetValue(ConfigKeys::kRatingPopup)->Boolean())
        return ShowRate();
    auto* link = context.AlmediaLink();
    // The callback holds a Ref to the scene instead of a bare this, so a popup closed after the
    // scene has gone does nothing.
    if (link && link->ShouldAutoShowPopup(completedLevelOrder) &&
        link->TryShowLinkPopup(services::AlmediaPlacementType::Popup, [self = engine::Ref<GameScene>(this)] {
            if (self) self->ShowLevelComplete();
        })) {
        // Recorded only when the popup was really shown, so a refused attempt does not count as
        // the last one.
        GameData::SetAlmediaLinkLastAutoPopupLevel(completedLevelOrder);
        return true;
    }
    return false;
}

void GameScene::AlmediaClaimPendingHandler() {
    if (auto* link = Context()->AlmediaLink()) link->TryShowClaimPopup();
}

bool GameScene::ShowRate() {
    auto* dialogs = Context()->DialogManager();
    Qorv::UI::RateDialog* rate = nullptr;
    if (!dialogs || !dialogs->TryShowModalDialogOnce(Framework::DialogId::Rate, rate) || !rate) return false;
    // Removing before adding keeps one subscription per handler if the same dialog object is shown
    // again; with two, closing it would open the win screen twice.
    rate->OnHiding.Remove(this, &GameScene::CloseRateHandler);
    rate->OnHiding.Add(this, &GameScene::CloseRateHandler);
    rate->OnRated.Remove(this, &GameScene::RateHandler);
    rate->OnRated.Add(this, &GameScene::RateHandler);
    rateDialog_ = engine::Ref<Qorv::UI::RateDialog>(rate);
    return true;
}

// Runs for whatever rating is given, and the value is ignored. Closing the dialog without rating
// leaves Rated unset, so it may be offered after a later level.
void GameScene::RateHandler(int) { Context()->GetGameData().SetRated(true); }

void GameScene::CloseRateHandler(Qorv::UI::BaseModalDialog* dialog) {
    if (dialog) dialog->OnHiding.Remove(this, &GameScene::CloseRateHandler);
    rateDialog_.Reset();
    ShowLevelComplete();
}

// The common end of a won level, reached directly, after the rating dialog or from the link popup.
// The clock screen is hidden first so that it does not stay up with the win screen.
void GameScene::ShowLevelComplete() {
    if (auto* hard = ScenePresenter()->GetViewPresenter<::HardLevelViewPresenter>(); hard && hard->IsShowing())
        hard->Hide();
    if (auto* win = ScenePresenter()->GetViewPresenter<WinViewPresenter>()) win->Show();
}

// Completes what StartNewLevel left open for a hard level: it lifts the pause, starts the player
// and sets the timer running.
void GameScene::LimitedTimeViewClickPlayHandler() {
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, false);
    if (auto* player = levelPlayer.TryGet()) player->StartPlay();
    if (auto* clock = ScenePresenter()->GetViewPresenter<::HardLevelViewPresenter>()) clock->StartTimer();
}

// A skip moves progress on just like a win, but it publishes no LevelCompleted and logs no win.
void GameScene::SkipHandler() {
    if (!currentLevel) return;
    UpdateLevelProgress();
    SkipLevel();
}

// CleanCurrentLevel leaves currentLevel and nextLevel in place, which is why they can still be
// read below.
void GameScene::SkipLevel() {
    CleanCurrentLevel();
    GameData& data = Context()->GetGameData();
    if (currentLevel->Order() >= data.LevelTop) {
        data.SetTopLevel(nextLevel->Order());
        Context()->SaveManager()->Save();
    }
    // Compares an order with the number of levels, so it counts on orders running from 1. With 50
    // levels, skipping 50 ends in the coming-soon dialog, while skipping 49 goes on to 50.
    if (currentLevel->Order() >= Context()->LevelRepository()->LevelNumber()) {
        if (auto* win = ScenePresenter()->GetViewPresenter<WinViewPresenter>()) win->ShowComingSoonDialog();
        return;
    }
    // Broadcast rather than called directly, so other listeners hear it too;
    // LevelInteractionPlugin uses it to reset its count of tries.
    engine::Broadcaster::Broadcast(Messages::kPlayLevel, nextLevel->Order());
}

// Differs from PlayLevel in not releasing the level's asset first. The level is looked up again
// and goes through the whole of StartNewLevel, with a new version number that stops any start
// still waiting.
void GameScene::PlayAgain() {
    if (!currentLevel) return;
    if (levelRoot) CleanCurrentLevel();
    const RemoteLevel::LevelRuntime* again = ChooseLevel(currentLevel->Order());
    if (!again) return;
    const RemoteLevel::LevelRuntime* next = Context()->LevelRepository()->GetNextLevel(again->Order());
    currentLevel = std::make_unique<RemoteLevel::LevelRuntime>(*again);
    nextLevel = std::make_unique<RemoteLevel::LevelRuntime>(next ? *next : *again);
    StartNewLevel(*currentLevel, *nextLevel).Forget();
}

void GameScene::HintHandler() { PlayHint().Forget(); }

engine::Task<> GameScene::PlayHint() {
    // Does nothing while no level stands, or while one is still waiting for its pictures, because
    // hintPlayer is set only after that.
    if (HintPlayer* hints = hintPlayer.TryGet()) co_await hints->ShowNextHint();
}

// Takes the level down but keeps currentLevel and nextLevel for PlayAgain and SkipLevel. It can be
// called with no level up, when it just resets the reference.
void GameScene::CleanCurrentLevel() {
    engine::Object* root = levelRoot.TryGet();
    if (!root) {
        levelRoot.Reset();
        return;
    }
    if (currentLevel)
        Tracking::CrashReporter::Log(
            fmt::format("[level] unloading {0} order={1}", currentLevel->Id(), currentLevel->Order()));
    // The player, hints and mechanic are stopped while the object still stands, since they are
    // parts of it; the despawn has to come after them.
    if (auto* player = levelPlayer.TryGet()) player->Cancel();
    if (auto* hints = hintPlayer.TryGet()) hints->CancelHint();
    if (mechanicInitializer) mechanicInitializer->Dispose();
    mechanicInitializer = nullptr;
    // The clock belongs to the level: it goes with it, whichever way the level is left.
    if (auto* clock = ScenePresenter() ? ScenePresenter()->GetViewPresenter<::HardLevelViewPresenter>() : nullptr;
        clock && clock->IsShowing())
        clock->Hide();
    Pool().Despawn(root);
    playing_ = false;
    levelRoot.Reset();
    levelPlayer.Reset();
    hintPlayer.Reset();
}

void GameScene::DeepLinkLevelHandler() {
    int order = Context()->ConsumeDeepLinkLevel();
    // Nothing was waiting, so the screens and the running level are left alone.
    if (order < 0) return;
    // The linked level is played, not left under whatever screen was up.
    GamePresenter& screens = *ScenePresenter();
    if (auto* win = screens.GetViewPresenter<WinViewPresenter>()) win->Hide();
    if (auto* home = screens.GetViewPresenter<Game::HomeViewPresenter>()) home->Hide();
    if (auto* settings = screens.GetViewPresenter<SettingViewPresenter>()) settings->Hide();
    if (auto* gameplay = screens.GetViewPresenter<GameplayViewPresenter>()) gameplay->Show();
    PlayLevelHandler(order);
}

// Gives up the next level's asset and rigs but keeps the current one playable. The next level is
// then loaded from scratch when StartNewLevel asks for it.
void GameScene::LowMemoryHandler() {
    if (currentLevel) levelLoader->ReleaseAllExcept({currentLevel->Id()});
    engine::Preloads::Release(nextRigs_);
    engine::Assets::UnloadUnused();
}

void GameScene::LogLevelStarted() {
    int s = Context()->GetGameData().CurrentLevelOrder;
    engine::Log::Info(fmt::format("Start level {:03}", s));
    // Events cover levels 1 to 100 outside the editor, with the number padded to three digits:
    // level 7 sends start_level_007.
    if (!GameContext::Platform().editor && s >= 1 && s <= 100)
        Context()->LogPlainEvent(fmt::format("start_level_{:03}", s));
}

void GameScene::LogLevelCompleted() {
    int s = Context()->GetGameData().CurrentLevelOrder;
    engine::Log::Info(fmt::format("End level {:03}", s));
    if (!GameContext::Platform().editor && s >= 1 && s <= 100)
        Context()->LogPlainEvent(fmt::format("win_level_{:03}", s));
    // Keeps the highest level logged so far, so replays add nothing: with 5 stored, finishing 5
    // again is skipped and finishing 6 stores 6. Levels above 20 are left out.
    if (s >= 1 && s <= 20 && GameData::LogCompletedLevel() < s) {
        GameData::SetLogCompletedLevel(s);
        engine::Log::Info(fmt::format("AF log level complete completed_level_{}", s));
    }
}

// ---- the driver

void GameScene::InstallDriverHooks() {
    // Both hooks are added together, so checking one id is enough to prevent a second set.
    if (lookHook_) return;
    lookHook_ = engine::DriverHooks::AddLook([this](engine::Data& reply) {
        if (!levelRoot || !currentLevel) return;
        engine::Data level{engine::Data::Map{}};
        level.Set("address", engine::Data(currentLevel->PrefabAddress()));
        level.Set("order", engine::Data(static_cast<std::int64_t>(currentLevel->Order())));
        reply.Set("level", std::move(level));
    });
    gestureHook_ = engine::DriverHooks::OnGestures([this](bool winning) {
        if (!levelRoot || !currentLevel) return std::vector<engine::DriverGesture>{};
        return ReadRecordedGestures(kLevelFolder + currentLevel->PrefabAddress(), winning);
    });
}

// The hooks capture this, so they must be gone before the scene is. Setting the ids to 0 makes
// repeated calls harmless and allows a new install.
void GameScene::RemoveDriverHooks() {
    if (lookHook_) engine::DriverHooks::Remove(lookHook_);
    if (gestureHook_) engine::DriverHooks::Remove(gestureHook_);
    lookHook_ = gestureHook_ = 0;
}

}  // namespace Games
