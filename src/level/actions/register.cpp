/*
 * Makes the level's actions, and the helper components they work with, known to the engine by
 * passing their types to ComponentRegistry::Register as template arguments. The function keeps no
 * state and passes no values: a type is picked by its C++ name alone, so the namespace written in
 * front of it matters. A component added to one of the action headers needs its own line here too,
 * since nothing in this function discovers types by itself.
 */
#include "level/actions/register.h"

#include "engine/scene/component.h"
#include "level/actions/choices.h"
#include "level/actions/feedback_actions.h"
#include "level/actions/object_actions.h"
#include "level/actions/skeleton_actions.h"

namespace level_layer {

void RegisterActions() {
    using namespace VisualFlow;
    using engine::ComponentRegistry;
    // choices
    ComponentRegistry::Register<Answer>();
    ComponentRegistry::Register<AnswerTimeline>();
    ComponentRegistry::Register<MakeChoice>();
    ComponentRegistry::Register<CountsNumber>();
    ComponentRegistry::Register<MakeChoiceTimeLine>();
    // The leading :: picks the type declared at global scope. The using-directive above only opens
    // VisualFlow to unqualified names, so a qualified name like this one cannot land on a
    // VisualFlow type that happens to be called the same.
    ComponentRegistry::Register<::CountBtn>();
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
    // Spelled out in full because the VisualFlow nested in Modules is a different namespace from
    // the one opened above.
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
    // Not interchangeable with WaitSpineAnim: that one starts the animation it waits for, this one
    // waits for what is already playing.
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
    // MixSkinAdditive, RemoveSkin and SpineMixSkinIncrement hold a reference to this component and
    // do their work through it.
    ComponentRegistry::Register<SpineSkinMixer>();
    ComponentRegistry::Register<PlaySpineAnimIncrement>();
    ComponentRegistry::Register<SpineMixSkinIncrement>();
    ComponentRegistry::Register<::CreatePlaySoundSpine>();
}

}  // namespace level_layer
