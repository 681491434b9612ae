/*
 * Drives a caption's life with one routine started on enabling, while the enable and disable hooks
 * keep the shared showing flag in step.
 */
#include "level/mechanics/story/story_box.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

void StoryBox::OnEnable() {
    if (storyBoxControl) storyBoxControl->isShowingStory = true;
    StartRoutine(Show());
}

void StoryBox::OnDisable() {
    if (storyBoxControl) storyBoxControl->isShowingStory = false;
}

void StoryBox::FadeTo(float imageAlpha, float textAlpha) {
    if (myImage) engine::Tweens::Fade(*myImage, imageAlpha, durationEffect);
    if (myChildTextMesh) engine::Tweens::Fade(*myChildTextMesh, textAlpha, durationEffect);
}

engine::Routine StoryBox::Show() {
    FadeTo(kImageAlpha, kTextAlpha);
    // FadeTo does not wait for its tweens, so their time is included here: with `durationEffect`
    // 0.5 and `showTime` 2, the fade-out starts at 2.5 s and ends at 3 s.
    co_yield engine::wait::Seconds(durationEffect + showTime);
    FadeTo(0, 0);
    co_yield engine::wait::Seconds(durationEffect);
    GetObject().SetActive(false);
}
