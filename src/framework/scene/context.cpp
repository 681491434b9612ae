/*
 * Drives the game from scene to scene through one context object that outlives scene loads. The
 * first loaded scene goes through EnterFirstScene; later changes go through LoadSceneAsync, which
 * exits the old controller and starts LoadingRoutine. That routine and OnSceneLoaded meet through
 * _isLoading: the routine waits until the callback clears it, then finds, initializes and enters
 * the new controller. Screens and transitions are spawned from the pool service and held by
 * references that may go empty between frames.
 */
#include "framework/scene/context.h"

#include <chrono>

#include "engine/async/scheduler.h"
#include "engine/content/assets.h"
#include "engine/core/broadcaster.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"

namespace Qorv::SceneManagement {
namespace {
engine::Ref<BaseContext>& InstanceSlot() {
    static engine::Ref<BaseContext> instance;
    return instance;
}
}  // namespace

BaseContext* BaseContext::Instance() { return InstanceSlot().TryGet(); }

// The raw interface pointer can't tell that its object is gone, so controllerLife_ watches the
// same object. Read the controller through this method, and again after each wait.
ISceneController* BaseContext::CurrentSceneController() const {
    return _currentSceneController && controllerLife_ ? _currentSceneController : nullptr;
}

void BaseContext::SetController(ISceneController* controller) {
    _currentSceneController = controller;
    // A cross-cast from the interface to the engine's Referable base. A null controller, or one
    // without that base, leaves the watch empty and reads as no controller.
    controllerLife_ = engine::Ref<const engine::Referable>(dynamic_cast<const engine::Referable*>(controller));
}

// ---- life cycle

void BaseContext::Awake() {
    if (auto* live = Instance(); live && live != this) {
        // Keeps OnEnable from subscribing this second context. Its whole root object is destroyed
        // and PreInitialize is skipped.
        duplicate_ = true;
        GetObject().GetWorld().Destroy(GetObject().Root());
        return;
    }
    InstanceSlot() = engine::Ref<BaseContext>(this);
    // Detached first, so the kept object is a root and not the child of something the scene change
    // removes.
    if (GetObject().Parent()) GetObject().SetParent(nullptr, true);
    GetObject().KeepAcrossLoads();
    PreInitialize();
}

void BaseContext::OnEnable() {
    if (!duplicate_) engine::SceneLoader::onSceneLoaded().Add(this, &BaseContext::OnSceneLoaded);
}

void BaseContext::OnDisable() { engine::SceneLoader::onSceneLoaded().Remove(this, &BaseContext::OnSceneLoaded); }

void BaseContext::OnDestroy() {
    // Only the registered context clears the slot; a duplicate being destroyed leaves the live one
    // in place.
    if (Instance() == this) InstanceSlot().Reset();
}

void BaseContext::Update() {
    if (!isInitialized_) return;
    if (auto* controller = CurrentSceneController(); controller && controller->IsEnter()) controller->Execute();
}

void BaseContext::OnApplicationPause(bool paused) {
    if (isInitialized_) OnPause(paused);
}

void BaseContext::OnApplicationFocus(bool focused) {
    if (!isInitialized_) return;
    OnFocus(focused);
    if (auto* controller = CurrentSceneController()) focused ? controller->Focus() : controller->Unfocus();
}

void BaseContext::OnApplicationQuit() { OnQuit(); }

void BaseContext::OnSceneLoaded(const std::string&) {
    // A load begun by this context ends here, and clearing the flag lets LoadingRoutine go on. The
    // hook runs while the flag is still set, so LoadSceneTypeAsync called from it is ignored. Any
    // other load enters the first scene while the context is uninitialized, which Reset makes
    // possible again.
    if (_isLoading) {
        OnLoadSceneComplete();
        _isLoading = false;
    } else if (!isInitialized_) {
        EnterFirstScene().Forget();
    }
}

engine::Task<> BaseContext::Initialize() {
    _assetPreloader = std::make_unique<AssetPreloader>();
    shortTermMemory_ = std::make_unique<ShortTermMemory>();
    _sceneLookup.clear();
    // Bad rows are logged and skipped without stopping the rest; of two rows with the same type,
    // the first stays.
    for (const SceneData& data : _sceneData) {
        if (data.IsEmpty()) {
            engine::Log::Error("Scene mapping is misisng. Please check scene data");
            continue;
        }
        if (data.SceneType().empty()) {
            engine::Log::Error("Scene Type is missing. Please check scene controller type of " + data.SceneName());
            continue;
        }
        if (auto it = _sceneLookup.find(data.SceneType()); it != _sceneLookup.end()) {
            engine::Log::Error("Duplicate scene data type between " + it->second.SceneName() + " and " +
                               data.SceneName());
            continue;
        }
        _sceneLookup.emplace(data.SceneType(), data);
    }
    co_return;
}

engine::Task<> BaseContext::EnterFirstScene() {
    co_await Initialize();
    _currentSceneData = GetSceneTypeMapping(_startingScene);
    if (!_currentSceneData) co_return;
    SetController(GetSceneController(_currentSceneData->SceneType()));
    BaseSceneTransition* enter = CreateSceneTransition(_currentSceneData->EnterTransitionPrefab());
    // Held as a reference because the transition can be destroyed while assets are awaited. It is
    // started only after the controller has entered.
    engine::Ref<BaseSceneTransition> enterRef(enter);
    ISceneController* controller = CurrentSceneController();
    if (!controller) co_return;  // nothing to enter: frames are not forwarded
    controller->Initialize(*this);
    co_await controller->RequestAssets();
    // The controller may have been destroyed during the await, so it is looked up again.
    if ((controller = CurrentSceneController()) == nullptr) co_return;
    controller->Enter();
    if (auto* t = enterRef.TryGet()) t->StartTransition();
    OnLoadSceneComplete();
}

// ---- lookups

std::optional<SceneData> BaseContext::GetSceneTypeMapping(const std::string& type) {
    auto it = _sceneLookup.find(type);
    if (it == _sceneLookup.end()) {
        engine::Log::Error("Null mapping at type " + type);
        return std::nullopt;
    }
    return it->second;
}

std::string BaseContext::GetScenePath(const std::string& type) {
    auto it = _sceneLookup.find(type);
    if (it == _sceneLookup.end()) {
        engine::Log::Error("Scene type not found " + type);
        return {};
    }
    return it->second.SceneName();
}

ISceneController* BaseContext::GetSceneController(const std::string& type) {
    if (!HasSceneType(type)) {
        engine::Log::Error("Scene type not found " + type);
        return nullptr;
    }
    // The first controller on the active scene's roots; the class itself is not compared.
    for (auto& root : GetObject().GetWorld().Roots()) {
        // Skips objects on their way out and those kept across loads, such as this context, so a
        // leftover controller isn't taken for the new scene's.
        if (!root->IsAlive() || root->IsDying() || root->IsKeptAcrossLoads()) continue;
        if (auto* c = root->GetComponent<ISceneController>()) return c;
    }
    return nullptr;
}

template <class T>
T* BaseContext::SpawnFromPool(const Pools::ObjectTemplate& prefab, const char* missing) const {
    if (!prefab) {
        engine::Log::Error(std::string(missing) + (_currentSceneData ? _currentSceneData->SceneName() : std::string()));
        return nullptr;
    }
    // Can also give null when the spawned copy has no T component, so callers check the result.
    return Services::ServiceLocator::RequireService<Pools::IPoolService>().Spawn<T>(prefab);
}

BaseLoadingScene* BaseContext::StartLoadingScene(const Pools::ObjectTemplate& prefab) {
    auto* screen = SpawnFromPool<BaseLoadingScene>(prefab, "Missing Loading Scene prefab in scene ");
    if (screen) screen->StartLoading(*this);
    return screen;
}

BaseSceneTransition* BaseContext::CreateSceneTransition(const Pools::ObjectTemplate& prefab) {
    return SpawnFromPool<BaseSceneTransition>(prefab, "Missing Loading Transition prefab in scene ");
}

// ---- changing scene

void BaseContext::LoadSceneTypeAsync(const std::string& controllerType) {
    if (!_isLoading) LoadSceneAsync(controllerType);
}

void BaseContext::LoadSceneAsync(const std::string& controllerType) {
    auto started = std::chrono::steady_clock::now();
    // Tested before anything changes, so an unknown type leaves the current scene running, and the
    // at() lookup below can't throw.
    if (!HasSceneType(controllerType)) {
        engine::Log::Error("Scene type does not exist");
        return;
    }
    engine::Time::SetTimeScale(1);
    // The argument is true when the scene is being reloaded with the same controller type.
    if (auto* controller = CurrentSceneController()) controller->Exit(controller->ControllerType() == controllerType);
    // Cleared after Exit, so the old controller can still reach its assets there, and before the
    // next one requests its own.
    if (_assetPreloader) _assetPreloader->Clear();
    auto operation = engine::SceneLoader::LoadSceneAsync(_sceneLookup.at(controllerType).SceneName());
    if (operation->Failed()) return;  // logged by the loader; the context stays ready for another change
    operation->allowSceneActivation = false;
    _isLoading = true;
    StartRoutine(LoadingRoutine(controllerType, operation));
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info(fmt::format("CheckTime LoadScene 1:  Execution Time:   {}ms", ms));
}

// Both parameters are taken by value because the routine outlives the call that started it.
// _currentSceneData stays that of the scene being left until late in the routine, so the exit
// transition and loading screen come from the old scene and the enter transition from the new one.
engine::Routine BaseContext::LoadingRoutine(std::string target, std::shared_ptr<engine::SceneLoadOperation> operation) {
    operation->allowSceneActivation = false;
    engine::Ref<BaseSceneTransition> exit(
        _currentSceneData ? CreateSceneTransition(_currentSceneData->ExitTransitionPrefab()) : nullptr);
    if (auto* t = exit.TryGet()) t->StartTransition();
    while (exit.TryGet() && !exit->IsDone()) co_yield nullptr;

    _nextSceneData = GetSceneTypeMapping(target);
    engine::Ref<BaseLoadingScene> screen(_currentSceneData ? StartLoadingScene(_currentSceneData->LoadingScenePrefab())
                                                           : nullptr);
    auto report = [&screen](float p) {
        if (auto* s = screen.TryGet()) s->LoadingProgress(p);
    };
    while (!operation->Failed() && operation->Progress() < 0.9f) {
        // Scene loading fills the lower half of the bar: progress 0.4 shows as (0.4 + 0.1) * 0.5 =
        // 0.25, and 0.9 would give 0.5.
        float p = (operation->Progress() + 0.1f) * 0.5f;
        report(p);
        OnLoadSceneProgress(p);
        co_yield nullptr;
    }
    operation->allowSceneActivation = true;
    while (_isLoading && !operation->Failed()) co_yield nullptr;
    if (operation->Failed()) {
        // The scene never came: give the screen back and accept a later change.
        _isLoading = false;
        if (auto* s = screen.TryGet()) s->EndLoading();
        co_return;
    }

    // The new scene's roots can be searched only now that it has loaded. A missing mapping leaves
    // no controller, and the steps below skip it.
    SetController(_nextSceneData ? GetSceneController(_nextSceneData->SceneType()) : nullptr);
    if (auto* controller = CurrentSceneController()) {
        controller->Initialize(*this);
        // The task is polled once a frame. If it faults, the error is logged and the change still
        // goes on to Enter.
        engine::Task<> assets = controller->RequestAssets();
        while (!assets.IsDone()) co_yield nullptr;
        if (assets.IsFaulted())
            engine::Log::Exception(std::make_exception_ptr(std::runtime_error("RequestAssets failed")));
    }

    if (_assetPreloader && _assetPreloader->HasAnyRequest()) {
        engine::RoutineRunner::Main().Start(_assetPreloader->_LoadingProcessSynchronous(), {}, nullptr, true);
        while (!_assetPreloader->IsDone()) {
            // Assets fill the upper half: with 2 of 4 loaded, 0.5 * 0.5 + 0.5 shows 0.75.
            report(_assetPreloader->Progress() * 0.5f + 0.5f);
            co_yield nullptr;
        }
    } else {
        float t = 0, shown = 0.5f;
        while (shown < 1) {
            t += engine::Time::DeltaTime();
            // With nothing to preload, the upper half fills over one second of DeltaTime: 0.4
            // seconds shows 0.7. The min caps a long frame at exactly 1, which ends the loop.
            shown = 0.5f + 0.5f * std::min(t, 1.0f);
            report(shown);
            if (shown < 1) co_yield nullptr;
        }
    }

    // Switched before Enter, so code run from there already sees the new scene's data.
    _currentSceneData = _nextSceneData;
    if (auto* controller = CurrentSceneController()) controller->Enter();
    co_yield nullptr;

    // Spawned before the loading screen ends but started two yields later, after unused assets
    // have been unloaded.
    engine::Ref<BaseSceneTransition> enter(
        _currentSceneData ? CreateSceneTransition(_currentSceneData->EnterTransitionPrefab()) : nullptr);
    if (auto* s = screen.TryGet()) s->EndLoading();
    co_yield nullptr;

    engine::Assets::UnloadUnused();
    co_yield nullptr;

    if (auto* t = enter.TryGet()) t->StartTransition();
}

// ---- reset

engine::Routine BaseContext::CleanUpMessenger() {
    // Waiting for the end of the frame leaves broadcast listeners in place for the rest of the
    // current one.
    co_yield engine::wait::EndOfFrame();
    engine::Broadcaster::CleanupAll();
}

void BaseContext::Reset() {
    // Comes before the cleanup routine is started below, so that routine isn't among those killed.
    engine::RoutineRunner::Main().KillAllScheduled();
    if (auto* pool = Services::ServiceLocator::GetService<Pools::IPoolService>()) pool->Reset();
    isInitialized_ = false;
    // Stops a cleanup still pending from an earlier Reset, so two don't overlap.
    if (_resetMessengerCor) StopRoutine(_resetMessengerCor);
    _resetMessengerCor = StartRoutine(CleanUpMessenger());
}

}  // namespace Qorv::SceneManagement
