#pragma once
// Holds: the player keeps a finger on an area. BaseTapHold watches every finger update: one over
// the (active) area begins a hold, or goes on with it; one anywhere else, or of a finger lifting,
// ends it. The test is per
// update, not per finger, so a second finger off the area breaks the hold each frame it is seen.
// A hold's start shows the highlight on the area, gives a haptic tap and the sound "SFX_Found".
//
// A cancelled run ends as cancelled (Completed stays false); its finger handler stays until the
// component is disposed.
//
// HoldToPlaySpineAnimation scrubs an animation forward while held: after `completeAnimDuration`
// seconds of holding (gathered over any number of holds in one run) the last pose shows and the
// action completes. Letting go freezes the pose.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/finger.h"
#include "engine/render/camera.h"
#include "engine/scene/event_list.h"
#include "engine/skeleton/skeleton_animation.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

class BaseTapHold : public VisualAction, public IMechanic {
public:
    static void Describe(engine::Fields<BaseTapHold>& f) {
        f.Inherit<VisualAction>();
        f.Optional("targetArea", &BaseTapHold::targetArea);
        f.Optional("onStartHold", &BaseTapHold::onStartHold);
        f.Optional("onHold", &BaseTapHold::onHold);
        f.Optional("dragFxTrans", &BaseTapHold::dragFxTrans);
    }

    engine::Ref<BaseArea> targetArea;
    bool complete = false;
    engine::Ref<engine::Camera> currentCamera;
    bool inside = false;
    engine::EventList onStartHold;
    engine::EventList onHold;
    engine::Ref<engine::Object> dragFxTrans;

    engine::Ref<BaseArea> TargetArea() const { return targetArea; }

    void FingerUpdateHandler(const engine::Finger& finger);
    void Dispose() override;

    /// The sound of a hold beginning.
    static constexpr const char* kFoundSound = "SFX_Found";
    /// The built-in highlight shown on the held area.
    static constexpr const char* kHighlightFx = "Drag_HighlightFx";

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

    /// At the start of every run: reset the progress.
    virtual void OnStartExecuting() = 0;
    /// When a hold begins.
    virtual void OnStartHold() = 0;
    /// On every finger update of a hold, the one that began it included.
    virtual void OnHold(const engine::Finger& finger) = 0;

    /// A haptic tap, then the run is done.
    void InvokeComplete();

private:
    void ShowFx(bool show);
};

/// Seconds that must be more than zero: a template giving zero or less is refused where it says
/// so, since the hold could never finish.
struct PositiveSeconds {
    float value = 1;
};

class HoldToPlaySpineAnimation final : public BaseTapHold, public IPathHint {
public:
    static void Describe(engine::Fields<HoldToPlaySpineAnimation>& f) {
        f.Inherit<BaseTapHold>();
        f.Optional("skeletonAnimation", &HoldToPlaySpineAnimation::skeletonAnimation);
        f.Optional("animation", &HoldToPlaySpineAnimation::animation);
        f.Optional("track", &HoldToPlaySpineAnimation::track);
        f.Required("completeAnimDuration", &HoldToPlaySpineAnimation::completeAnimDuration);
    }

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animation;
    int track = 0;
    PositiveSeconds completeAnimDuration;
    /// Hold time gathered in this run, in seconds.
    float currentLerpTime = 0;

    /// Two points, both the area's centre: a press and hold in place.
    std::vector<engine::Vec3> Path() const override { return path_; }

protected:
    engine::Task<> OnInitializing() override;
    void OnStartExecuting() override { currentLerpTime = 0; }
    void OnStartHold() override {}
    void OnHold(const engine::Finger& finger) override;

private:
    std::vector<engine::Vec3> path_;
};

}  // namespace VisualFlow

template <>
struct engine::FieldCodec<VisualFlow::PositiveSeconds> : engine::CopyByValue<VisualFlow::PositiveSeconds> {
    static void Read(const Data& d, VisualFlow::PositiveSeconds& v, ReadContext&) {
        const double seconds = d.AsDouble();
        if (!(seconds > 0)) d.Fail(fmt::format("must be more than 0 seconds, not {}", seconds));
        v.value = static_cast<float>(seconds);
    }
    static Data Write(VisualFlow::PositiveSeconds v) { return Data(static_cast<double>(v.value)); }
};
