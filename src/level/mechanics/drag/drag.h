#pragma once
// The drag family: the player picks an object up (a finger down on its selectable), moves it
// while its Draggable is on, and lets go; the action tests the object's own position against an
// area and either completes or reports a failed attempt ("interaction"). A drop into the target
// broadcasts "stoptimer" (true).
//
//   DragIn             drop it inside `targetArea` (snaps there); a miss is a failed attempt
//   DragLockAxis       move it along one axis into `targetArea`
//   DragOut            move it out of `escapeArea`
//   DragInMultiTarget  drop it into any of `targetAreas`; each area's object carries the action
//                      run when it is chosen
//   DragToWorld        pull an item out of a holder as its header graphic and drop it in an area
//   DraggableObject    a follower that is no action: it trails the finger while selected
//
// A BaseDrag run ends normally when cancelled; any other fault inside it is logged as an
// exception and the run ends as cancelled would. Inside a DragToWorld run faults reach the tree.
// A finger that lifts while the object is not held changes nothing.

#include <string>
#include <vector>

#include "engine/input/selectable.h"
#include "engine/scene/event_list.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

enum class Orientation { Vertical = 0, Horizontal = 1 };

class BaseDrag : public VisualAction, public IMechanic {
public:
    static void Describe(engine::Fields<BaseDrag>& f) {
        f.Inherit<VisualAction>();
        f.Optional("targetTransform", &BaseDrag::targetTransform);
        f.Optional("selectable", &BaseDrag::selectable);
        f.Optional("leanDragTranslate", &BaseDrag::leanDragTranslate);
        f.Optional("headerGraphic", &BaseDrag::headerGraphic);
        f.Optional("onStartDrag", &BaseDrag::onStartDrag);
        f.Optional("onEndDrag", &BaseDrag::onEndDrag);
        f.Optional("startDragAction", &BaseDrag::startDragAction);
        f.Optional("endDragAction", &BaseDrag::endDragAction);
        f.Optional("dragFailed", &BaseDrag::dragFailed);
        f.Optional("checkFx", &BaseDrag::checkFx);
        f.Optional("dragFxTrans", &BaseDrag::dragFxTrans);
        f.Method("InvokeDragComplete", &BaseDrag::InvokeDragComplete);
        f.Method("InvokeDragFailed", &BaseDrag::InvokeDragFailed);
    }

    engine::Ref<engine::Object> targetTransform;
    engine::Ref<engine::Selectable> selectable;
    engine::Ref<Draggable> leanDragTranslate;
    engine::Ref<BaseHeaderGraphic> headerGraphic;
    engine::EventList onStartDrag;
    engine::EventList onEndDrag;
    engine::Ref<VisualAction> startDragAction;
    engine::Ref<VisualAction> endDragAction;
    engine::Ref<VisualAction> dragFailed;
    bool checkFx = false;
    engine::Ref<engine::Object> dragFxTrans;

    engine::Ref<engine::Object> TargetTransform() const { return targetTransform; }
    engine::Ref<Draggable> GetDraggable() const { return leanDragTranslate; }
    bool IsComplete() const { return complete_; }

    void InvokeDragComplete() { complete_ = true; }
    void InvokeDragFailed();

    void SelectHandler();
    void DeselectHandler();
    void FingerUpdateHandler(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);

    void Dispose() override;
    void OnDestroy() override;

    /// The name of the built-in highlight shown under a held object.
    static constexpr const char* kHighlightFx = "Drag_HighlightFx";

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

    virtual void OnDragStart() {}
    virtual void OnDragUpdate(const engine::Finger& finger) = 0;
    virtual void OnDragEnd(const engine::Finger& finger) = 0;

    /// The selectable is held by this finger (or by one the input no longer names).
    bool Holds(const engine::Finger& finger) const;
    /// Runs `action` with the run's token unless it is unset or already running; nobody waits.
    void RunAside(const engine::Ref<VisualAction>& action);
    /// The dragged object's x and y.
    engine::Vec2 ObjectPoint() const;
    /// Points the Draggable at the finger plus `offset`.
    void Steer(const engine::Finger& finger, engine::Vec3 offset);
    /// The tween back to (start, 0).
    void ReturnTween(engine::Vec2 start, float duration);

