#pragma once
// Drag scripts of levels with several slots. Two are drags of the family: DragMultiTarget drops a
// label into whichever slot (SpineArea) a ray finds under it and never finishes by itself (its run
// lasts until the tree cancels it); DragMultiTargetNew also counts the items down, takes each label
// once and leaves the finger alone while a story caption shows. Three only watch a drag that some
// other component of the level performs: SmoothDragIn (one area), the module DragInMultiTarget
// (whichever free TargetArea the object is over) and TestLogic (one area, with an item counter and
// the story gate). None of them broadcasts anything.
//
// The slot under an object is found by a 2D ray from the object along the x and y of the action's
// forward axis, 5 units long. For an unrotated action that direction is zero, which asks for the
// collider under the object itself.
//
// The three watchers end their runs with fixed steps, after a release inside, a cancellation or a
// fault alike: hide the object (not the module DragInMultiTarget), unsubscribe, switch the
// selectable off, play `nameMusic`, run `endAction` with the run's token. A fault other than a
// cancellation inside the wait is logged as an exception, and the end steps go on.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "engine/input/selectable.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/areas/areas.h"
#include "level/areas/slots.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/drag/slot_helpers.h"
#include "level/mechanics/mechanic.h"
#include "level/mechanics/story/story_box.h"

namespace Modules::VisualFlow::Mechanics::Drag::Scripts {

/// The ray that finds a slot: 5 units from `origin` along `direction` (zero: the point itself).
engine::RaycastHit2D CastForSlot(engine::Vec2 origin, engine::Vec2 direction, std::uint32_t layerMask);

class DragMultiTarget : public ::VisualFlow::BaseDrag {
public:
    static void Describe(engine::Fields<DragMultiTarget>& f) {
        f.Inherit<::VisualFlow::BaseDrag>();
        f.Optional("offset", &DragMultiTarget::offset);
        f.Optional("backToStartPos", &DragMultiTarget::backToStartPos);
        f.Optional("snapDuration", &DragMultiTarget::snapDuration);
        f.Optional("layerMask", &DragMultiTarget::layerMask);
        f.Optional("collider", &DragMultiTarget::collider);
    }
    engine::Vec3 offset{0};
    bool backToStartPos = false;
    float snapDuration = 0.2f;
    std::uint32_t layerMask = engine::kDefaultRaycastLayers;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Vec2 startPos{0};

    /// How long a label just dropped into a slot cannot be picked up again.
    static constexpr int kPauseAfterDropMs = 300;

protected:
    engine::Task<> OnInitializing() override;
    void OnDragUpdate(const engine::Finger& finger) override;
    void OnDragEnd(const engine::Finger& finger) override;

    /// The slot under the dragged object, or null.
    SpineArea* SlotUnder() const;
    /// Switches the pick-up collider off; unless `forGood`, on again after a short pause.
    void DisableLeanSelected(bool forGood);
    engine::Task<> ReenableLater();
    /// Flies the label home; `showSprite` shows its picture first.
    void SnapToStartPos(bool showSprite);
};

class DragMultiTargetNew final : public DragMultiTarget {
public:
    static void Describe(engine::Fields<DragMultiTargetNew>& f) {
        f.Inherit<DragMultiTarget>();
        f.Optional("itemNumberControl", &DragMultiTargetNew::itemNumberControl);
        f.Optional("storyBoxControl", &DragMultiTargetNew::storyBoxControl);
    }
    engine::Ref<engine::SpriteRenderer> myChildSpriteRenderer;
    engine::Ref<::ItemNumberControl> itemNumberControl;
    engine::Ref<::StoryBoxControl> storyBoxControl;

protected:
    void OnDragStart() override;
    void OnDragUpdate(const engine::Finger& finger) override;
    void OnDragEnd(const engine::Finger& finger) override;
};

/// What the three watchers share: the finger handlers' subscription and the fixed end of a run.
class DragWatcher : public ::VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<DragWatcher>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("targetTransform", &DragWatcher::targetTransform);
        f.Optional("selectable", &DragWatcher::selectable);
        f.Optional("nameMusic", &DragWatcher::nameMusic);
        f.Optional("endAction", &DragWatcher::endAction);
    }
    engine::Ref<engine::Object> targetTransform;
    engine::Ref<engine::Selectable> selectable;
    std::string nameMusic;
    engine::Ref<::VisualFlow::VisualAction> endAction;
    bool complete = false;
    bool inside = false;

    virtual void FingerDownHandler(const engine::Finger& finger) = 0;
    virtual void FingerUpdateHandler(const engine::Finger& finger) = 0;
    virtual void FingerUpHandler(const engine::Finger& finger) = 0;
    void Dispose() override;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
    /// Whether the run's end hides the watched object.
    virtual bool HidesObjectAtEnd() const { return true; }
    virtual void OnRunStart() {}
    /// The watched object's x and y.
    engine::Vec2 ObjectPoint() const;
    bool Held() const { return selectable && selectable->IsSelected(); }

    /// The scale a held object grows to, and the time it takes.
    static constexpr float kLiftScale = 1.05f;
    static constexpr float kLiftSeconds = 0.2f;

