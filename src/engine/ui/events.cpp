/*
 * Routes pointer downs, moves and lifts to the UI components that handle them. Dispatch keeps a
 * record per pointer id, looks up the graphic beneath with Raycast, and picks the press, click and
 * drag handlers at the down; later events go to those, whatever then lies under the pointer.
 * Raycast orders the canvases from the top and HitTree searches each one. Send resolves and checks
 * its target anew each time, so one that has become inactive between two calls is skipped. The Up
 * or Cancel that ends a press erases the record.
 */
#include "engine/ui/events.h"

#include <algorithm>
#include <compare>
#include <tuple>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"

namespace engine {

float EventSystem::dragThreshold = 10;

namespace {
struct Pointer {
    PointerData data;
    // `hover` is either empty or the same component as `press`: enter and exit are tracked for the
    // pressed control alone.
    Ref<Component> press, click, dragTarget, hover;
    bool down = false;
};
std::map<int, Pointer>& Pointers() {
    static std::map<int, Pointer> pointers;
    return pointers;
}

// Depth first, in reverse drawing order: the last child's subtree is tried first, and an object's
// own graphics only after all its children.
Graphic* HitTree(Object& o, Vec2 screen, bool isRoot) {
    if (!o.ActiveInHierarchy()) return nullptr;
    // A nested canvas with its own sorting is left to its own turn in Raycast, or it would be hit
    // at its parent's depth.
    if (!isRoot)
        if (auto* c = o.GetComponent<Canvas>(); c && c->Component::Enabled() && c->overrideSorting) return nullptr;
    for (auto* g : o.GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->blocksRaycasts) return nullptr;
    auto* rt = o.GetComponent<RectTransform>();
    // The point in the element's space costs a walk to the canvas and an inverse: found only for
    // an element that clips or may catch it.
    Vec2 local{0};
    bool haveLocal = false;
    // Checked before the children, because a point outside the mask rules out the whole subtree.
    if (auto* mask = o.GetComponent<Mask>(); mask && mask->Enabled() && rt) {
        haveLocal = rt->ScreenToLocal(screen, local);
        if (!haveLocal || !mask->Contains(*rt, local)) return nullptr;
    }
    auto& children = o.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* hit = HitTree(**it, screen, false)) return hit;
    if (!rt) return nullptr;
    auto graphics = o.GetComponents<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->Enabled() || !g->raycastTarget) continue;
        // Reuses the point if the mask or an earlier graphic already found it.
        if (!haveLocal && !(haveLocal = rt->ScreenToLocal(screen, local))) return nullptr;
        if (g->HitTest(local, rt->GetRect())) return g;
    }
    return nullptr;
}

bool Handles(Component* c, std::uint32_t kind) {
    // Component and PointerHandler are separate bases, so this is a cross cast; it gives null for
    // a null `c` or a component that takes no pointers.
    auto* h = dynamic_cast<PointerHandler*>(c);
    return h && (h->Handles() & kind) && c->IsActiveAndEnabled();
}

template <class F>
void Send(const Ref<Component>& target, std::uint32_t kind, F&& call) {
    if (auto* c = target.TryGet(); c && Handles(c, kind)) call(*dynamic_cast<PointerHandler*>(c));
}

void UpdateHover(Pointer& p) {
    Component* now = p.press.TryGet();
    bool over = false;
    if (now && p.data.hit)
        for (Object* o = &p.data.hit->GetObject(); o; o = o->Parent())
            if (o == &now->GetObject()) over = true;
    Component* was = p.hover.TryGet();
    if (over && !was) {
        p.hover = Ref<Component>(now);
        Send(p.hover, PointerHandler::kEnter, [&](PointerHandler& h) { h.OnPointerEnter(p.data); });
    } else if (!over && was) {
        Send(p.hover, PointerHandler::kExit, [&](PointerHandler& h) { h.OnPointerExit(p.data); });
        p.hover.Reset();
    }
}
}  // namespace

