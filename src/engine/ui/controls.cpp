/*
 * Turns pointer events into the state and look of buttons, toggles and sliders. The handlers of
 * Control set its pressed and inside flags and call Refresh, which tints the target graphic and
 * reports a change of the pressed look through ShowPressed. Refresh also runs in LateUpdate, so a
 * change of `interactable` or of a canvas group shows without a pointer event. Toggle and Slider
 * pair a silent setter with one that also raises the events, for code first and then for
 * templates. ToggleGroup stores no members but searches the hierarchy for them.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void Control::Describe(Fields<Control>& f) {
    f.Optional("interactable", &Control::interactable);
    f.Optional("targetGraphic", &Control::targetGraphic);
    f.Optional("pressedTint", &Control::pressedTint);
    f.Optional("disabledTint", &Control::disabledTint);
    f.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const { return interactable && groups_.Of(GetObject()).interactable; }

void Control::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Control::OnPointerDown(PointerData& p) {
    if (!IsInteractable()) return;
    // IsPressed needs both flags, and the event system sends the down before the enter, so the
    // press also counts as inside.
    pressed_ = inside_ = true;
    Refresh();
}

// Not gated by IsInteractable, so a control made unusable during a press still lets go.
void Control::OnPointerUp(PointerData& p) {
    pressed_ = false;
    Refresh();
}

void Control::OnPointerEnter(PointerData& p) {
    inside_ = true;
    Refresh();
}

void Control::OnPointerExit(PointerData& p) {
    inside_ = false;
    Refresh();
}

void Control::LateUpdate() { Refresh(); }

// Dropping the press makes Refresh call ShowPressed(false) if the pressed look was on, which lifts
// a button's dipped face back.
void Control::OnDisable() {
    pressed_ = false;
    Refresh();
}

void Control::Refresh() {
    bool usable = IsInteractable();
    bool pressed = usable && IsPressed() && Enabled();
    // Disabled wins over pressed; with neither, the default Color is the tint.
    if (auto* g = targetGraphic.TryGet()) g->SetStateTint(!usable ? disabledTint : pressed ? pressedTint : Color{});
    if (pressed != shownPressed_) {
        shownPressed_ = pressed;
        ShowPressed(pressed);
    }
}

// ---- Button -------------------------------------------------------------------------------

void Button::Describe(Fields<Button>& f) {
    f.Inherit<Control>();
    f.Optional("onClick", &Button::onClick);
    f.Optional("face", &Button::face);
    f.Optional("pressDepth", &Button::pressDepth);
    f.Method("Click", &Button::Click);
}

void Button::OnPointerClick(PointerData& p) {
    if (IsInteractable()) Click();
}

// Does not ask IsInteractable; only the pointer path does, so a call from code clicks a disabled
// button too.
void Button::Click() {
    clicked.Invoke();
    onClick.Invoke();
}

void Button::ShowPressed(bool pressed) {
    auto* f = face.TryGet();
    if (!f) return;
    float want = pressed ? pressDepth : 0;
    // Moves by the change in dip, not to a remembered rest position, so other moves of the face
    // survive. With a depth of 14, pressing lowers y by 14 and releasing adds 14 back.
    f->SetAnchoredPosition(f->anchoredPosition - Vec2(0, want - dipped_));
    dipped_ = want;
}

// ---- Toggle -------------------------------------------------------------------------------

void Toggle::Describe(Fields<Toggle>& f) {
    f.Inherit<Control>();
    f.Optional("isOn", &Toggle::isOn);
    f.Optional("graphic", &Toggle::graphic);
    f.Optional("group", &Toggle::group);
    f.Optional("onValueChanged", &Toggle::onValueChanged);
    f.Method("SetIsOn", &Toggle::SetIsOn);
}

// Applies the loaded `isOn`. If two toggles of a group are loaded on, the first to start turns the
// other off.
void Toggle::Start() {
    if (auto* g = graphic.TryGet()) g->SetEnabled(isOn);
    if (isOn)
        if (auto* grp = group.TryGet()) grp->NotifyOn(*this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (auto* g = graphic.TryGet()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    auto* grp = group.TryGet();
    if (!on && grp && !grp->allowSwitchOff && grp->ActiveToggle() == this) return;  // one stays on
    // Set before the group is told, so this toggle is already on when the others' events fire; its
    // own events come last.
    SetIsOnWithoutNotify(on);
    if (on && grp) grp->NotifyOn(*this);
    valueChanged.Invoke(on);
    onValueChanged.Invoke();
}

void Toggle::OnPointerClick(PointerData& p) {
    if (IsInteractable()) SetIsOn(!isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto* t : GetObject().Root()->GetComponentsInChildren<Toggle>(true))
        if (t->group.TryGet() == this) out.push_back(t);
    return out;
}

// With several on, the first in hierarchy search order counts as the active one.
Toggle* ToggleGroup::ActiveToggle() const {
    for (auto* t : Toggles())
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (auto* t : Toggles())
        if (t != &toggle && t->isOn) {
            // SetIsOn(false) could refuse here, since a toggle found before `toggle` is still the
            // active one; hence the silent setter and events raised by hand.
            t->SetIsOnWithoutNotify(false);
            t->valueChanged.Invoke(false);
            t->onValueChanged.Invoke();
        }
}

// ---- Slider -------------------------------------------------------------------------------

void Slider::Describe(Fields<Slider>& f) {
    f.Inherit<Control>();
    f.Optional("fillRect", &Slider::fillRect);
    f.Optional("handleRect", &Slider::handleRect);
    f.Optional("direction", &Slider::direction);
    f.Optional("minValue", &Slider::minValue);
    f.Optional("maxValue", &Slider::maxValue);
    f.Optional("wholeNumbers", &Slider::wholeNumbers);
    f.Optional("value", &Slider::value);
    f.Optional("onValueChanged", &Slider::onValueChanged);
    f.Method("SetValue", &Slider::SetValue);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works: min 10, max 0 and value 4 give
    // 0.6.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    // std::clamp needs its bounds in order, and `minValue` may be the larger.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    value = v;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding: with whole numbers, SetValue(3.4) on a value of 3
    // raises nothing.
    if (value != before) {
        valueChanged.Invoke(value);
        onValueChanged.Invoke();
    }
}

// Moves anchors along the slider's axis only and keeps the other axis. At t = 0.25 reversed, the
// fill spans 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (auto* fill = fillRect.TryGet()) {
        Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        lo[axis] = reversed ? 1 - t : 0;
        hi[axis] = reversed ? 1 : t;
        fill->SetAnchors(lo, hi);
    }
    if (auto* handle = handleRect.TryGet()) {
        Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(Vec2 screen) {
    // The track is the handle's parent (or the fill's, or the slider itself).
    RectTransform* track = nullptr;
    if (auto* h = handleRect.TryGet()) track = ParentRectTransform(h->GetObject());
    if (!track)
        if (auto* f = fillRect.TryGet()) track = ParentRectTransform(f->GetObject());
    if (!track) track = GetComponent<RectTransform>();
    Vec2 local;
    if (!track || !track->ScreenToLocal(screen, local)) return;
    Rect r = track->GetRect();
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    // The floor on the size avoids dividing by zero on a collapsed track. With r.x = -100 and
    // width 200, local.x = 50 gives 0.75, or 0.25 from right to left.
    float t = axis == 0 ? (local.x - r.x) / std::max(r.width, 1e-3f) : (local.y - r.y) / std::max(r.height, 1e-3f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(Clamp01(t));
}

void Slider::OnPointerDown(PointerData& p) {
    // The value jumps to the pointer at the press itself, before any drag threshold is passed.
    Control::OnPointerDown(p);
    if (IsInteractable()) FollowPointer(p.position);
}

void Slider::OnDrag(PointerData& p) {
    if (IsInteractable()) FollowPointer(p.position);
}

}  // namespace engine
