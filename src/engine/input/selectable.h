#pragma once
// Selectable: something the player picks up with a finger. A finger coming down on it selects it
// (the nearest of several under the finger wins; none is selected by a finger that came down on
// the screen's controls); code deselects it, or, with `deselectOnUp`, lifting that finger does.
//
// What counts as "on it": the first component of its object that is a HitShape (physics colliders
// and sprite bounds implement it), else its own shape, a box or a circle in the object's local
// space (so it turns and scales with the object).

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "engine/scene/event_list.h"

namespace engine {

/// A shape a finger's ray can touch.
class HitShape {
public:
    virtual ~HitShape() = default;
    /// Whether `ray` touches it; `distance` along the ray orders several hits (nearest wins).
    virtual bool HitBy(const Ray& ray, float& distance) const = 0;
};

enum class SelectShape : unsigned char { Box, Circle };

template <>
struct EnumNames<SelectShape> {
    static constexpr std::pair<const char*, SelectShape> entries[] = {{"Box", SelectShape::Box},
                                                                      {"Circle", SelectShape::Circle}};
};

class Selectable : public Component {
public:
    SelectShape shape = SelectShape::Box;
    Vec2 size{1, 1};
    float radius = 0.5f;
    Vec2 offset{0};
    bool deselectOnUp = false;
    EventList onSelect;
    EventList onDeselect;

    /// Raised after the event lists.
    Event<> selected;
    Event<> deselected;

    static void Describe(Fields<Selectable>& f);

    bool IsSelected() const { return selected_; }
    /// The finger that selected it, while that finger is on the screen (or lifted this frame).
    const Finger* SelectingFinger() const { return finger_.lock().get(); }
    /// Whether it is selected and `finger` is the one holding it (any finger, when code selected
    /// it): another finger on the screen neither steers nor drops what one finger holds.
    bool HeldBy(const Finger& finger) const {
        if (!selected_) return false;
        const Finger* holder = SelectingFinger();
        return !holder || holder->index == finger.index;
    }
    void Select(const Finger& finger);
    void Select();
    void Deselect();

    bool HitBy(const Ray& ray, float& distance) const;
    /// The enabled selectables, in the order they were enabled.
    static const std::vector<Selectable*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Selected();
    bool selected_ = false;
    std::weak_ptr<const Finger> finger_;
};

}  // namespace engine
