#pragma once
// The pool service: every object the game makes from a template at run time is spawned and given
// back through IPoolService. A template gets a pool only when it is preloaded; spawning one
// without a pool makes a fresh copy that the pool does not track, and giving back an untracked
// copy destroys it.

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/pools/object_template.h"

namespace Qorv::Pools {

class IPoolService {
public:
    virtual ~IPoolService() = default;
    virtual void Preload(const ObjectTemplate& prefab, int amount) = 0;
    virtual engine::Object* Spawn(const ObjectTemplate& prefab) = 0;
    virtual engine::Object* Spawn(const ObjectTemplate& prefab, engine::Vec3 position, engine::Quat rotation) = 0;
    virtual void Despawn(engine::Object* object) = 0;
    virtual void Reset() = 0;

    /// The T component of a spawned copy (null when it has none).
    template <class T>
    T* Spawn(const ObjectTemplate& prefab) {
        engine::Object* o = Spawn(prefab);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Spawn(const ObjectTemplate& prefab, engine::Vec3 position, engine::Quat rotation) {
        engine::Object* o = Spawn(prefab, position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

}  // namespace Qorv::Pools
