#pragma once
// SceneData: one scene the context can enter: the engine scene it loads, the class of the scene's
// controller (the lookup key, a component class name as templates spell it), and the templates
// of its loading screen and of its enter and exit transitions. Written in the context's scene
// data as a list of maps.

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/fields.h"
#include "framework/pools/object_template.h"

namespace Qorv::SceneManagement {

struct SceneData {
    std::string _sceneName;
    std::string _sceneType;
    Pools::ObjectTemplate _loadingScenePrefab;
    Pools::ObjectTemplate _enterTransitionPrefab;
    Pools::ObjectTemplate _exitTransitionPrefab;

    const std::string& SceneName() const { return _sceneName; }
    const std::string& SceneType() const { return _sceneType; }
    const Pools::ObjectTemplate& LoadingScenePrefab() const { return _loadingScenePrefab; }
    const Pools::ObjectTemplate& EnterTransitionPrefab() const { return _enterTransitionPrefab; }
    const Pools::ObjectTemplate& ExitTransitionPrefab() const { return _exitTransitionPrefab; }
    /// An entry written as nothing at all (a hole in the list).
    bool IsEmpty() const { return _sceneName.empty() && _sceneType.empty(); }

    static void Describe(engine::Fields<SceneData>& f) {
        f.Optional("sceneName", &SceneData::_sceneName);
        f.Optional("sceneType", &SceneData::_sceneType);
        f.Optional("loadingScenePrefab", &SceneData::_loadingScenePrefab);
        f.Optional("enterTransitionPrefab", &SceneData::_enterTransitionPrefab);
        f.Optional("exitTransitionPrefab", &SceneData::_exitTransitionPrefab);
    }
};

/// Values a scene leaves for the next one. No kind of memory exists yet.
class ISceneMemory {
public:
    virtual ~ISceneMemory() = default;
};

class ShortTermMemory {
public:
    template <class T>
    bool HasMemory() const {
        return _memoryLookup.count(typeid(T)) > 0;
    }
    template <class T>
    void Remember(std::shared_ptr<T> memory) {
        _memoryLookup[typeid(T)] = std::move(memory);
    }
    template <class T>
    bool Forget() {
        return _memoryLookup.erase(typeid(T)) > 0;
    }
    template <class T>
    bool CheckAndForget() {
        return Forget<T>();
    }
    template <class T>
    std::shared_ptr<T> RetrieveMemory() const {
        auto it = _memoryLookup.find(typeid(T));
        return it == _memoryLookup.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    bool RetrieveMemory(std::shared_ptr<T>& memory) const {
        memory = RetrieveMemory<T>();
        return memory != nullptr;
    }

private:
    std::map<std::type_index, std::shared_ptr<ISceneMemory>> _memoryLookup;
};

}  // namespace Qorv::SceneManagement
