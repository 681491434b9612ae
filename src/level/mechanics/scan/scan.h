#pragma once
// Scan: each run spawns a scanner (from the object pool, under the action's object) that the
// player picks up and carries over the picture; its DraggableObject follows the finger only while
// it is held. Let go with the scanner inside `target` and the target is occupied (a scan target
// plays its reveal) and the action's object switches off, scanner and all. Let go anywhere else
// and the player simply tries again: nothing is broadcast. A cancelled run ends normally.

#include <string>

#include "engine/input/finger.h"
#include "engine/input/selectable.h"
#include "engine/scene/event_list.h"
#include "framework/pools/object_template.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

class Scan final : public VisualAction, public IMechanic {
public:
    static void Describe(engine::Fields<Scan>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &Scan::target);
        f.Optional("startDragAction", &Scan::startDragAction);
        f.Optional("endDragAction", &Scan::endDragAction);
        f.Optional("scannerPrefab", &Scan::scannerPrefab);
        f.Optional("scannerStartingPosition", &Scan::scannerStartingPosition);
        f.Optional("startDrag", &Scan::startDrag);
        f.Optional("onCompleted", &Scan::onCompleted);
        f.Optional("endDrag", &Scan::endDrag);
    }

    engine::Ref<BaseArea> target;
    engine::Ref<VisualAction> startDragAction;
    engine::Ref<VisualAction> endDragAction;
    Qorv::Pools::ObjectTemplate scannerPrefab;
    engine::Vec3 scannerStartingPosition{0};
    engine::EventList startDrag;
    engine::EventList onCompleted;
    engine::EventList endDrag;
    bool complete = false;
    engine::Ref<engine::Selectable> selectable;
    engine::Ref<engine::Object> trans;
    engine::Vec3 startingPos{0};
    engine::Ref<::DraggableObject> leanDragTranslate;
    bool inside = false;
    engine::Vec2 checkPos{0};
    engine::CancellationToken cancellationToken;
    engine::Ref<engine::Object> scannerTrans;

    /// Spawns the scanner and takes its handle and follower.
    void CreateScanner();
    void SelectHandler();
    void DeselectHandler();
    void FingerUpdateHandler(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void Unsubscribe();
};

}  // namespace VisualFlow
