#pragma once
// Controls. A Control takes pointers while it is interactable and every canvas group above it
// lets it; it shows its state by tinting its target graphic (pressed darkens, disabled greys).
//
// Button: pressed, its face dips by `pressDepth` onto its lip and darkens; released over it, it
// clicks (`clicked` for code, `onClick` for templates). Toggle: a click flips it (a group keeps
// one of its toggles on). Slider: the pointer sets a value between `minValue` and `maxValue` along
// its track; the fill and handle follow.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/event_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"

namespace engine {

class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.88f, 0.88f, 0.9f, 1};
    Color disabledTint{0.72f, 0.72f, 0.76f, 0.75f};

    static void Describe(Fields<Control>& f);
    /// Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    bool IsPressed() const { return pressed_ && inside_; }

    std::uint32_t Handles() const override { return kDown | kUp | kClick | kEnter | kExit; }
    void OnPointerDown(PointerData& p) override;
    void OnPointerUp(PointerData& p) override;
    void OnPointerEnter(PointerData& p) override;
    void OnPointerExit(PointerData& p) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    /// The pressed look turned on or off.
    virtual void ShowPressed(bool pressed) {}
    void Refresh();

private:
    bool pressed_ = false, inside_ = false, shownPressed_ = false;
    mutable GroupChain groups_;
};

class Button : public Control {
public:
    EventList onClick;
    Event<> clicked;
    /// The part that dips when pressed (the face, with its label), and by how much (canvas units).
    Ref<RectTransform> face;
    float pressDepth = 14;

    static void Describe(Fields<Button>& f);
    void OnPointerClick(PointerData& p) override;
    /// Clicks from code (a keyboard, a tutorial).
    void Click();

protected:
    void ShowPressed(bool pressed) override;

private:
    float dipped_ = 0;
};

class ToggleGroup;

class Toggle final : public Control {
public:
    bool isOn = false;
    /// Shown while on (a check mark).
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    EventList onValueChanged;
    Event<bool> valueChanged;

    static void Describe(Fields<Toggle>& f);
    void SetIsOn(bool on);
    /// Sets the value without telling anyone (loading saved settings).
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerData& p) override;
    void Start() override;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;
    static void Describe(Fields<ToggleGroup>& f) { f.Optional("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
    /// `toggle` came on: the others go off.
    void NotifyOn(Toggle& toggle);
    std::vector<Toggle*> Toggles() const;
    Toggle* ActiveToggle() const;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<const char*, SliderDirection> entries[] = {
        {"LeftToRight", SliderDirection::LeftToRight},
        {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop},
        {"TopToBottom", SliderDirection::TopToBottom}};
};

class Slider final : public Control {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Event<float> valueChanged;
    EventList onValueChanged;

    static void Describe(Fields<Slider>& f);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    std::uint32_t Handles() const override { return Control::Handles() | kBeginDrag | kDrag; }
    void OnPointerDown(PointerData& p) override;
    void OnDrag(PointerData& p) override;
    void Start() override { UpdateVisuals(); }

private:
    void FollowPointer(Vec2 screen);
    void UpdateVisuals();
};

}  // namespace engine
