/*
 * Answers ray queries against boxes and spheres, and reports when trigger shapes start and stop
 * overlapping. Colliders enter a shared list when enabled and leave it when disabled; queries and
 * the trigger pass both scan that list from end to end. The pass rebuilds the set of overlapping
 * pairs, compares it with the set stored by the pass before, and sends only the differences.
 * Disabling a collider ends its stored pairs at once, without waiting for the next pass.
 */
#include "engine/physics/physics3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_step.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<Collider3D*>& EnabledColliders() {
    static std::vector<Collider3D*> list;
    return list;
}

// Pairs are kept from one step to the next, so they hold Refs, which can be tested for a collider
// that has since gone.
struct TriggerPair {
    Ref<Collider3D> a, b;
};
std::vector<TriggerPair>& Touching() {
    static std::vector<TriggerPair> pairs;
    return pairs;
}

void Notify(Collider3D& self, Collider3D& other, bool enter) {
    if (!self.IsAlive() || !other.IsAlive()) return;
    auto components = self.GetObject().Components();
    for (auto& c : components) {
        auto* h = dynamic_cast<TriggerHandler3D*>(c.get());
        // Tested right before each call, since a handler earlier in this loop may have destroyed
        // or disabled this component.
        if (!h || !c->IsAlive() || !c->Enabled()) continue;
        // One throwing handler is logged here so that the remaining handlers, and the pairs after
        // this one, still get their calls.
        try {
            if (enter)
                h->OnTriggerEnter(other);
            else
                h->OnTriggerExit(other);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

void SendPair(const TriggerPair& p, bool enter) {
    Collider3D* a = p.a.TryGet();
    Collider3D* b = p.b.TryGet();
    if (!a || !b || !Engine::HasCurrent()) return;
    Notify(*a, *b, enter);
    Notify(*b, *a, enter);
}

bool Same(const TriggerPair& p, const Collider3D* a, const Collider3D* b) {
    return (p.a == a && p.b == b) || (p.a == b && p.b == a);
}

// Projection radius of a box on an axis.
float Extent(const Vec3 axes[3], Vec3 half, Vec3 axis) {
    // For half sizes (1, 2, 3) along the world axes, the axis (0.6, 0.8, 0) gives 0.6 * 1 + 0.8 *
    // 2 = 2.2.
    return std::fabs(glm::dot(axes[0], axis)) * half.x + std::fabs(glm::dot(axes[1], axis)) * half.y +
           std::fabs(glm::dot(axes[2], axis)) * half.z;
}

// Separating axis test: two boxes are apart exactly when some axis among their 3 + 3 face normals
// and 9 edge cross products shows a gap between their projections. The comparison is strict, so
// boxes that just touch overlap.
bool BoxBox(const BoxCollider& x, const BoxCollider& y) {
    Vec3 ca, cb, ha, hb, a[3], b[3];
    x.WorldBox(ca, a, ha);
    y.WorldBox(cb, b, hb);
    Vec3 d = cb - ca;
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b[i];
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) axes[n++] = glm::cross(a[i], b[k]);
    for (int i = 0; i < n; ++i) {
        Vec3 axis = axes[i];
        float len = glm::length(axis);
        if (len < 1e-6f) continue;  // parallel edges: the face axes decide
        axis /= len;
        if (std::fabs(glm::dot(d, axis)) > Extent(a, ha, axis) + Extent(b, hb, axis)) return false;
    }
    return true;
}

bool SphereBox(const SphereCollider& s, const BoxCollider& box) {
    Vec3 c, axes[3], half;
    box.WorldBox(c, axes, half);
    Vec3 p = s.WorldCentre() - c;
    Vec3 closest = c;
    // Clamping the centre's offset along each box axis gives the box point nearest the sphere.
    // With half size 1 and the centre 3 along one axis, the offset clamps to 1 and the gap is 2. A
    // centre inside the box leaves no gap, so it overlaps at any radius.
    for (int i = 0; i < 3; ++i) closest += axes[i] * std::clamp(glm::dot(p, axes[i]), -half[i], half[i]);
    float r = s.WorldRadius();
    Vec3 gap = s.WorldCentre() - closest;
    return glm::dot(gap, gap) <= r * r;
}

}  // namespace

// ---- colliders ----------------------------------------------------------------------------------

void Collider3D::OnEnable() {
    detail::EnsurePhysicsStep();
    EnabledColliders().push_back(this);
}

void Collider3D::OnDisable() {
    std::erase(EnabledColliders(), this);
    auto& pairs = Touching();
    std::vector<TriggerPair> ended;
    // The pairs leave the shared list before any handler runs: a handler may disable another
    // collider, which re-enters this method and edits the same list.
    std::erase_if(pairs, [&](const TriggerPair& p) {
        bool mine = p.a == this || p.b == this;
        if (mine) ended.push_back(p);
        return mine;
    });
    for (const auto& p : ended) SendPair(p, false);
}

const std::vector<Collider3D*>& Collider3D::Enabled() { return EnabledColliders(); }

bool Collider3D::HitBy(const Ray& ray, float& distance) const {
    RaycastHit hit;
    // On a miss `distance` keeps whatever the caller had in it.
    if (!IsActiveAndEnabled() || !Raycast(ray, kInfiniteDistance, hit)) return false;
    distance = hit.distance;
    return true;
}

// Picks the test by concrete shape; a pair with a shape other than sphere or box never overlaps.
bool Collider3D::Overlaps(const Collider3D& other) const {
    auto* sa = dynamic_cast<const SphereCollider*>(this);
    auto* sb = dynamic_cast<const SphereCollider*>(&other);
    auto* ba = dynamic_cast<const BoxCollider*>(this);
    auto* bb = dynamic_cast<const BoxCollider*>(&other);
    if (sa && sb) {
        float r = sa->WorldRadius() + sb->WorldRadius();
        Vec3 d = sa->WorldCentre() - sb->WorldCentre();
        return glm::dot(d, d) <= r * r;
    }
    if (sa && bb) return SphereBox(*sa, *bb);
    if (ba && sb) return SphereBox(*sb, *ba);
    if (ba && bb) return BoxBox(*ba, *bb);
    return false;
}

void BoxCollider::WorldBox(Vec3& centre, Vec3 axes[3], Vec3& half) const {
    const Mat4& m = GetObject().LocalToWorld();
    centre = Vec3(m * Vec4(center, 1));
    for (int i = 0; i < 3; ++i) {
        // A column of the matrix is the world image of a local axis, and its length is the scale
        // along it: size 2 at scale 3 gives a half size of 3. An axis scaled to zero has no
        // direction, so a world axis stands in and the box is flat there.
        Vec3 axis(m[i]);
        float len = glm::length(axis);
        axes[i] = len > 1e-9f ? axis / len : Vec3(i == 0, i == 1, i == 2);
        half[i] = std::fabs(size[i]) * 0.5f * len;
    }
}

// Slab test: the ray is inside the box while it is between both faces on all three axes, so the
// latest entry and the earliest exit bound the hit. From 5 units before the centre of a box of
// half size 1, the entry is 4 and the exit 6. `hit` is written only on success.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    float len = glm::length(ray.direction);
    if (len < 1e-9f) return false;
    Vec3 dir = ray.direction / len;
    Vec3 c, axes[3], half;
    WorldBox(c, axes, half);
    Vec3 o = ray.origin - c;
    float tNear = -1e30f, tFar = 1e30f;
    int face = -1;
    float faceSign = 0;
    for (int i = 0; i < 3; ++i) {
        float e = glm::dot(axes[i], o), f = glm::dot(axes[i], dir);
        // Parallel to this pair of faces, the ray never crosses them; it misses unless its origin
        // already lies between them.
        if (std::fabs(f) < 1e-9f) {
            if (e < -half[i] || e > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - e) / f, t2 = (half[i] - e) / f;
        float sign = -1;
        // A ray running against the axis enters by the positive face, so the two times swap and
        // the normal's sign turns positive.
        if (t1 > t2) std::swap(t1, t2), sign = 1;
        if (t1 > tNear) tNear = t1, face = i, faceSign = sign;
        tFar = std::min(tFar, t2);
        if (tNear > tFar || tFar < 0) return false;
    }
    float t = std::max(tNear, 0.0f);
    if (t > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = t;
    hit.point = ray.origin + dir * t;
    // A negative entry means the ray began inside, where no face was crossed; the normal then
    // points back along the ray.
    hit.normal = tNear >= 0 && face >= 0 ? axes[face] * faceSign : -dir;
    return true;
}

Vec3 SphereCollider::WorldCentre() const { return GetObject().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    // The absolute value keeps mirrored objects from shrinking the sphere: scale (1, -3, 2) with
    // radius 0.5 gives 1.5.
    Vec3 s = glm::abs(GetObject().LossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    float len = glm::length(ray.direction);
    if (len < 1e-9f) return false;
    Vec3 dir = ray.direction / len;
    Vec3 c = WorldCentre();
    float r = WorldRadius();
    Vec3 m = ray.origin - c;
    // `b` is negative while the ray heads towards the centre, and `q` is positive while the origin
    // is outside. From 5 units away towards a sphere of radius 1, b = -5 and q = 24, so disc = 1
    // and the entry is 5 - 1 = 4.
    float b = glm::dot(m, dir), q = glm::dot(m, m) - r * r;
    if (q > 0 && b > 0) return false;
    float disc = b * b - q;
    if (disc < 0) return false;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.origin + dir * t;
    Vec3 n = hit.point - c;
    hit.normal = glm::length(n) > 1e-9f ? glm::normalize(n) : -dir;
    return true;
}

// ---- queries and the trigger pass ----------------------------------------------------------------

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider3D* c : EnabledColliders()) {
        int layer = c->GetObject().Layer();
        // The range check comes before the shift, which is undefined for a negative count or one
        // of 32 and more.
        if (layer < 0 || layer >= 32 || !(layerMask & (1u << layer)) || !c->IsActiveAndEnabled()) continue;
        RaycastHit h;
        if (c->Raycast(ray, maxDistance, h)) hits.push_back(std::move(h));
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

void detail::StepTriggers3D() {
    auto& pairs = Touching();
    // The comparisons below dereference both Refs of each stored pair, so pairs with a lost
    // collider must go first.
    std::erase_if(pairs, [](const TriggerPair& p) { return !p.a || !p.b; });
    const auto& list = EnabledColliders();
    if (pairs.empty() && list.size() < 2) return;  // nothing touched, nothing can touch
    std::vector<TriggerPair> now;
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t k = i + 1; k < list.size(); ++k) {
            Collider3D* a = list[i];
            Collider3D* b = list[k];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->GetObject() == &b->GetObject()) continue;
            if (a->Overlaps(*b)) now.push_back({a, b});
        }
    std::vector<TriggerPair> entered, exited;
    for (const auto& p : now)
        if (std::none_of(pairs.begin(), pairs.end(), [&](const TriggerPair& q) { return Same(q, &*p.a, &*p.b); }))
            entered.push_back(p);
    for (const auto& p : pairs)
        if (std::none_of(now.begin(), now.end(), [&](const TriggerPair& q) { return Same(q, &*p.a, &*p.b); }))
            exited.push_back(p);
    // Stored before any callback, so a handler that disables a collider edits the new set while
    // these loops walk their own local lists. Exits go out before enters.
    pairs = now;
    for (const auto& p : exited) SendPair(p, false);
    for (const auto& p : entered) SendPair(p, true);
}

}  // namespace engine
