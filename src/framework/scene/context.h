#pragma once
// BaseContext: where the engine enters the game. One persistent context component owns the
// application life cycle: the first instance survives scene loads and runs PreInitialize at
// once (a later one destroys its own object); at the engine's first scene-loaded notification it
// awaits Initialize, finds the scene's controller on the active scene's root objects, spawns the
// enter transition, initialises the controller, awaits its RequestAssets, enters it, starts the
// transition and calls OnLoadSceneComplete. From then on it forwards each frame to the entered
// controller while IsInitialized, and pause and focus only while IsInitialized.
//
// Changing scene (LoadSceneAsync) plays the exit transition, shows the loading screen while the
// engine loads the scene (the first half of the bar) and the new controller's assets preload
// (the second half), enters the new controller and plays the enter transition. A change asked
// for during another is ignored. A scene the engine cannot load is logged and leaves the context
// ready for a later change.
//
// The game's context derives from it and overrides PreInitialize, Initialize and OnPause, each
// running the base first, and sets IsInitialized when its start-up has finished.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/content/scene_loader.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/scene/asset_preloader.h"
#include "framework/scene/loading_scene.h"
#include "framework/scene/scene_controller.h"
#include "framework/scene/scene_data.h"
#include "framework/scene/scene_transition.h"

namespace Qorv::SceneManagement {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void LoadSceneTypeAsync(const std::string& controllerType) = 0;
};

class BaseContext : public engine::Component, public ISceneLoader {
public:
    static void Describe(engine::Fields<BaseContext>& f) {
        f.Optional("_startingScene", &BaseContext::_startingScene);
        f.Optional("_sceneData", &BaseContext::_sceneData);
    }

    /// The single surviving context, or null.
    static BaseContext* Instance();

    bool IsInitialized() const { return isInitialized_; }
    bool IsLoading() const { return _isLoading; }
    ShortTermMemory* GetShortTermMemory() const { return shortTermMemory_.get(); }
    ISceneController* CurrentSceneController() const;
    const SceneData* CurrentSceneData() const { return _currentSceneData ? &*_currentSceneData : nullptr; }

    /// Starts a change to the scene of controller class T, unless one is under way.
    template <class T>
    void LoadSceneAsync() {
        LoadSceneTypeAsync(engine::ComponentTypeOf<T>().name);
    }
    void LoadSceneTypeAsync(const std::string& controllerType) final;

    /// Stops the scheduler's routines, resets the pool, clears IsInitialized and, at the end of
    /// the frame, cleans the broadcaster of every listener, the permanent ones too.
    virtual void Reset();

    template <class T>
    void RequestAsset(const std::string& id, const std::string& path) {
        if (_assetPreloader) _assetPreloader->Request<T>(id, path);
    }
    template <class T>
    void AddAsset(const std::string& id, std::shared_ptr<const T> asset) {
        if (_assetPreloader) _assetPreloader->AddAsset<T>(id, std::move(asset));
    }
    template <class T>
    std::shared_ptr<const T> GetRequestedAsset(const std::string& id) const {
        return _assetPreloader ? _assetPreloader->GetAsset<T>(id) : nullptr;
    }
    template <class T>
    bool HasRequestedAsset(const std::string& id) const {
        return _assetPreloader && _assetPreloader->HasRequest<T>(id);
    }
    AssetPreloader* Preloader() const { return _assetPreloader.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    std::string _startingScene;
    std::vector<SceneData> _sceneData;

protected:
    void SetIsInitialized(bool value) { isInitialized_ = value; }

    virtual void PreInitialize() {}
    virtual void OnQuit() {}
    virtual void OnPause(bool pause) {}
    virtual void OnFocus(bool hasFocus) {}
    virtual void StartChangeScene() {}
    /// Builds the scene table, the asset preloader and the short-term memory.
    virtual engine::Task<> Initialize();
    virtual void OnLoadSceneProgress(float percentage) {}
    virtual void OnLoadSceneComplete() {}

    template <class T>
    std::string GetScenePath() {
        return GetScenePath(engine::ComponentTypeOf<T>().name);
    }
    template <class T>
    ISceneController* GetSceneController() {
        return GetSceneController(engine::ComponentTypeOf<T>().name);
    }

private:
    void OnSceneLoaded(const std::string& name);
    engine::Task<> EnterFirstScene();
    engine::Routine LoadingRoutine(std::string target, std::shared_ptr<engine::SceneLoadOperation> operation);
    static engine::Routine CleanUpMessenger();

    void LoadSceneAsync(const std::string& controllerType);
    std::optional<SceneData> GetSceneTypeMapping(const std::string& type);
    bool HasSceneType(const std::string& type) const { return _sceneLookup.count(type) > 0; }
    std::string GetScenePath(const std::string& type);
    ISceneController* GetSceneController(const std::string& type);
    /// The template's T spawned from the pool; with no template, `missing` and the scene's name are logged.
    template <class T>
    T* SpawnFromPool(const Pools::ObjectTemplate& prefab, const char* missing) const;
    BaseLoadingScene* StartLoadingScene(const Pools::ObjectTemplate& prefab);
    BaseSceneTransition* CreateSceneTransition(const Pools::ObjectTemplate& prefab);
    void SetController(ISceneController* controller);

    std::map<std::string, SceneData> _sceneLookup;
    ISceneController* _currentSceneController = nullptr;
    engine::Ref<const engine::Referable> controllerLife_;  // the controller, when it is one the scene owns
    std::optional<SceneData> _currentSceneData;
    std::optional<SceneData> _nextSceneData;
    std::unique_ptr<AssetPreloader> _assetPreloader;
    std::unique_ptr<ShortTermMemory> shortTermMemory_;
    bool isInitialized_ = false;
    bool _isLoading = false;
    bool duplicate_ = false;
    engine::RoutineHandle _resetMessengerCor;
};

template <class T>
void BaseSceneController::RequestAsset(const std::string& id, const std::string& path) {
    if (path.empty())
        engine::Log::Warning("Asset has null path " + id);
    else if (id.empty())
        engine::Log::Warning("Asset has null id " + id);
    else if (Context())
        Context()->RequestAsset<T>(id, path);
}
template <class T>
std::shared_ptr<const T> BaseSceneController::GetRequestedAsset(const std::string& id) const {
    return Context() ? Context()->GetRequestedAsset<T>(id) : nullptr;
}
template <class T>
bool BaseSceneController::HasRequestedAsset(const std::string& id) const {
    return Context() && Context()->HasRequestedAsset<T>(id);
}

}  // namespace Qorv::SceneManagement
