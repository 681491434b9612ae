#include "level/register_components.h"

#include "engine/scene/component.h"
#include "level/actions/choices.h"
#include "level/actions/feedback_actions.h"
#include "level/actions/object_actions.h"
#include "level/actions/skeleton_actions.h"
#include "level/areas/areas.h"
#include "level/areas/slots.h"
#include "level/conditions/conditions.h"
#include "level/flow/control_flow.h"
#include "level/flow/sprite_graphic.h"
#include "level/flow/timeline.h"
#include "level/hints/hint_effects.h"
#include "level/hints/hint_player.h"
#include "level/mechanics/register.h"

namespace level_layer {
namespace {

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

void RegisterActions() {
    using namespace VisualFlow;
    using engine::ComponentRegistry;
    // choices
    ComponentRegistry::Register<Answer>();
    ComponentRegistry::Register<AnswerTimeline>();
    ComponentRegistry::Register<MakeChoice>();
    ComponentRegistry::Register<CountsNumber>();
    ComponentRegistry::Register<MakeChoiceTimeLine>();
    ComponentRegistry::Register<::CountBtn>();
    ComponentRegistry::Register<SpriteGraphic>();
    // objects and tweens
    ComponentRegistry::Register<CopyPosition>();
    ComponentRegistry::Register<DestroyGameObject>();
    ComponentRegistry::Register<SetActiveGameObject>();
    ComponentRegistry::Register<Actions::SetActiveMultipleGameObjects>();
    ComponentRegistry::Register<SetEnableComponent>();
    ComponentRegistry::Register<SetLayerImage>();
    ComponentRegistry::Register<SetPosition>();
    ComponentRegistry::Register<SetRotation>();
    ComponentRegistry::Register<SpawnPrefab>();
    ComponentRegistry::Register<TweenScale>();
    ComponentRegistry::Register<FadeImage>();
    ComponentRegistry::Register<FadeSprite>();
    ComponentRegistry::Register<Modules::VisualFlow::GameObject::Scripts::DoMove>();
    ComponentRegistry::Register<::KillTween>();
    ComponentRegistry::Register<::ResetPosition>();
    ComponentRegistry::Register<::SetPositionMultiGameObjects>();
    ComponentRegistry::Register<::AutoDestroy>();
    // feedback and signals
    ComponentRegistry::Register<PlayAudio>();
    ComponentRegistry::Register<PlayAudioByAudioMaster>();
    ComponentRegistry::Register<Vibrate>();
    ComponentRegistry::Register<BubbleChat>();
    ComponentRegistry::Register<::StopSound>();
    ComponentRegistry::Register<::PlayAgain>();
    ComponentRegistry::Register<::ShowWinIcon>();
    ComponentRegistry::Register<::PlayWinParticle>();
    ComponentRegistry::Register<::InteractionLevel>();
    ComponentRegistry::Register<::CorrectOption>();
    ComponentRegistry::Register<::DisableUIInteract>();
    ComponentRegistry::Register<::EnabledButton>();
    ComponentRegistry::Register<::DisableLeanSelectible>();
    ComponentRegistry::Register<::SetProgressFill>();
    ComponentRegistry::Register<::ShowRewardAds>();
    ComponentRegistry::Register<::UpdateFinishActionProgess>();
    // skeletons and legacy clips
    ComponentRegistry::Register<PlaySpineAnim>();
    ComponentRegistry::Register<WaitSpineAnim>();
    ComponentRegistry::Register<Spines::PlayMultipleSpineAnimation>();
    ComponentRegistry::Register<::WaitSpineAnimationEnd>();
    ComponentRegistry::Register<SetTimeScale>();
    ComponentRegistry::Register<PlaySoundSpine>();
    ComponentRegistry::Register<ShowTextSpine>();
    ComponentRegistry::Register<ShowBoxTextSpine>();
    ComponentRegistry::Register<Spines::SetSkin>();
    ComponentRegistry::Register<Spines::CheckConditionRemain>();
    ComponentRegistry::Register<MixSkinAdditive>();
    ComponentRegistry::Register<RemoveSkin>();
    ComponentRegistry::Register<Modules::VisualFlow::GameObject::Scripts::SetSpineOrderLayer>();
    ComponentRegistry::Register<PlayLegacyAnimation>();
    ComponentRegistry::Register<WaitLegacyAnimation>();
    ComponentRegistry::Register<SpineSkinMixer>();
    ComponentRegistry::Register<PlaySpineAnimIncrement>();
    ComponentRegistry::Register<SpineMixSkinIncrement>();
    ComponentRegistry::Register<::CreatePlaySoundSpine>();
}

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

void RegisterComponents() {
    RegisterFlow();
    RegisterAreasAndConditions();
    RegisterActions();
    RegisterHints();
    RegisterMechanics();
}
}  // namespace level_layer
