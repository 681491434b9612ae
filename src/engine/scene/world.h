#pragma once
// World: every live object, and the frame callbacks of their components. Objects are created
// under a parent or at the root; Destroy takes effect at the end of the frame, after the waits
// of doomed owners have ended (see async/scheduler.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine.
    static World& Current();
    static bool HasCurrent();

    /// A new active object under `parent` (null: at the root of the current scene).
    Object& Create(std::string name, Object* parent = nullptr);
    /// Builds an object without waking it: the template loader fills it in, then calls Place.
    std::shared_ptr<Object> CreateDetached(std::string name);
    /// Puts a detached object under `parent` (or at the root) and wakes it when it is active.
    Object& Place(std::shared_ptr<Object> object, Object* parent = nullptr, bool keepWorld = false);
    /// A deep copy of `original`, field tables and all; references into the copied hierarchy
    /// point at the copies.
    Object& Clone(const Object& original, Object* parent = nullptr);

    /// Destroys at the end of the frame; children go with their parent.
    void Destroy(Object* object);
    void Destroy(Component* component);
    /// Destroys at once (tests and shutdown).
    void DestroyImmediate(Object* object);

    const std::vector<std::shared_ptr<Object>>& Roots() const { return roots_; }
    Object* FindRoot(std::string_view name) const;
    /// First object of that name anywhere (active ones), depth first from the roots.
    Object* Find(std::string_view name) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    /// Live objects, for the driver's statistics.
    std::size_t ObjectCount() const;

    // ---- scenes: the roots not kept across loads belong to the current scene
    int CurrentSceneId() const { return sceneId_; }
    /// Destroys the current scene's roots and begins a new scene.
    void BeginNewScene();

    // ---- frame steps, called by the engine in frame order
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    /// Ends doomed waits, then destroys what was marked. Returns how many objects went.
    std::size_t RunDestruction();
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// Raised when objects are about to be destroyed (tweens and others drop what they target).
    Event<> onBeforeDestruction;

private:
    friend class Object;
    friend class Component;
    void Awaken(Object& o);
    void Enable(Component& c);
    void Disable(Component& c);
    void Listen(Component& c);
    void Unlisten(Component& c);
    void DestroyNow(Object& o);
    void DestroyComponentNow(Component& c);
    void Doom(Object& o);
    template <class F>
    void RunList(int slot, F&& call);

    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<Component*> lists_[3];
    bool listsDirty_[3] = {false, false, false};
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<Object>> doomed_;
    std::vector<std::weak_ptr<Component>> doomedComponents_;
    int sceneId_ = 1;
    World* previous_ = nullptr;
};

}  // namespace engine
