/*
 * Keeps the tree of scene objects: who owns whom, which are active, where they stand and what
 * components they carry. Activity flows down from parents, and a change wakes or sleeps an
 * object's components before its children. Transforms are lazy: setters mark the whole subtree
 * dirty, and the world matrix is rebuilt on the next read. Callbacks can change the tree while it
 * is being walked, so those walks use copies of the lists and test the state again at each step.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <atomic>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/world.h"

namespace engine {
namespace {
// One counter serves all objects, so two changes never share a version, even on different objects.
std::uint64_t NextVersion() {
    static std::uint64_t version = 1;
    return ++version;
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only an object in the world under active parents wakes or sleeps; a detached one waits.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : rootPlaced_;
    if (parentActive) SetActiveInHierarchy(active);
}

void Object::SetActiveInHierarchy(bool active) {
    if (activeInHierarchy_ == active || !IsAlive()) return;
    activeInHierarchy_ = active;
    auto components = components_;  // callbacks may add components
    for (auto& c : components) {
        // A callback may have switched the object back. The nested call has then already dealt
        // with the components, so this walk does nothing more.
        if (!c->IsAlive() || activeInHierarchy_ != active) continue;
        if (active) {
            // Awake runs once in a component's life, even if the component is disabled; `enabled_`
            // only decides whether OnEnable follows.
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // All of this is tested after Awake, which may disable the component, deactivate the
            // object or destroy either. The enabledCalled_ test prevents a second OnEnable.
            if (c->enabled_ && activeInHierarchy_ && c->IsAlive() && !c->enabledCalled_) world_->Enable(*c);
        } else if (c->enabledCalled_) {
            world_->Disable(*c);
        }
    }
    auto children = children_;
    for (auto& child : children)
        if (child->activeSelf_ && activeInHierarchy_ == active) child->SetActiveInHierarchy(active);
}

void Object::Attach(Object* parent, int index) {
    // Holds the object while it is in no list, since the old list's pointer may be the last one
    // that owns it.
    auto self = std::static_pointer_cast<Object>(shared_from_this());
    // Out of the old place.
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    } else if (world_) {
        auto& roots = world_->roots_;
        if (auto it = std::find(roots.begin(), roots.end(), self); it != roots.end()) roots.erase(it);
    }
    parent_ = parent;
    rootPlaced_ = parent == nullptr;
    if (parent || world_) {  // a loose object made a root has no list to join
        auto& list = parent ? parent->children_ : world_->roots_;
        // An index of -1, or one past the end, means append.
        if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
        list.insert(list.begin() + index, self);
    }
    if (parent && !parent->keep_) sceneId_ = parent->sceneId_;
    HierarchyChanged();
    MarkTransformDirty();
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A loop in the tree would make each walk up parent_ endless.
    if (parent && (parent == this || parent->IsChildOf(this)))
        throw std::logic_error("an object can't be its own ancestor");
    // Read before Attach, because these values depend on the old parent.
    Vec3 p = Position();
    Quat r = Rotation();
    Vec3 s = LossyScale();
    bool wasActive = activeInHierarchy_;
    Attach(parent, -1);
    if (keepWorld) {
        SetPosition(p);
        SetRotation(r);
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1);
        // The parent's scale is divided out: a world scale of 2 under a parent of 4 needs a local
        // 0.5. Where the parent's scale is 0 no value would do, so the world scale is used as it
        // is.
        auto safe = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({safe(s.x, ps.x), safe(s.y, ps.y), safe(s.z, ps.z)});
    }
    bool nowActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (parent && !parent->InWorld()) nowActive = false;
    // Done last, so callbacks woken by the move see the final parent and transform.
    if (nowActive != wasActive) SetActiveInHierarchy(nowActive);
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == this; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // The object is already out of the list, so the size is the last valid place: with three
    // siblings, an index of 10 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
    MarkTransformDirty();  // draw order follows the hierarchy
}

// Goes down one name per slash, taking the first living child that matches. It doesn't go back to
// try a second child of the same name. An empty path gives null, not the object itself.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& child : at->children_)
            if (child->name_ == name && child->IsAlive()) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match can
// win over a shallower one further along.
Object* Object::FindDeep(std::string_view name) const {
    for (auto& child : children_) {
        if (child->name_ == name && child->IsAlive()) return child.get();
        if (auto* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

bool Object::InWorld() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    // The root's flag decides, because Attach clears rootPlaced_ on an object that gets a parent.
    return o->rootPlaced_;
}

bool Object::IsKeptAcrossLoads() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->keep_;
}

// ---- transform

void Object::MarkTransformDirty() {
    dirty_ = true;
    version_ = NextVersion();
    // Descendants are marked even when already dirty, because their versions must change with
    // every move. The cost grows with the size of the subtree.
    for (auto& child : children_) child->MarkTransformDirty();
}

void Object::UpdateWorld() const {
    if (!dirty_) return;
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    Mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vec4(localPosition_, 1);
    // LocalToWorld refreshes the parent first, so one read brings the dirty ancestors it depends
    // on up to date.
    world_matrix_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
}

void Object::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkTransformDirty();
}
void Object::SetLocalRotation(Quat q) {
    localRotation_ = q;
    MarkTransformDirty();
}
void Object::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkTransformDirty();
}

const Mat4& Object::LocalToWorld() const {
    UpdateWorld();
    return world_matrix_;
}
// The inverse isn't cached; each call computes it anew.
Mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }
std::uint64_t Object::TransformVersion() const { return version_; }

Vec3 Object::Position() const { return Vec3(LocalToWorld()[3]); }

// The w of 1 makes the parent's translation count when the world point is brought into its space.
void Object::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocal() * Vec4(p, 1)) : p); }

// Built from the quaternions, not taken out of the matrix, so scale can't distort it.
Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Object::SetRotation(Quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q); }

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it
// only approximates what the matrix does.
Vec3 Object::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

Vec3 Object::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 Object::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
// Neither position nor scale applies, so a direction keeps its length.
Vec3 Object::TransformDirection(Vec3 local) const { return Rotation() * local; }

// ---- components

Component& Object::Add(const ComponentType& type, std::shared_ptr<Component> made) {
    // A ready-made component is taken as it is. Otherwise the type must have a `make`, which
    // abstract classes and those without a default constructor lack.
    std::shared_ptr<Component> c = made ? std::move(made) : (type.make ? type.make() : nullptr);
    if (!c) throw std::logic_error("the component " + type.name + " can't be made on its own");
    c->object_ = this;
    c->type_ = &type;
    components_.push_back(c);
    HierarchyChanged();
    // On an inactive object Awake waits for SetActiveInHierarchy. The component is already listed
    // and linked here, so its Awake can use the object.
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && activeInHierarchy_ && c->IsAlive()) world_->Enable(*c);
    }
    return *c;
}

void Object::SendMessage(std::string_view method) {
    auto components = components_;
    for (auto& c : components) {
        if (!c->IsAlive()) continue;
        // A component without the operation, or whose operation takes an argument, is passed over
        // silently.
        if (const MethodInfo* m = c->Type().info->FindMethod(method); m && m->arity == 0)
            m->Call(c->Type().self(c.get()), Data());
    }
}

}  // namespace engine
