/*
 * Switches a UI figure to a chosen looping animation once its current one has completed.
 */
#include "framework/widgets/wait_for_anim_ui.h"

#include "engine/core/log.h"
#include "framework/extensions/skeleton_extension.h"

void WaitForAnimUI::FixedUpdate() {
    auto* figure = skeletonGraphic.TryGet();
    if (!figure || !Framework::SkeletonAnimationExtension::IsCurrentAnimationComplete(figure)) return;
    const auto& animations = figure->Data().animations;
    // Tested before the index is used; a bad number logs an error on each step that gets here.
    if (animationID < 0 || animationID >= static_cast<int>(animations.size())) {
        engine::Log::Error("{}: no animation number {}", DebugName(), animationID);
        return;
    }
    const auto& name = animations[static_cast<std::size_t>(animationID)]->name;
    // Skipped when that animation already plays, so it is not set again.
    if (!Framework::SkeletonAnimationExtension::IsPlaying(figure, name)) figure->SetAnimation(0, name, true);
}
