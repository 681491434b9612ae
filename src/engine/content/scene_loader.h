#pragma once
// Scene loading. A scene is the template `scenes/<name>`: its top node lists the scene's root
// objects as children (a top node with components of its own stays a root itself). Loading
// reads the template off the main thread while `Progress` runs to 0.9, then holds until
// activation is allowed; activating destroys the current scene's roots that are not kept across
// loads (World::BeginNewScene), places the new roots, and raises `onSceneLoaded`.
//
// A scene the content lacks, or one whose template does not parse, ends the operation as failed
// with the error logged and the world left as it was. A template that fails to build fails after
// the old scene is gone. Either way a later load may follow.

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

/// One scene load under way. The loader keeps it alive until it ends.
class SceneLoadOperation {
public:
    /// 0 to 0.9 while the template loads, 0.9 while activation is held, 1 once placed.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    const std::string& SceneName() const { return name_; }

    /// When false, the load stops at 0.9 until it is set.
    bool allowSceneActivation = true;

private:
    friend class SceneLoader;
    friend struct SceneLoaderAccess;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
};

class SceneLoader {
public:
    /// Starts loading `name`. Activation happens in a later frame at the earliest.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    /// Whether the content has a scene of that name.
    static bool HasScene(const std::string& name);
    /// The scene placed last; empty before the first.
    static const std::string& ActiveSceneName();
    /// The content address of a scene's template.
    static std::string AddressOf(const std::string& name) { return "scenes/" + name; }

    /// Raised with the scene's name once its roots are placed and awake.
    static Event<const std::string&>& onSceneLoaded();
};

}  // namespace engine
