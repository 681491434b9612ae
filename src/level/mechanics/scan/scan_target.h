#pragma once
// What a scan level hides and counts. A ScanTarget is a box area, with no depth, that answers no
// point while its object is switched off; occupying it switches it off and plays its reveal: the
// cover fades, a star appears, flies to its frame and fades, and the frame gives two pulses. The
// reveal runs on its own: a fault in it (a picture gone) goes to the log, not to the level.
//
// UpdateScanProgress writes "found/total" of a set of objects (found: switched off) at every
// physics step; MoveStarEffect flies a star to a frame once a watched object switches off.

#include <vector>

#include "engine/async/task.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "level/areas/areas.h"

namespace Modules::VisualFlow::Mechanics::Tricky {

/// The two pulses of a frame that has caught its star.
engine::Task<> PulseFrame(engine::Ref<engine::Object> frame, engine::CancellationToken token = {});

class ScanTarget final : public ::VisualFlow::BaseArea {
public:
    static void Describe(engine::Fields<ScanTarget>& f) {
        f.Optional("size", &ScanTarget::size);
        f.Optional("star", &ScanTarget::star);
        f.Optional("fadeDuration", &ScanTarget::fadeDuration);
        f.Optional("duration", &ScanTarget::duration);
        f.Optional("targetPos", &ScanTarget::targetPos);
        f.Optional("starFrame", &ScanTarget::starFrame);
        f.Optional("coverImage", &ScanTarget::coverImage);
    }

    engine::Vec3 Center() const override;
    std::vector<engine::Vec2> Outline() const override;
    bool ContainsWorldSpace(engine::Vec2 world) const override;
    bool ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const override;
    /// Switches the target off (the point is not used) and starts the reveal.
    void Occupy(engine::Vec2 world) override;
    engine::Task<> CompleteEffect();

    engine::Vec2 size{1, 1};
    engine::Ref<engine::SpriteRenderer> star;
    float fadeDuration = 0.3f;
    float duration = 0.6f;
    engine::Ref<engine::Object> targetPos;
    engine::Ref<engine::Object> starFrame;
    engine::Ref<engine::SpriteRenderer> coverImage;
};

class UpdateScanProgress final : public engine::Component {
public:
    static void Describe(engine::Fields<UpdateScanProgress>& f) {
        f.Optional("progressTxt", &UpdateScanProgress::progressTxt);
        f.Optional("targets", &UpdateScanProgress::targets);
    }
    engine::Ref<engine::Label> progressTxt;
    std::vector<engine::Ref<engine::Object>> targets;
    int progress = 0;

    void FixedUpdate() override;
};

class MoveStarEffect final : public engine::Component {
public:
    static void Describe(engine::Fields<MoveStarEffect>& f) {
        f.Optional("go", &MoveStarEffect::go);
        f.Optional("targetPos", &MoveStarEffect::targetPos);
        f.Optional("star", &MoveStarEffect::star);
        f.Optional("fadeDuration", &MoveStarEffect::fadeDuration);
        f.Optional("duration", &MoveStarEffect::duration);
        f.Optional("starFrame", &MoveStarEffect::starFrame);
    }
    engine::Ref<engine::Object> go;
    engine::Ref<engine::Object> targetPos;
    engine::Ref<engine::SpriteRenderer> star;
    float fadeDuration = 0.3f;
    float duration = 0.6f;
    engine::Ref<engine::Object> starFrame;

    void Start() override;

private:
    engine::Task<> Fly();
};

}  // namespace Modules::VisualFlow::Mechanics::Tricky
