/*
 * Moves a content rectangle under a viewport by dragging, inertia, spring-back and scrollbars.
 * Content and view are compared in the viewport's space, and CalculateOffset gives the correction
 * that brings the content back within its limits; dragging and LateUpdate apply it according to
 * the movement type. While a drag lasts, LateUpdate measures the velocity that carries the content
 * on after release. Scrollbars report drags through valueChanged and are fed back silently, so the
 * two sides do not call each other in a loop.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {
// Resistance past the edge: 100 units of pull in a view of 400 give about 48, and the result
// approaches the view size without reaching it. The sign of the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring that reaches `target` in roughly `smoothTime`. It divides by `dt`,
// which must be above zero; LateUpdate returns early otherwise.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step went past the target from either side; it then lands on the target with
    // zero velocity.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& f) {
    f.Optional("content", &ScrollRect::content);
    f.Optional("viewport", &ScrollRect::viewport);
    f.Optional("horizontal", &ScrollRect::horizontal);
    f.Optional("vertical", &ScrollRect::vertical);
    f.Optional("movementType", &ScrollRect::movementType);
    f.Optional("elasticity", &ScrollRect::elasticity);
    f.Optional("inertia", &ScrollRect::inertia);
    f.Optional("decelerationRate", &ScrollRect::decelerationRate);
    f.Optional("verticalScrollbar", &ScrollRect::verticalScrollbar);
    f.Optional("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
}

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = viewport.TryGet()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = Viewport()->GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    auto* c = content.TryGet();
    // Without content the view stands in for it, so no correction arises.
    if (!c) return ViewBounds();
    // Measured in the viewport's space, so scaled content counts at the size it appears there.
    Rect r = c->RectIn(*Viewport());
    return {r.Min(), r.Max()};
}

Vec2 ScrollRect::ContentPosition() const {
    auto* c = content.TryGet();
    return c ? c->anchoredPosition : Vec2(0);
}

void ScrollRect::SetContentPosition(Vec2 p) {
    auto* c = content.TryGet();
    if (!c) return;
    // A locked axis keeps its present value, so callers may pass both.
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p != c->anchoredPosition) c->SetAnchoredPosition(p);
}

// Returns what to add after moving the content by `delta`; nothing is moved here. View 0 to 400,
// content 0 to 1000 and delta 50 leave a gap of 50 at the low edge, so the offset is -50.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), b = ContentBounds();
    b.min += delta;
    b.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        // Content smaller than the view keeps its top (or left) edge at the view's.
        float contentSize = b.max[axis] - b.min[axis], viewSize = view.max[axis] - view.min[axis];
        if (axis == 1 && contentSize < viewSize) {
            offset.y = view.max.y - b.max.y;
            continue;
        }
        if (axis == 0 && contentSize < viewSize) {
            offset.x = view.min.x - b.min.x;
            continue;
        }
        // Content at least as large as the view can leave a gap at one edge only, so one
        // correction per axis is enough.
        if (b.min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - b.min[axis];
        else if (b.max[axis] < view.max[axis])
            offset[axis] = view.max[axis] - b.max[axis];
    }
    return offset;
}

void ScrollRect::OnBeginDrag(PointerData& p) {
    Viewport()->ScreenToLocal(p.position, pointerStart_);
    contentStart_ = ContentPosition();
    velocity_ = Vec2(0);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerData& p) {
    if (!dragging_ || !content) return;
    Vec2 local;
    if (!Viewport()->ScreenToLocal(p.position, local)) return;
    // Counted from the start of the drag, not from the last event, so the edge resistance does not
    // compound.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = CalculateOffset(position - ContentPosition());
    // This is the hard limit; elastic movement then gives part of the pull back. Pulled 100 past
    // the edge of a 400 view, the content shows about 48 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.max[axis] - view.min[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::Start() {
    // The bars are connected once here, so one assigned after Start is not heard.
    if (auto* bar = verticalScrollbar.TryGet()) bar->valueChanged.Add(this, &ScrollRect::OnVerticalBar);
    if (auto* bar = horizontalScrollbar.TryGet()) bar->valueChanged.Add(this, &ScrollRect::OnHorizontalBar);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    // Velocity is measured by dividing by dt below.
    if (dt <= 0) return;
    Vec2 offset = CalculateOffset(Vec2(0));
    Vec2 position = ContentPosition();
    if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float v = velocity_[axis];
                // Position plus offset is the edge to return to; the current velocity goes in, so
                // a fling runs past the edge before it turns back.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], v, elasticity, dt);
                // Below one unit per second the motion counts as finished.
                velocity_[axis] = std::abs(v) < 1 ? 0 : v;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: a rate of
                // 0.1 leaves a tenth of the speed after one second, however many frames it took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The step has not been written yet, so it is passed as the delta and cut off at the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        Vec2 now = (ContentPosition() - prevPosition_) / dt;
        // Blended over several frames so that one uneven frame does not decide the fling: at 60
        // frames a second the newest sample weighs about a sixth, from 0.1 seconds upwards it
        // replaces the rest.
        velocity_ = glm::mix(velocity_, now, std::min(dt * 10, 1.0f));
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // Taken after this frame's movement, as the base for the next velocity sample.
    prevPosition_ = ContentPosition();
    UpdateScrollbars();
}

Vec2 ScrollRect::NormalizedPosition() {
    Bounds view = ViewBounds(), b = ContentBounds();
    Vec2 out(0);
    for (int axis = 0; axis < 2; ++axis) {
        float room = (b.max[axis] - b.min[axis]) - (view.max[axis] - view.min[axis]);
        // 0 is the left or bottom end, 1 the right or top. Content of 1000 in a view of 400 has
        // 600 of room, so 150 hidden below gives 0.25. Overscroll yields values outside 0 to 1;
        // with no room the answer is 0 or 1.
        out[axis] = room <= 0 ? (view.min[axis] > b.min[axis] ? 1.0f : 0.0f) : (view.min[axis] - b.min[axis]) / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 t) {
    Bounds view = ViewBounds(), b = ContentBounds();
    Vec2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = (b.max[axis] - b.min[axis]) - (view.max[axis] - view.min[axis]);
        // Content that fits has nowhere to scroll, so that axis stays as it is.
        if (room <= 0) continue;
        float want = view.min[axis] - t[axis] * room;  // where the content's min edge goes
        position[axis] += want - b.min[axis];
    }
    // Leftover inertia would carry the content away from the requested position.
    velocity_ = Vec2(0);
    SetContentPosition(position);
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    Vec2 value = NormalizedPosition();
    Bounds view = ViewBounds(), b = ContentBounds();
    auto feed = [&](Scrollbar* bar, int axis) {
        if (!bar) return;
        float contentSize = b.max[axis] - b.min[axis], viewSize = view.max[axis] - view.min[axis];
        // The handle covers the visible share: a view of 400 over content of 1000 gives 0.4, and
        // empty content gives a full handle.
        bar->SetSize(contentSize > 0 ? Clamp01(viewSize / contentSize) : 1);
        // Notifying here would run the handlers added in Start and scroll the content again.
        bar->SetValueWithoutNotify(Clamp01(value[axis]));
    };
    feed(verticalScrollbar.TryGet(), 1);
    feed(horizontalScrollbar.TryGet(), 0);
    if (value != lastValue_) {
        // Stored before the event, so a listener that scrolls from inside it compares against the
        // newest value.
        lastValue_ = value;
        valueChanged.Invoke(value);
    }
}

// ---- Scrollbar ----------------------------------------------------------------------------

void Scrollbar::Describe(Fields<Scrollbar>& f) {
    f.Inherit<Control>();
    f.Optional("handleRect", &Scrollbar::handleRect);
    f.Optional("direction", &Scrollbar::direction);
    f.Optional("value", &Scrollbar::value);
    f.Optional("size", &Scrollbar::size);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    float before = value;
    SetValueWithoutNotify(v);
    // Compared after clamping, so pushing further against an end raises no event.
    if (value != before) valueChanged.Invoke(value);
}

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    auto* h = handleRect.TryGet();
    if (!h) return;
    int axis = direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom ? 1 : 0;
    bool reversed = direction == ScrollbarDirection::TopToBottom || direction == ScrollbarDirection::RightToLeft;
    float t = reversed ? 1 - value : value;
    Vec2 lo = h->anchorMin, hi = h->anchorMax;
    // Value 0.25 with size 0.4 puts the handle at 0.15 to 0.55 of its parent; value 1 ends it
    // exactly at 1. The anchors across the bar are left alone.
    lo[axis] = t * (1 - size);
    hi[axis] = lo[axis] + size;
    h->SetAnchors(lo, hi);
}

void Scrollbar::OnBeginDrag(PointerData& p) { grab_ = value; }

void Scrollbar::OnDrag(PointerData& p) {
    auto* h = handleRect.TryGet();
    RectTransform* track = h ? ParentRectTransform(h->GetObject()) : nullptr;
    if (!track || !IsInteractable()) return;
    Vec2 a, b;
    if (!track->ScreenToLocal(p.pressPosition, a) || !track->ScreenToLocal(p.position, b)) return;
    int axis = direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom ? 1 : 0;
    // The distance the handle can travel: a track of 300 with size 0.4 leaves 180, so dragging 45
    // changes the value by 0.25. A handle that fills the track cannot move.
    float room = (axis ? track->GetRect().height : track->GetRect().width) * (1 - size);
    if (room <= 0) return;
    float d = (b[axis] - a[axis]) / room;
    if (direction == ScrollbarDirection::TopToBottom || direction == ScrollbarDirection::RightToLeft) d = -d;
    // Measured from the value at the grab, so a pointer that overshoots the end must come back
    // before the handle follows again.
    SetValue(grab_ + d);
}

}  // namespace engine
