#pragma once
// ScanMultiTarget: the scanner already stands in the scene, moved by whatever the level gives it;
// the player holds it over each hidden target in turn. One dwell timer serves every target: it
// gathers the frame time of each finger update for each target under the scanner, starts again
// from 0 when a target is found and when the finger goes up, and keeps what it gathered when the
// scanner merely moves on, so that time counts towards the next target it touches. A found target
// is switched off (it plays its reveal) and the sound `nameMusic` plays. When all are found the
// action's object switches off, scanner and all.
//
// A release outside is not a wrong attempt: nothing is broadcast. A cancelled run ends normally.

#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "engine/input/selectable.h"
#include "engine/scene/event_list.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/scan/scan_target.h"

namespace Modules::VisualFlow::Mechanics::Scan::Scripts {

class ScanMultiTarget final : public ::VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<ScanMultiTarget>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("targets", &ScanMultiTarget::targets);
        f.Optional("startDragAction", &ScanMultiTarget::startDragAction);
        f.Optional("endDragAction", &ScanMultiTarget::endDragAction);
        f.Optional("selectable", &ScanMultiTarget::selectable);
        f.Optional("scannerPrefab", &ScanMultiTarget::scannerPrefab);
        f.Optional("startDrag", &ScanMultiTarget::startDrag);
        f.Optional("onCompleted", &ScanMultiTarget::onCompleted);
        f.Optional("endDrag", &ScanMultiTarget::endDrag);
        f.Optional("duration", &ScanMultiTarget::duration);
        f.Optional("nameMusic", &ScanMultiTarget::nameMusic);
    }

    std::vector<engine::Ref<Tricky::ScanTarget>> targets;
    engine::Ref<::VisualFlow::VisualAction> startDragAction;
    engine::Ref<::VisualFlow::VisualAction> endDragAction;
    engine::Ref<engine::Selectable> selectable;
    engine::Ref<engine::Object> scannerPrefab;
    engine::EventList startDrag;
    engine::EventList onCompleted;
    engine::EventList endDrag;
    float duration = 1;
    std::string nameMusic;
    bool complete = false;
    engine::Ref<engine::Object> trans;
    engine::Vec3 startingPos{0};
    engine::CancellationToken cancellationToken;
    float timer = 0;
    int completeTarget = 0;

    void SelectHandler();
    void DeselectHandler();
    void FingerUpdateHandler(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void Subscribe();
    void Unsubscribe();
};

}  // namespace Modules::VisualFlow::Mechanics::Scan::Scripts