// Components that are inactive or do not take `kind` are passed over and the climb goes on. A null
// `o` gives null.
Component* FindHandler(Object* o, std::uint32_t kind) {
    for (; o; o = o->Parent())
        for (auto& c : o->Components())
            if (Handles(c.get(), kind)) return c.get();
    return nullptr;
}

Event<Graphic*>& EventSystem::OnAnyDown() {
    static Event<Graphic*> e;
    return e;
}

Graphic* EventSystem::Raycast(Vec2 screen) {
    // Topmost first: each canvas's place is read once (a layer is found by its name), not at
    // every comparison.
    struct Keyed {
        int layer, order;
        std::uint64_t serial;
        Canvas* canvas;
        auto operator<=>(const Keyed& o) const {
            // The operands are swapped so that an ascending sort puts the highest first: layer 2
            // comes before layer 1, then the higher order, then the larger serial.
            return std::tie(o.layer, o.order, o.serial) <=> std::tie(layer, order, serial);
        }
        bool operator==(const Keyed& o) const = default;
    };
    std::vector<Keyed> canvases;
    for (auto* c : Canvas::All())
        if (c->DrawsItself() && c->IsActiveAndEnabled())
            canvases.push_back({c->EffectiveLayer(), c->EffectiveOrder(), c->EnableSerial(), c});
    std::sort(canvases.begin(), canvases.end());
    for (const Keyed& k : canvases) {
        Canvas* c = k.canvas;
        auto* raycaster = c->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->Enabled()) continue;
        c->EnsureLayout();
        // HitTree sees only the groups from this canvas down, so those above a nested canvas are
        // asked here.
        if (!c->IsRoot() && !GroupStateOf(*c->GetObject().Parent()).blocksRaycasts) continue;
        if (auto* hit = HitTree(c->GetObject(), screen, true)) return hit;
    }
    return nullptr;
}

int EventSystem::PressedCount() {
    int n = 0;
    // A move alone also creates a record, so the size of the map would count pointers that are not
    // down.
    for (auto& [id, p] : Pointers()) n += p.down ? 1 : 0;
    return n;
}

void EventSystem::Reset() { Pointers().clear(); }

