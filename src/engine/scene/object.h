#pragma once
// Object: a node of the scene. It has a name, a tag, a layer, an active flag, a transform
// (position, rotation and scale in three dimensions, relative to its parent), components and
// children. The world owns root objects; an object owns its components and children.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class World;

class Object final : public Referable {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The path from the root: "Level/Logic/Erase".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    World& GetWorld() const { return *world_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // ---- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // ---- hierarchy
    Object* Parent() const { return parent_; }
    /// Moves under `parent` (null: to the root). keepWorld keeps where it stands on screen.
    void SetParent(Object* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t index) const { return children_[index].get(); }
    const std::vector<std::shared_ptr<Object>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1 << 30)); }
    /// A descendant by path of names ("Body/Head"); null when absent.
    Object* Find(std::string_view path) const;
    /// The first descendant (depth first) of that name.
    Object* FindDeep(std::string_view name) const;
    Object* Root();
    bool IsChildOf(const Object* ancestor) const;

    // ---- transform (local)
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // ---- transform (world)
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    /// The world scale, ignoring any skew from rotated parents.
    Vec3 LossyScale() const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    /// Grows whenever this object's world transform may have changed (for caches).
    std::uint64_t TransformVersion() const;

    // ---- components
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Add(ComponentTypeOf<T>(), nullptr));
    }
    /// Adds a component made elsewhere (templates build before they attach).
    Component& Add(const ComponentType& type, std::shared_ptr<Component> made);
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    /// Calls `f` with each live T of this object, in order, gathering nothing. `f` must not add
    /// components to this object.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && c->IsAlive()) f(*t);
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    /// Calls the bindable operation `method` (no argument) on every component that has one.
    void SendMessage(std::string_view method);

    /// Kept across scene loads (a root object only; moving it to the root keeps the mark).
    void KeepAcrossLoads() { keep_ = true; }
    bool IsKeptAcrossLoads() const;
    /// Placed in the world (not a template still being built).
    bool InWorld() const;

    /// Grows whenever any object gains a component or moves in or out of a hierarchy (for
    /// caches of what stands above an object).
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_.load(std::memory_order_relaxed); }

private:
    /// `c` as a T, or null. A final class is told by its exact type, which costs less than a cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    static void HierarchyChanged() { hierarchyVersion_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<std::uint64_t> hierarchyVersion_{1};

    friend class World;
    friend class Component;
    void SetActiveInHierarchy(bool active);
    void MarkTransformDirty();
    void UpdateWorld() const;
    void Attach(Object* parent, int index);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    World* world_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once it is placed in the world under active parents
    bool keep_ = false;
    bool rootPlaced_ = false;  // a root that is in the world's list (not a detached build)
    int sceneId_ = 0;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_matrix_{1};
    mutable bool dirty_ = true;
    mutable std::uint64_t version_ = 1;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
