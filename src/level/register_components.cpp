/*
 * Registers the level layer's component classes with the engine's component registry, so that
 * templates can refer to them by name. RegisterComponents is the entry point: it runs the local
 * groups for flow, bridges, areas with conditions, and hints, and calls the register functions
 * that actions and mechanics bring with their own headers. The local groups sit in an unnamed
 * namespace, so other files cannot call them one at a time. Nothing is kept here; the registry
 * holds the result.
 */
#include "level/register_components.h"

#include "engine/scene/component.h"
#include "level/actions/register.h"
#include "level/areas/areas.h"
#include "level/areas/slots.h"
#include "level/conditions/conditions.h"
#include "level/flow/control_flow.h"
#include "level/flow/skeleton_rig.h"
#include "level/flow/sprite_graphic.h"
#include "level/flow/timeline.h"
#include "level/flow/ui_bridges.h"
#include "level/hints/hint_effects.h"
#include "level/hints/hint_player.h"
#include "level/mechanics/register.h"
#include "level/mechanics/tap/register.h"

namespace level_layer {
namespace {

// The flow classes come from two namespaces, and both are opened here so that the names can stand
// bare. A class name present in both would be ambiguous and stop the build, so such a name would
// have to be written with its namespace.
void RegisterFlow() {
    using namespace VisualFlow;
    using namespace Modules::VisualFlow::ControlFlow::Scripts;
    engine::ComponentRegistry::Register<Timeline>();
    engine::ComponentRegistry::Register<TimelineReset>();
    engine::ComponentRegistry::Register<Sequence>();
    engine::ComponentRegistry::Register<Parallel>();
    engine::ComponentRegistry::Register<WaitAny>();
    engine::ComponentRegistry::Register<Wait>();
    engine::ComponentRegistry::Register<WaitDelete>();
    engine::ComponentRegistry::Register<WaitMs>();
    engine::ComponentRegistry::Register<ExecuteAction>();
    engine::ComponentRegistry::Register<CheckActionComplete>();
    engine::ComponentRegistry::Register<CompleteAction>();
    engine::ComponentRegistry::Register<Loop>();
    engine::ComponentRegistry::Register<WaitCondition>();
    engine::ComponentRegistry::Register<WaitAllCondition>();
    engine::ComponentRegistry::Register<WaitAnyCondition>();
}

// What the actions see of the renderer's, the UI's, the audio's and the skeleton's components.
void RegisterBridges() {
    using namespace VisualFlow;
    engine::ComponentRegistry::Register<SpriteGraphic>();
    engine::ComponentRegistry::Register<ImageGraphic>();
    engine::ComponentRegistry::Register<SkeletonPicture>();
    engine::ComponentRegistry::Register<LabelText>();
    engine::ComponentRegistry::Register<ButtonClicks>();
    engine::ComponentRegistry::Register<SoundSource>();
    engine::ComponentRegistry::Register<LegacyClips>();
    engine::ComponentRegistry::Register<SkeletonRig>();
}

// Bare names are found through the VisualFlow directive, while a leading :: picks a class declared
// in the global namespace. Keep the :: when adding a global class: it still names the right one if
// VisualFlow later gains a class of the same name.
void RegisterAreasAndConditions() {
    using namespace VisualFlow;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BoxArea>();
    ComponentRegistry::Register<PolygonArea>();
    ComponentRegistry::Register<CompositeArea>();
    ComponentRegistry::Register<CheckCorrectArea>();
    ComponentRegistry::Register<SetActiveArea>();
    ComponentRegistry::Register<::SpineArea>();
    ComponentRegistry::Register<::DragStateControl>();
    ComponentRegistry::Register<::WaitAreaFull>();
    ComponentRegistry::Register<AlwaysTrue>();
    ComponentRegistry::Register<AlwaysFalse>();
    ComponentRegistry::Register<Invert>();
    ComponentRegistry::Register<IsAreaIntersect>();
    ComponentRegistry::Register<IsGameObjectActive>();
    ComponentRegistry::Register<::IsAllDeactive>();
    ComponentRegistry::Register<::IsActionsComplete>();
    ComponentRegistry::Register<::IsCorrectAnim>();
    ComponentRegistry::Register<::IsFingerUp>();
    ComponentRegistry::Register<::IsCollisionStay>();
    ComponentRegistry::Register<::IsOnlyCorrectActionComplete>();
    ComponentRegistry::Register<::IsDeleteFalseAction>();
}

// Hint classes are spread over VisualFlow, Games, Hint and the global namespace, so each is
// written with its qualifier and no namespace is opened. VisualFlow::ShowHintPath and
// Hint::ShowHintPathOldMechanic are separate classes, and each needs its own line.
void RegisterHints() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<VisualFlow::SpineHintGraphic>();
    ComponentRegistry::Register<::SpirteHintGraphic>();
    ComponentRegistry::Register<Games::HintPlayer>();
    ComponentRegistry::Register<Games::HintPlayerOldMechanic>();
    ComponentRegistry::Register<VisualFlow::ShowTextHint>();
    ComponentRegistry::Register<VisualFlow::ShowHintPath>();
    ComponentRegistry::Register<Hint::ShowHintPathOldMechanic>();
    ComponentRegistry::Register<::ShowDragHint>();
    ComponentRegistry::Register<::SpriteSwapHint>();
    ComponentRegistry::Register<::DeleteHintEffect>();
    ComponentRegistry::Register<::MultiTargetDragHintEffect>();
    ComponentRegistry::Register<::SpineSwapHint>();
    ComponentRegistry::Register<::TapHintEffect>();
    ComponentRegistry::Register<::ScanHintEffect>();
    ComponentRegistry::Register<::ShowEffectHint>();
    ComponentRegistry::Register<::HintFadeSpire>();
    ComponentRegistry::Register<::ShowLegacyAnimHint>();
    ComponentRegistry::Register<::ShowMultipleHintEffect>();
    ComponentRegistry::Register<::HintMovePath>();
    ComponentRegistry::Register<::ShowHintSpine>();
    ComponentRegistry::Register<::HintPoint>();
}

}  // namespace

// Has to run before a template that names one of these classes is loaded. A new component class is
// not picked up by itself: it needs a Register line in one of these groups, and a class left out
// still compiles, so the gap shows up when a template asks for it.
void RegisterComponents() {
    RegisterFlow();
    RegisterBridges();
    RegisterAreasAndConditions();
    RegisterActions();
    RegisterHints();
    RegisterMechanics();
    RegisterTouchMechanics();
}
}  // namespace level_layer