void EventSystem::Dispatch(const PointerEvent& e) {
    auto& p = Pointers()[e.id];
    // A move matters to what lies under it only while a pressed control follows it (enter and
    // exit); a finger drawing over the level is not looked up at every move.
    bool look = e.type != PointerEvent::Type::Move || (p.down && p.press);
    Graphic* hit = look ? Raycast(e.position) : nullptr;
    p.data.id = e.id;
    // Must come before the position is overwritten: from (10, 20) to (13, 24) the delta is (3, 4).
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    if (look) p.data.hit = Ref<Graphic>(hit);
    Object* over = hit ? &hit->GetObject() : nullptr;
    switch (e.type) {
        case PointerEvent::Type::Down: {
            p.down = true;
            // A new record starts at position zero, so the delta computed above would be the whole
            // distance from the origin.
            p.data.delta = Vec2(0);
            p.data.pressPosition = e.position;
            p.data.dragging = false;
            p.data.eligibleForClick = true;
            // A press anywhere but on the focused field ends its typing.
            if (InputField* focused = InputField::Focused()) {
                Object* field = &focused->GetObject();
                if (!over || (over != field && !over->IsChildOf(field))) focused->Unfocus();
            }
            // Each kind is sought separately, so one touch may press a button, click the same
            // button and drag the scroll view around it.
            p.press = Ref<Component>(FindHandler(over, PointerHandler::kDown));
            p.click = Ref<Component>(FindHandler(over, PointerHandler::kClick));
            p.dragTarget = Ref<Component>(FindHandler(over, PointerHandler::kBeginDrag));
            // A handler that takes clicks but no downs still stands as the pressed one, so it can
            // get the up, enter and exit.
            if (!p.press) p.press = p.click;
            OnAnyDown().Invoke(hit);
            Send(p.press, PointerHandler::kDown, [&](PointerHandler& h) { h.OnPointerDown(p.data); });
            // A scroll view under a pressed button still hears the touch (it stops gliding).
            if (p.dragTarget.TryGet() != p.press.TryGet())
                Send(p.dragTarget, PointerHandler::kDown, [&](PointerHandler& h) { h.OnPointerDown(p.data); });
            UpdateHover(p);
            break;
        }
        case PointerEvent::Type::Move: {
            if (!p.down) break;
            // Measured from the press, not from the last move, so slow drags add up. With a
            // threshold of 10, a press at (100, 100) starts to drag at (106, 108), exactly 10
            // away.
            if (!p.data.dragging && p.dragTarget && glm::length(e.position - p.data.pressPosition) >= dragThreshold) {
                p.data.dragging = true;
                // A slider is both pressed and dragged, so it keeps its press and hover.
                if (p.press.TryGet() != p.dragTarget.TryGet()) {
                    // The drag takes the gesture from what was pressed.
                    Send(p.press, PointerHandler::kUp, [&](PointerHandler& h) { h.OnPointerUp(p.data); });
                    if (p.hover)
                        Send(p.hover, PointerHandler::kExit, [&](PointerHandler& h) { h.OnPointerExit(p.data); });
                    p.hover.Reset();
                    // With no press left, the final lift sends it no second up, and later moves
                    // skip the raycast.
                    p.press.Reset();
                    p.data.eligibleForClick = false;
                }
                Send(p.dragTarget, PointerHandler::kBeginDrag, [&](PointerHandler& h) { h.OnBeginDrag(p.data); });
            }
            // Not an else: the move that begins the drag also delivers the first OnDrag.
            if (p.data.dragging)
                Send(p.dragTarget, PointerHandler::kDrag, [&](PointerHandler& h) { h.OnDrag(p.data); });
            UpdateHover(p);
            break;
        }
        case PointerEvent::Type::Up:
        case PointerEvent::Type::Cancel: {
            if (!p.down) break;
            p.down = false;
            Send(p.press, PointerHandler::kUp, [&](PointerHandler& h) { h.OnPointerUp(p.data); });
            // A click needs the lift to find the same click handler as the down did. A Cancel
            // sends the up and any end of drag, but no click.
            if (e.type == PointerEvent::Type::Up && p.data.eligibleForClick && p.click &&
                FindHandler(over, PointerHandler::kClick) == p.click.TryGet())
                Send(p.click, PointerHandler::kClick, [&](PointerHandler& h) { h.OnPointerClick(p.data); });
            if (p.data.dragging)
                Send(p.dragTarget, PointerHandler::kEndDrag, [&](PointerHandler& h) { h.OnEndDrag(p.data); });
            if (p.hover) Send(p.hover, PointerHandler::kExit, [&](PointerHandler& h) { h.OnPointerExit(p.data); });
            // Comes last, because `p` and the data handed to the handlers live in this record.
            Pointers().erase(e.id);
            break;
        }
    }
}

void PointerEvents::Describe(Fields<PointerEvents>& f) {
    f.Optional("onDown", &PointerEvents::onDown);
    f.Optional("onUp", &PointerEvents::onUp);
    f.Optional("onClick", &PointerEvents::onClick);
    f.Optional("onBeginDrag", &PointerEvents::onBeginDrag);
    f.Optional("onEndDrag", &PointerEvents::onEndDrag);
    f.Optional("takesDrags", &PointerEvents::takesDrags);
}

// The code event gets the pointer data; the template list then runs without it. Up and click work
// the same way.
void PointerEvents::OnPointerDown(PointerData& p) {
    down.Invoke(p);
    onDown.Invoke();
}
void PointerEvents::OnPointerUp(PointerData& p) {
    up.Invoke(p);
    onUp.Invoke();
}
void PointerEvents::OnPointerClick(PointerData& p) {
    click.Invoke(p);
    onClick.Invoke();
}
// Begin and end of a drag reach only the template lists; the moves between go to the `drag` event.
void PointerEvents::OnBeginDrag(PointerData& p) { onBeginDrag.Invoke(); }
void PointerEvents::OnEndDrag(PointerData& p) { onEndDrag.Invoke(); }

}  // namespace engine
