#pragma once
// Story captions of the level scripts: a StoryBox fades a caption in when it is enabled, holds it
// for `showTime` seconds, fades it out and switches itself off, 2 x `durationEffect` + `showTime`
// seconds in all. While it shows, its StoryBoxControl says so, and the drag scripts that read it
// leave the finger alone.

#include <string>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

class StoryBoxControl final : public engine::Component {
public:
    static void Describe(engine::Fields<StoryBoxControl>& f) {
        f.Optional("isShowingStory", &StoryBoxControl::isShowingStory);
    }
    bool isShowingStory = false;
};

class StoryBox final : public engine::Component {
public:
    static void Describe(engine::Fields<StoryBox>& f) {
        f.Optional("showTime", &StoryBox::showTime);
        f.Optional("durationEffect", &StoryBox::durationEffect);
        f.Optional("myImage", &StoryBox::myImage);
        f.Optional("myChildTextMesh", &StoryBox::myChildTextMesh);
        f.Optional("content", &StoryBox::content);
        f.Optional("storyBoxControl", &StoryBox::storyBoxControl);
    }
    float showTime = 0;
    float durationEffect = 0;
    engine::Ref<engine::Graphic> myImage;
    engine::Ref<engine::Label> myChildTextMesh;
    std::string content;
    engine::Ref<StoryBoxControl> storyBoxControl;

    /// How far the caption's backing and text fade in.
    static constexpr float kImageAlpha = 0.75f;
    static constexpr float kTextAlpha = 0.9f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Show();
    void FadeTo(float imageAlpha, float textAlpha);
};

/// Marks a level's title caption; it does nothing of its own.
class TitleControl final : public engine::Component {
public:
    static void Describe(engine::Fields<TitleControl>&) {}
};