    bool complete_ = false;
    engine::CancellationToken token_;

private:
    void Unsubscribe(bool fingerUpToo);
    bool subscribed_ = false;
};

class DragIn final : public BaseDrag, public IPathHint {
public:
    static void Describe(engine::Fields<DragIn>& f) {
        f.Inherit<BaseDrag>();
        f.Optional("targetArea", &DragIn::targetArea);
        f.Optional("backToStartPosAfterRelease", &DragIn::backToStartPosAfterRelease);
        f.Optional("offset", &DragIn::offset);
        f.Optional("duration", &DragIn::duration);
        f.Optional("snapOffset", &DragIn::snapOffset);
        f.Method("BackToStartPos", &DragIn::BackToStartPos);
    }
    engine::Ref<BaseArea> targetArea;
    bool backToStartPosAfterRelease = false;
    engine::Vec3 offset{0};
    float duration = 0.2f;
    engine::Vec3 snapOffset{0};
    engine::Vec2 startPos{0};
    bool inside = false;

    std::vector<engine::Vec3> Path() const override { return path_; }
    void BackToStartPos() { ReturnTween(startPos, duration); }

protected:
    engine::Task<> OnInitializing() override;
    void OnDragUpdate(const engine::Finger& finger) override;
    void OnDragEnd(const engine::Finger& finger) override;

private:
    std::vector<engine::Vec3> path_;
};

class DragLockAxis final : public BaseDrag, public IPathHint {
public:
    static void Describe(engine::Fields<DragLockAxis>& f) {
        f.Inherit<BaseDrag>();
        f.Optional("targetArea", &DragLockAxis::targetArea);
        f.Optional("orientation", &DragLockAxis::orientation);
        f.Optional("checkTargetOnFingerUp", &DragLockAxis::checkTargetOnFingerUp);
    }
    engine::Ref<BaseArea> targetArea;
    Orientation orientation = Orientation::Vertical;
    bool checkTargetOnFingerUp = false;
    bool inside = false;

    std::vector<engine::Vec3> Path() const override { return path_; }

protected:
    engine::Task<> OnInitializing() override;
    void OnDragUpdate(const engine::Finger& finger) override;
    void OnDragEnd(const engine::Finger& finger) override;

private:
    std::vector<engine::Vec3> path_;
};

class DragOut final : public BaseDrag {
public:
    static void Describe(engine::Fields<DragOut>& f) {
        f.Inherit<BaseDrag>();
        f.Optional("escapeArea", &DragOut::escapeArea);
        f.Optional("checkTargetOnFingerUp", &DragOut::checkTargetOnFingerUp);
    }
    engine::Ref<BaseArea> escapeArea;
    bool checkTargetOnFingerUp = false;
    bool outside = false;

protected:
    void OnDragUpdate(const engine::Finger& finger) override;
    void OnDragEnd(const engine::Finger& finger) override;
};

/// Pulls an item out of its holder: while held the item hides and its header graphic is dragged
/// in its place (the action's own object moves); a drop in `targetArea` occupies it, any other
/// drop pops the item back.
class DragToWorld final : public VisualAction {
public:
    static void Describe(engine::Fields<DragToWorld>& f) {
        f.Inherit<VisualAction>();
        f.Optional("targetTransform", &DragToWorld::targetTransform);
        f.Optional("selectable", &DragToWorld::selectable);
        f.Optional("headerGraphic", &DragToWorld::headerGraphic);
        f.Optional("targetArea", &DragToWorld::targetArea);
        f.Optional("startDragAction", &DragToWorld::startDragAction);
        f.Optional("endDragAction", &DragToWorld::endDragAction);
        f.Optional("startDrag", &DragToWorld::startDrag);
        f.Optional("completedEvent", &DragToWorld::completedEvent);
        f.Optional("endDrag", &DragToWorld::endDrag);
        f.Optional("completeEvent", &DragToWorld::completeEvent);
        f.Optional("completeDrag", &DragToWorld::completeDrag);
        f.Method("SetCompleted", &DragToWorld::SetCompleted);
    }
    engine::Ref<engine::Object> targetTransform;
    engine::Ref<engine::Selectable> selectable;
    engine::Ref<BaseHeaderGraphic> headerGraphic;
    engine::Ref<BaseArea> targetArea;
    engine::Ref<VisualAction> startDragAction;
    engine::Ref<VisualAction> endDragAction;
    engine::EventList startDrag;
    engine::EventList completedEvent;
    engine::EventList endDrag;
    engine::EventList completeEvent;
    engine::Ref<VisualAction> completeDrag;