private:
    void Subscribe();
    void Unsubscribe();
    void OnDown(const engine::Finger& finger) { FingerDownHandler(finger); }
    void OnUpdate(const engine::Finger& finger) { FingerUpdateHandler(finger); }
    void OnUp(const engine::Finger& finger) { FingerUpHandler(finger); }
};

class SmoothDragIn final : public DragWatcher, public ::VisualFlow::IMechanic {
public:
    static void Describe(engine::Fields<SmoothDragIn>& f) {
        f.Inherit<DragWatcher>();
        f.Optional("targetArea", &SmoothDragIn::targetArea);
    }
    engine::Ref<::VisualFlow::BaseArea> targetArea;

    void FingerDownHandler(const engine::Finger& finger) override;
    void FingerUpdateHandler(const engine::Finger& finger) override;
    void FingerUpHandler(const engine::Finger& finger) override;
};

/// A free slot that the module DragInMultiTarget claims. It frees itself once the object it holds
/// is out of its box (the object stays noted).
class TargetArea final : public engine::Component {
public:
    static void Describe(engine::Fields<TargetArea>& f) {
        f.Optional("isEmpty", &TargetArea::isEmpty);
        f.Optional("containedObject", &TargetArea::containedObject);
        f.Optional("size", &TargetArea::size);
    }
    bool isEmpty = false;
    engine::Ref<engine::Object> containedObject;
    engine::Vec2 size{1, 1};

    /// Whether (x, y, 0) lies inside or on the box; an area off depth 0 contains nothing.
    bool ContainWorldPosition(float x, float y) const;
    void Update() override;
};

class DragInMultiTarget final : public DragWatcher {
public:
    static constexpr const char* kTypeName = "DragInMultiTargetModule";
    static void Describe(engine::Fields<DragInMultiTarget>& f) {
        f.Inherit<DragWatcher>();
        f.Optional("layerMask", &DragInMultiTarget::layerMask);
    }
    std::uint32_t layerMask = engine::kDefaultRaycastLayers;
    engine::Ref<TargetArea> currentArea;
    engine::Vec2 startPos{0};

    void FingerDownHandler(const engine::Finger& finger) override;
    void FingerUpdateHandler(const engine::Finger& finger) override;
    void FingerUpHandler(const engine::Finger& finger) override;

protected:
    bool HidesObjectAtEnd() const override { return false; }
    void OnRunStart() override;
};

class TestLogic final : public DragWatcher, public ::VisualFlow::IMechanic {
public:
    static void Describe(engine::Fields<TestLogic>& f) {
        f.Inherit<DragWatcher>();
        f.Optional("targetArea", &TestLogic::targetArea);
        f.Optional("myChildSpriteRenderer", &TestLogic::myChildSpriteRenderer);
        f.Optional("itemNumberControl", &TestLogic::itemNumberControl);
        f.Optional("storyBoxControl", &TestLogic::storyBoxControl);
    }
    /// Only the first is used.
    std::vector<engine::Ref<::VisualFlow::BaseArea>> targetArea;
    engine::Ref<engine::SpriteRenderer> myChildSpriteRenderer;
    engine::Ref<::ItemNumberControl> itemNumberControl;
    engine::Ref<::StoryBoxControl> storyBoxControl;

    void FingerDownHandler(const engine::Finger& finger) override;
    void FingerUpdateHandler(const engine::Finger& finger) override;
    void FingerUpHandler(const engine::Finger& finger) override;

private:
    bool StoryShowing() const { return storyBoxControl->isShowingStory; }
};

}  // namespace Modules::VisualFlow::Mechanics::Drag::Scripts

namespace Modules::VisualFlow::Mechanics::Tricky {

/// True while the target area holds an object, false while it is free.
class IsAreaEmpty final : public ::VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsAreaEmpty>& f) { f.Optional("area", &IsAreaEmpty::area); }
    bool Check() override { return !area->isEmpty; }
    engine::Ref<Drag::Scripts::TargetArea> area;
};

}  // namespace Modules::VisualFlow::Mechanics::Tricky
