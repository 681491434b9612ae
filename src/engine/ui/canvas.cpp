/*
 * Lays out trees of UI elements and draws them through a UiPainter. Layout starts at a root
 * canvas: it picks a scale from the screen area, sizes its own rectangle, then works down so that
 * each element is placed inside its parent's finished rectangle. Drawing brings that layout up to
 * date first, then walks the same tree carrying alpha and clips downwards. Nested canvases keep a
 * cached parent_, looked up again on enabling, layout and drawing, and take scale and screen
 * mapping from the root. Enabled canvases share one list, and group state can be asked for one
 * object without drawing.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> list;
    return list;
}
Vec2& FallbackScreen() {
    static Vec2 size{1080, 1920};
    return size;
}

// Starts above `c`, so a canvas never finds itself. Disabled canvases are passed over: a canvas
// whose only ancestor canvas is disabled becomes a root.
Canvas* ParentCanvasOf(const Canvas& c) {
    const Object* parent = c.GetObject().Parent();
    for (const Object* o = parent; o; o = o->Parent())
        if (auto* found = o->GetComponent<Canvas>(); found && found->Component::Enabled()) return found;
    return nullptr;
}

// Places everything below `o`, whose own rectangle the caller must have applied already. A layout
// group arranges after its own rectangle is known and before the descent that applies its
// children's. Inactive children are skipped with all below them and keep their old rectangles.
void LayoutTree(Object& o, const Rect& parentRect) {
    for (auto& child : o.Children()) {
        if (!child->ActiveSelf()) continue;
        Rect own{};
        if (auto* rt = child->GetComponent<RectTransform>()) {
            rt->Apply(parentRect);
            if (auto* group = child->GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(*rt);
            own = rt->GetRect();
        }
        LayoutTree(*child, own);
    }
}

// What stays the same for the whole walk; alpha is passed by value instead, since it differs from
// branch to branch.
struct DrawState {
    UiPainter& painter;
    Mat4 worldToScreen;
    float scale;
    Rect screen;
};

// `isRoot` marks the object the walk began at. Without it, a canvas with overrideSorting would
// stop at the check meant for its parent's walk and never draw.
void DrawTree(Object& o, float alpha, DrawState& s, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    if (!isRoot)
        if (auto* c = o.GetComponent<Canvas>(); c && c->Component::Enabled() && c->overrideSorting) return;
    // An inherited 0.5 and a group of 0.5 give 0.25, or 0.5 if the group ignores its parents.
    o.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        if (g.Enabled()) alpha = g.ignoreParentGroups ? g.alpha : alpha * g.alpha;
    });
    if (alpha <= 0.002f) return;
    auto* rt = o.GetComponent<RectTransform>();
    Mat4 toScreen = s.worldToScreen * o.LocalToWorld();
    Mask* mask = o.GetComponent<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;
    // A shape mask clips its own graphic too, so a round mask shows as a round picture.
    bool clipped = false;
    // The clip shape comes from the rectangle, so a mask without a RectTransform doesn't clip. The
    // push must be matched by the pop at the end, so don't return in between.
    if (mask && rt) {
        s.painter.PushClip(mask->ScreenPolygon(*rt, toScreen));
        clipped = true;
    }
    for (auto* g : o.GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        if (mask && !mask->showMaskGraphic) continue;
        Color tint = g->DrawColor();
        tint.a *= alpha;
        // Skips this graphic only: its tint isn't handed down, so children still draw.
        if (tint.a <= 0.002f) continue;
        UiMesh screenMesh;
        // A graphic that fills the mesh itself does so in screen pixels, hence the identity
        // matrix; other meshes are in the element's own units and need toScreen.
        if (g->PopulateScreen(screenMesh, s.screen))
            s.painter.Draw(screenMesh, Mat4(1), tint);
        else if (rt)
            s.painter.Draw(g->Mesh(rt->GetRect(), s.scale), toScreen, tint);
    }
    if (!s.painter.ClippedAway())
        for (auto& child : o.Children()) DrawTree(*child, alpha, s, false);
    if (clipped) s.painter.PopClip();
}
}  // namespace

void Canvas::Describe(Fields<Canvas>& f) {
    f.Inherit<Renderable>();
    f.Optional("referenceResolution", &Canvas::referenceResolution);
    f.Optional("scaleMode", &Canvas::scaleMode);
    f.Optional("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f.Optional("overrideSorting", &Canvas::overrideSorting);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f.Optional("alpha", &CanvasGroup::alpha);
    f.Optional("interactable", &CanvasGroup::interactable);
    f.Optional("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f.Optional("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    f.Method("SetAlpha", &CanvasGroup::SetAlpha);
    f.Method("SetInteractable", &CanvasGroup::SetInteractable);
    f.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

namespace {
/// Folds what `g` allows into `s`; false once `g` ignores the groups above it.
bool Fold(GroupState& s, const CanvasGroup& g) {
    // A disabled group changes nothing and doesn't stop the walk either.
    if (!g.Enabled()) return true;
    s.alpha *= g.alpha;
    s.interactable = s.interactable && g.interactable;
    s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
    // Tested last, so a group that ignores its parents still applies its own values.
    return !g.ignoreParentGroups;
}
}  // namespace

// Walks from the nearest group upwards, which is what lets a group cut off those above it.
// `further` is tested inside the callback too, because one object may hold several groups.
GroupState GroupStateOf(const Object& o) {
    GroupState s;
    bool further = true;
    for (const Object* p = &o; p && further; p = p->Parent())
        p->ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) { further = further && Fold(s, g); });
    return s;
}

// Keeps disabled groups and those above a group that ignores its parents, because such flags can
// change without a new hierarchy version. Of judges them on each call.
void GroupChain::Gather(const Object& o) {
    object_ = &o;
    version_ = Object::HierarchyVersion();
    count_ = 0;
    far_.clear();
    for (const Object* p = &o; p; p = p->Parent())
        p->ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
            if (count_ < kNear)
                near_[count_] = &g;
            else
                far_.push_back(&g);
            ++count_;
        });
}

GroupState GroupChain::Of(const Object& o) {
    if (object_ != &o || version_ != Object::HierarchyVersion()) Gather(o);
    GroupState s;
    for (std::size_t i = 0; i < count_; ++i) {
        // The index runs on across both stores: with kNear at 4, group 5 is far_[1].
        const CanvasGroup* g = i < kNear ? near_[i] : far_[i - kNear];
        if (g->IsAlive() && !Fold(s, *g)) break;
    }
    return s;
}

Rect Canvas::ScreenArea() {
    if (auto* camera = Camera::Main()) return camera->Viewport();
    return {0, 0, FallbackScreen().x, FallbackScreen().y};
}

void Canvas::SetScreenSize(int width, int height) {
    FallbackScreen() = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

const std::vector<Canvas*>& Canvas::All() { return Canvases(); }

void Canvas::ForceUpdateCanvases() {
    for (auto* c : Canvases())
        if (c->IsRoot()) c->UpdateLayout();
}

Vec2 Canvas::Size() const {
    if (auto* rt = GetComponent<RectTransform>()) return rt->Size();
    return {area_.width / scale_, area_.height / scale_};
}

int Canvas::EffectiveLayer() const {
    if (parent_ && !overrideSorting) return parent_->EffectiveLayer();
    return SortingLayers::IndexOf(sortingLayer);
}

int Canvas::EffectiveOrder() const {
    if (parent_ && !overrideSorting) return parent_->EffectiveOrder();
    return sortingOrder;
}

// A nested canvas goes from its own space to the world, into the root's space and then to pixels.
// A root scales about its centre: with a 540x960 area at the origin and scale 0.5, the point (100,
// 0) lands on (320, 480).
Mat4 Canvas::CanvasToScreen() const {
    if (parent_) {
        Canvas* root = parent_->RootCanvas();
        return root->CanvasToScreen() * root->GetObject().WorldToLocal() * GetObject().LocalToWorld();
    }
    Vec2 c = area_.Center();
    Mat4 m(1);
    m[0][0] = m[1][1] = scale_;
    m[3] = Vec4(c.x, c.y, 0, 1);
    return m;
}

void Canvas::FitToScreen() {
    area_ = ScreenArea();
    // The floors of 1 keep the divisions and logarithms below finite when a size is zero.
    float w = std::max(area_.width, 1.0f), h = std::max(area_.height, 1.0f);
    float sx = w / std::max(referenceResolution.x, 1.0f), sy = h / std::max(referenceResolution.y, 1.0f);
    switch (scaleMode) {
        case ScaleMode::MatchWidthOrHeight: {
            // Blend in log space, so that halfway between a 2x and a 0.5x screen is 1x.
            float t = Clamp01(matchWidthOrHeight);
            scale_ = std::exp2(std::log2(sx) * (1 - t) + std::log2(sy) * t);
            break;
        }
        // For a 1080x2400 area and a 1080x1920 reference, sx is 1 and sy is 1.25. Expand takes 1,
        // giving a canvas of 1080x2400 units; Shrink takes 1.25, giving 864x1920.
        case ScaleMode::Expand:
            scale_ = std::min(sx, sy);
            break;
        case ScaleMode::Shrink:
            scale_ = std::max(sx, sy);
            break;
    }
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = &GetObject().AddComponent<RectTransform>();
    // Centred anchors and pivot with an empty parent rectangle leave the size to sizeDelta alone
    // and put the origin in the middle, as CanvasToScreen expects. Values set on a root's
    // rectangle by hand are overwritten at each layout.
    rt->anchorMin = rt->anchorMax = rt->pivot = Vec2(0.5f);
    rt->anchoredPosition = Vec2(0);
    rt->sizeDelta = {w / scale_, h / scale_};
    rt->Apply({0, 0, 0, 0});
}

void Canvas::EnsureLayout() {
    Canvas* root = RootCanvas();
    // layoutFrame_ starts at the largest value, so the first request lays out even in frame 0.
    if (root->layoutFrame_ != Time::FrameCount()) root->UpdateLayout();
}

void Canvas::UpdateLayout() {
    // Looked up afresh because the object may have moved since. A nested canvas then hands over to
    // its root, which lays out the whole tree.
    parent_ = ParentCanvasOf(*this);
    if (parent_) {
        RootCanvas()->UpdateLayout();
        return;
    }
    layoutFrame_ = Time::FrameCount();
    FitToScreen();
    LayoutTree(GetObject(), GetComponent<RectTransform>()->GetRect());
}

void Canvas::Draw(DrawList& list) {
    parent_ = ParentCanvasOf(*this);
    // A nested canvas without its own order is drawn by its parent's walk, so drawing here too
    // would show it twice.
    if (!DrawsItself()) return;
    Canvas* root = RootCanvas();
    if (root == this)
        UpdateLayout();  // late updates may have moved things since pointers last asked
    else
        root->EnsureLayout();
    UiPainter painter(list);
    DrawState s{painter, root->CanvasToScreen() * root->GetObject().WorldToLocal(), root->ScaleFactor(), root->area_};
    float alpha = 1;
    // Begins at the parent object because DrawTree applies the groups on the canvas's own object;
    // starting there would count them twice.
    if (parent_) alpha = GroupStateOf(*GetObject().Parent()).alpha;
    DrawTree(GetObject(), alpha, s, true);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Renderable::OnEnable();
    EventSystem::Attach();
    // Found now so that IsRoot is right before the first layout.
    parent_ = ParentCanvasOf(*this);
    Canvases().push_back(this);
}

void Canvas::OnDisable() {
    Renderable::OnDisable();
    std::erase(Canvases(), this);
}

// Erasing a canvas that OnDisable already removed does nothing. The list holds plain pointers, so
// none may stay behind after its canvas is gone.
void Canvas::OnDestroy() { std::erase(Canvases(), this); }

}  // namespace engine
