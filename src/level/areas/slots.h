#pragma once
// Slots that hold one dropped label at a time, as the drag levels build them. A slot notes the
// object dropped into it; a newcomer sends the earlier ones back; the slot counts as full from the
// first time it held something, for good. The spine-swap hint asks a slot whether a point lies in
// it, and the slot condition whether it has been filled.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "level/flow/skeleton_runtime.h"
#include "level/flow/visual_action.h"

/// What a slot asks of the label objects dropped into it (the drag labels answer it).
class ISlotLabel : public engine::Component {
public:
    virtual void SetInside(bool inside) = 0;
    virtual void BackToStartPos() = 0;
};

class SpineArea final : public engine::Component {
public:
    static void Describe(engine::Fields<SpineArea>& f) {
        f.Optional("containedObject", &SpineArea::containedObject);
        f.Optional("slotName", &SpineArea::slotName);
        f.Optional("size", &SpineArea::size);
        f.Optional("arrow", &SpineArea::arrow);
        f.Optional("spines", &SpineArea::spines);
        f.Optional("isFull", &SpineArea::isFull);
    }

    /// Whether (x, y, 0) lies inside or on the slot's box; a slot off depth 0 contains nothing.
    bool ContainWorldPosition(float x, float y) const;
    bool _IsFull() const { return isFull; }

    void Update() override;

    engine::Ref<engine::Object> containedObject;
    std::vector<engine::Ref<engine::Object>> containedObjects;
    std::string slotName;
    engine::Vec2 size{1, 1};
    engine::Ref<engine::Object> arrow;
    std::vector<engine::Ref<VisualFlow::Skeletal::SkeletonAnimation>> spines;
    engine::Event<> DragInNonEmptyArea;
    engine::Event<> DragInEmptyArea;

private:
    bool isFull = false;
    bool checkInside = false;
};

/// A counter of drags still to make, counted down by the skeletal actions.
class DragStateControl final : public engine::Component {
public:
    static void Describe(engine::Fields<DragStateControl>& f) {
        f.Optional("NumberDragCondition", &DragStateControl::NumberDragCondition);
    }
    int NumberDragCondition = 0;
};

/// True once the slot has held an object (and from then on).
class WaitAreaFull final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<WaitAreaFull>& f) { f.Optional("spineArea", &WaitAreaFull::spineArea); }
    bool Check() override { return spineArea->_IsFull(); }
    engine::Ref<SpineArea> spineArea;
};
