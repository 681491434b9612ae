#pragma once
// Pattern erase: the player rubs along a hidden figure. Every check point (a child of
// `pointRoot`) must be passed by the erase centre, over one or several strokes (marks last), and
// the stroke that finishes the figure must touch no wrong point (a child of `wrongPointRoot`).
// The judgement is geometric; what the player sees is the Eraser rig rubbing a cover picture away
// along the finger's track, and an EraserBrush graphic following the finger. A pattern erase
// never announces a failed attempt.
//
// Faults: a fault of the preparation (no rig, no marker root) reaches the parent; any fault of
// the wait, cancellation included, is logged as one error line and the run completes.

#include <vector>

#include "engine/input/finger.h"
#include "engine/mask/scratch_mask.h"
#include "engine/render/camera.h"
#include "level/flow/visual_action.h"

/// Keeps the painted track from frame to frame: the rig's mask accumulates every stroke until
/// the track is reset.
class ClearFlagsImageEffect final : public engine::Component {
public:
    static void Describe(engine::Fields<ClearFlagsImageEffect>& f) {
        f.Optional("mask", &ClearFlagsImageEffect::mask);
        f.Optional("maxTransparency", &ClearFlagsImageEffect::_maxTransparency);
    }
    /// The accumulated track.
    engine::Ref<engine::ScratchMask> mask;
    /// How far the track may show through, 0 to 1.
    float _maxTransparency = 1;
    /// Starts the track afresh: the cover is whole again.
    void ResetTexture();
};

namespace VisualFlow {

/// A check box and whether it has been passed.
class CheckBoundState {
public:
    CheckBoundState(engine::Vec3 center, engine::Vec3 size) : min_(center - size * 0.5f), max_(center + size * 0.5f) {}
    /// Faces included.
    bool Contains(engine::Vec3 p) const {
        return p.x >= min_.x && p.y >= min_.y && p.z >= min_.z && p.x <= max_.x && p.y <= max_.y && p.z <= max_.z;
    }
    engine::Vec3 Min() const { return min_; }
    engine::Vec3 Max() const { return max_; }
    bool Done = false;

private:
    engine::Vec3 min_, max_;
};

/// The painting rig: while its brush is live it rubs `mask` (a cover over the picture) along the
/// brush's positions, so the track accumulates; Clear wipes it.
class Eraser final : public engine::Component {
public:
    static void Describe(engine::Fields<Eraser>& f);

    engine::Ref<::ClearFlagsImageEffect> clearFlagsImageEffect;
    /// The cover rubbed along the track.
    engine::Ref<engine::ScratchMask> mask;
    /// The camera the track is painted through.
    engine::Ref<engine::Camera> drawingCamera;
    engine::Ref<engine::Object> brushAreaRoot;
    /// Scaled to cover the view by ScaleMask.
    engine::Ref<engine::Object> quadTrans;
    engine::Ref<engine::Object> brushTrans;

    engine::Camera* MaskCamera() const { return drawingCamera.TryGet(); }
    void Init();
    void SetBrushSize(float size);
    void CopyCamera(engine::Camera* camera);
    void ScaleMask();
    void SetActiveBrush(bool active);
    void SetBrushPosition(engine::Vec3 position);
    void Clear();

private:
    bool brushLive_ = false;
};

/// The graphic that follows the finger during a pattern erase.
class EraserBrush final : public engine::Component {
public:
    static void Describe(engine::Fields<EraserBrush>&) {}
    engine::Object& Transform() { return GetObject(); }
    void SetActive(bool active) { GetObject().SetActive(active); }
};

/// Wipes a rig's painted track.
class ClearEraseBrush final : public VisualAction {
public:
    static void Describe(engine::Fields<ClearEraseBrush>& f) {
        f.Inherit<VisualAction>();
        f.Optional("eraser", &ClearEraseBrush::eraser);
    }
    engine::Ref<Eraser> eraser;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace VisualFlow

namespace Erase {

class DeletePattern final : public VisualFlow::VisualAction, public Hint::IPathHintable {
public:
    static void Describe(engine::Fields<DeletePattern>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("eraser", &DeletePattern::eraser);
        f.Optional("eraserBrush", &DeletePattern::eraserBrush);
        f.Optional("pointRoot", &DeletePattern::pointRoot);
        f.Optional("wrongPointRoot", &DeletePattern::wrongPointRoot);
        f.Optional("checkBoxSize", &DeletePattern::checkBoxSize);
        f.Optional("wrongBoxSize", &DeletePattern::wrongBoxSize);
        f.Optional("eraseAreaCenterOffset", &DeletePattern::eraseAreaCenterOffset);
        f.Optional("brushHeaderOffset", &DeletePattern::brushHeaderOffset);
        f.Optional("autoClearBrush", &DeletePattern::autoClearBrush);
        f.Optional("clearEraseOnFingerUp", &DeletePattern::clearEraseOnFingerUp);
    }

    engine::Ref<VisualFlow::Eraser> eraser;
    engine::Ref<VisualFlow::EraserBrush> eraserBrush;
    static constexpr float brushRadius = 1.0f;
    engine::Ref<engine::Object> pointRoot;
    engine::Ref<engine::Object> wrongPointRoot;
    engine::Vec3 checkBoxSize{1, 1, 1};
    engine::Vec3 wrongBoxSize{0};
    engine::Vec3 eraseAreaCenterOffset{0};
    engine::Vec3 brushHeaderOffset{0};
    bool autoClearBrush = true;
    bool clearEraseOnFingerUp = true;

    std::vector<VisualFlow::CheckBoundState> bounds;
    std::vector<VisualFlow::CheckBoundState> wrongBounds;

    std::vector<engine::Vec3> Path() const override { return path_; }
    bool Done() const { return done_; }
    bool OverWrongPoint() const { return overWrongPoint_; }

    void FingerDownHandler(const engine::Finger& finger);
    void FingerUpdateHandler(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);

    void Dispose() override;
    void OnDestroy() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void Unsubscribe();
    engine::Vec3 FingerWorld(const engine::Finger& finger) const;

    std::vector<engine::Vec3> path_;
    engine::Ref<engine::Camera> gameCamera_;
    bool done_ = false;
    bool completeAfterFingerUp_ = false;
    bool fingerDown_ = false;
    bool overWrongPoint_ = false;
    engine::Vec3 velocity_{0};
    engine::Vec3 brushPos_{0};
    engine::Vec3 eraseCenter_{0};
};

}  // namespace Erase
