#pragma once
// ScrollRect: content larger than its viewport, dragged by the pointer. Released, it glides on
// (inertia, its speed falling by `decelerationRate` each second) and, when pulled past an edge,
// springs back (Elastic, in about `elasticity` seconds) or stops at the edge (Clamped). While
// dragged past an edge it resists more the further it goes. The normalized position runs 0..1 on
// each axis: (0, 0) shows the lower left of the content, y 1 its top. Scrollbar shows and sets that
// position.

#include "engine/core/event.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
template <>
struct EnumNames<MovementType> {
    static constexpr std::pair<const char*, MovementType> entries[] = {{"Unrestricted", MovementType::Unrestricted},
                                                                       {"Elastic", MovementType::Elastic},
                                                                       {"Clamped", MovementType::Clamped}};
};

class Scrollbar;

class ScrollRect final : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the element itself when unset
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Ref<Scrollbar> verticalScrollbar;
    Ref<Scrollbar> horizontalScrollbar;
    Event<Vec2> valueChanged;

    static void Describe(Fields<ScrollRect>& f);

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vec2(0); }
    bool IsDragging() const { return dragging_; }
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    /// The content's anchored position; setting it moves the content at once.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 p);
    /// How far the content lies past the viewport's edges for a move of `delta` (0 when inside).
    Vec2 CalculateOffset(Vec2 delta);
    RectTransform* Viewport() const;

    std::uint32_t Handles() const override { return kDown | kBeginDrag | kDrag | kEndDrag; }
    void OnPointerDown(PointerData& p) override { velocity_ = Vec2(0); }
    void OnBeginDrag(PointerData& p) override;
    void OnDrag(PointerData& p) override;
    void OnEndDrag(PointerData& p) override { dragging_ = false; }
    void Start() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds ContentBounds() const;  // in the viewport's space
    Bounds ViewBounds() const;
    void UpdateScrollbars();
    void OnVerticalBar(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }
    void OnHorizontalBar(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
    Vec2 velocity_{0};
    Vec2 pointerStart_{0}, contentStart_{0}, prevPosition_{0};
    bool dragging_ = false;
    Vec2 lastValue_{-1};
};

enum class ScrollbarDirection { BottomToTop, TopToBottom, LeftToRight, RightToLeft };
template <>
struct EnumNames<ScrollbarDirection> {
    static constexpr std::pair<const char*, ScrollbarDirection> entries[] = {
        {"BottomToTop", ScrollbarDirection::BottomToTop},
        {"TopToBottom", ScrollbarDirection::TopToBottom},
        {"LeftToRight", ScrollbarDirection::LeftToRight},
        {"RightToLeft", ScrollbarDirection::RightToLeft}};
};

class Scrollbar final : public Control {
public:
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    float value = 1;  // 0..1
    float size = 0.2f;
    Event<float> valueChanged;

    static void Describe(Fields<Scrollbar>& f);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    std::uint32_t Handles() const override { return Control::Handles() | kBeginDrag | kDrag; }
    void OnBeginDrag(PointerData& p) override;
    void OnDrag(PointerData& p) override;
    void Start() override { UpdateVisuals(); }

private:
    void UpdateVisuals();
    float grab_ = 0;
};

}  // namespace engine