    engine::Vec3 startingPos{0};
    engine::Vec3 startingScale{1};
    engine::Ref<Draggable> leanDragTranslate;
    bool inside = false;
    engine::Vec2 checkPos{0};

    void SetCompleted(bool value) { complete_ = value; }
    bool IsComplete() const { return complete_; }

    void SelectHandler();
    void DeselectHandler();
    void FingerUpdateHandler(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);

    void Dispose() override;
    void OnDestroy() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void Run(const engine::Ref<VisualAction>& action);
    void Unsubscribe();
    bool complete_ = false;
    engine::CancellationToken cancellationToken_;
};

}  // namespace VisualFlow

class DragInMultiTarget final : public VisualFlow::BaseDrag, public VisualFlow::IPathHint {
public:
    static void Describe(engine::Fields<DragInMultiTarget>& f) {
        f.Inherit<VisualFlow::BaseDrag>();
        f.Optional("targetAreas", &DragInMultiTarget::targetAreas);
        f.Optional("backToStartPosAfterRelease", &DragInMultiTarget::backToStartPosAfterRelease);
        f.Optional("offset", &DragInMultiTarget::offset);
        f.Optional("duration", &DragInMultiTarget::duration);
        f.Method("BackToStartPos", &DragInMultiTarget::BackToStartPos);
    }
    std::vector<engine::Ref<VisualFlow::BaseArea>> targetAreas;
    bool backToStartPosAfterRelease = false;
    engine::Vec3 offset{0};
    float duration = 0.2f;
    engine::Vec2 startPos{0};
    bool inside = false;
    engine::Ref<VisualFlow::BaseArea> insideArea;
    bool isExecutingTargetAction = false;

    std::vector<engine::Vec3> Path() const override { return path_; }
    void BackToStartPos() { ReturnTween(startPos, duration); }

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnEnter(engine::CancellationToken token) override;
    void OnDragUpdate(const engine::Finger& finger) override;
    void OnDragEnd(const engine::Finger& finger) override;

private:
    engine::Task<> Release();
    std::vector<engine::Vec3> path_;
};

/// Trails the finger that selected it (critically damped), and can fly back to its start.
class DraggableObject final : public engine::Component {
public:
    static void Describe(engine::Fields<DraggableObject>& f) {
        f.Optional("selectable", &DraggableObject::selectable);
        f.Optional("smoothTime", &DraggableObject::smoothTime);
        f.Optional("offset", &DraggableObject::offset);
        f.Optional("backToStartPos", &DraggableObject::backToStartPos);
    }
    engine::Ref<engine::Selectable> selectable;
    float smoothTime = 0.1f;
    engine::Vec3 offset{0};
    bool backToStartPos = false;
    engine::Vec2 startPosition{0};

    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerUpdate(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    engine::Task<> BackLater();
    engine::Vec3 velocity_{0};
};

template <>
struct engine::EnumNames<VisualFlow::Orientation> {
    static constexpr std::pair<const char*, VisualFlow::Orientation> entries[] = {
        {"Vertical", VisualFlow::Orientation::Vertical}, {"Horizontal", VisualFlow::Orientation::Horizontal}};
};
