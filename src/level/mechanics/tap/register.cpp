/*
 * Enters the touch mechanics and their helper components in the engine's component registry, one
 * template call for each type. The types are actions, areas, conditions and plain components, and
 * they come from several namespaces. Register is given the class itself, so a new type needs its
 * header included above as well as a call in the function.
 */
#include "level/mechanics/tap/register.h"

#include "engine/scene/component.h"
#include "level/mechanics/conditions/delete_conditions.h"
#include "level/mechanics/draganim/drag_spine_anim.h"
#include "level/mechanics/hold/hold.h"
#include "level/mechanics/multidrag/multi_drag.h"
#include "level/mechanics/scan/scan.h"
#include "level/mechanics/scan/scan_multi_target.h"
#include "level/mechanics/scan/scan_target.h"
#include "level/mechanics/shake/shake.h"
#include "level/mechanics/story/story_box.h"
#include "level/mechanics/swipe/swipe.h"
#include "level/mechanics/tap/finger_down_area.h"
#include "level/mechanics/tap/tap.h"

namespace level_layer {

void RegisterTouchMechanics() {
    using engine::ComponentRegistry;
    // From inside level_layer, the plain `VisualFlow` is found at global scope.
    ComponentRegistry::Register<VisualFlow::TapArea>();
    ComponentRegistry::Register<VisualFlow::TapScreen>();
    // `Modules::VisualFlow` is a different namespace from the global `VisualFlow`, so the prefix
    // can't be dropped.
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Tricky::TapMultiArea>();
    ComponentRegistry::Register<VisualFlow::HoldToPlaySpineAnimation>();
    ComponentRegistry::Register<VisualFlow::Swipe>();
    ComponentRegistry::Register<VisualFlow::ShakeDevice>();
    ComponentRegistry::Register<Mechanics::DragAnims::DragSpineAnim>();
    // The leading `::` names a class that stands outside any namespace.
    ComponentRegistry::Register<::FingerDownArea>();
    ComponentRegistry::Register<Modules::VisualFlow::Shared::VisualConditions::IsDeleteCorrectTarget>();
    ComponentRegistry::Register<::IsDeleteAllCorrectTarget>();
    ComponentRegistry::Register<::IsDeleteAllTargetPercent>();
    ComponentRegistry::Register<VisualFlow::IsOnlyDeleteCorrectTarget>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Drag::Scripts::DragMultiTarget>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Drag::Scripts::DragMultiTargetNew>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Drag::Scripts::SmoothDragIn>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Drag::Scripts::DragInMultiTarget>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Drag::Scripts::TestLogic>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Drag::Scripts::TargetArea>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Tricky::IsAreaEmpty>();
    ComponentRegistry::Register<VisualFlow::Scan>();
    // ScanMultiTarget, registered below, holds references to components of this type, so a level
    // that uses it needs both entries.
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Tricky::ScanTarget>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Tricky::UpdateScanProgress>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Tricky::MoveStarEffect>();
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Scan::Scripts::ScanMultiTarget>();
    ComponentRegistry::Register<::StoryBox>();
    // StoryBox refers to this component to report that a caption is showing, so the two belong
    // together.
    ComponentRegistry::Register<::StoryBoxControl>();
    // It describes no fields and has no behaviour, but it is still a component type and is
    // registered like the others.
    ComponentRegistry::Register<::TitleControl>();
}

}  // namespace level_layer
