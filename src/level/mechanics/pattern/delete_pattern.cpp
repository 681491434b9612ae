/*
 * Judges a rubbing gesture against two sets of axis-aligned boxes while a separate rig paints the
 * track the player sees. DeletePattern sets up rig and boxes at the start of its run, then waits
 * while the finger handlers work: a press switches the brush on, updates paint and mark boxes, a
 * release decides whether the run ends. Marks live in `bounds` and paint in the mask, so wiping
 * the paint leaves the marks alone. Handlers are subscribed only from the run's start, so earlier
 * strokes do not count.
 */
#include "level/mechanics/pattern/delete_pattern.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

void ClearFlagsImageEffect::ResetTexture() {
    if (mask) mask->Recreate();
}

namespace VisualFlow {

void Eraser::Describe(engine::Fields<Eraser>& f) {
    f.Optional("clearFlagsImageEffect", &Eraser::clearFlagsImageEffect);
    f.Optional("mask", &Eraser::mask);
    f.Optional("drawingCamera", &Eraser::drawingCamera);
    f.Optional("brushAreaRoot", &Eraser::brushAreaRoot);
    f.Optional("quadTrans", &Eraser::quadTrans);
    f.Method("Clear", &Eraser::Clear);
}

void Eraser::Init() {
    brushTrans = brushAreaRoot;
    engine::ScratchMask& cover = *mask;
    cover.followFingers = false;  // the rig strokes it along the brush
    if (!cover.Initialized()) cover.Initialize();
    // Clear goes through the effect when there is one, so an effect without a mask gets the rig's.
    // One with its own mask keeps it.
    if (clearFlagsImageEffect && !clearFlagsImageEffect->mask) clearFlagsImageEffect->mask = mask;
}

void Eraser::SetBrushSize(float size) {
    if (brushTrans) brushTrans->SetLocalScale(engine::Vec3(size));
    if (mask) mask->brushSize = size;
}

// With no drawing camera the rig adopts the given one; otherwise it copies only size and position,
// so that the paint lines up with the view. Null changes nothing.
void Eraser::CopyCamera(engine::Camera* camera) {
    if (!camera) return;
    if (!drawingCamera) {
        drawingCamera = engine::Ref<engine::Camera>(camera);
        return;
    }
    if (drawingCamera.Get() == camera) return;
    drawingCamera->orthographicSize = camera->orthographicSize;
    drawingCamera->GetObject().SetPosition(camera->GetObject().Position());
}

void Eraser::ScaleMask() {
    if (!quadTrans || !drawingCamera) return;
    const float size = drawingCamera->orthographicSize;
    // The orthographic size is half the view's height: size 5 and aspect 2 give a quad 20 wide and
    // 10 high.
    quadTrans->SetLocalScale({2 * size * drawingCamera->Aspect(), 2 * size, 0});
}

void Eraser::SetActiveBrush(bool active) {
    if (brushAreaRoot) brushAreaRoot->SetActive(active);
    brushLive_ = active;
    if (!active && mask) mask->EndStroke();
}

void Eraser::SetBrushPosition(engine::Vec3 position) {
    if (brushTrans) brushTrans->SetPosition(position);
    if (brushLive_ && mask) mask->MoveStroke({position.x, position.y});
}

void Eraser::Clear() {
    if (clearFlagsImageEffect)
        clearFlagsImageEffect->ResetTexture();
    else if (mask)
        mask->Recreate();
}

engine::Task<> ClearEraseBrush::OnExecuting(engine::CancellationToken) {
    if (eraser) eraser->Clear();
    co_return;
}

}  // namespace VisualFlow

namespace Erase {

namespace {
constexpr float kBrushSmoothTime = 0.15f;
constexpr float kZeroSquared = 1e-10f;

void BuildBoxes(const engine::Object& root, engine::Vec3 size, std::vector<VisualFlow::CheckBoundState>& out) {
    for (const auto& child : root.Children()) out.emplace_back(child->Position(), size);
}
}  // namespace

engine::Task<> DeletePattern::OnInitializing() {
    co_await VisualAction::OnInitializing();
    if (!wrongPointRoot)
        wrongPointRoot = engine::Ref<engine::Object>(&GetObject().GetWorld().Create("WrongPoints", &GetObject()));
    gameCamera_ = engine::Ref<engine::Camera>(engine::Camera::Main());
    path_.clear();
    if (pointRoot)
        for (const auto& child : pointRoot->Children()) path_.push_back(child->Position());
    // A size shorter than about 0.00001 counts as unset and falls back to that of the check boxes.
    if (glm::dot(wrongBoxSize, wrongBoxSize) < kZeroSquared) wrongBoxSize = checkBoxSize;
}

engine::Task<> DeletePattern::OnExecuting(engine::CancellationToken token) {
    // These steps stand outside the try, so their faults reach the caller. Init sets `brushTrans`
    // before SetBrushSize scales it, and CopyCamera settles the view size before ScaleMask reads
    // it.
    eraser->Init();
    eraser->SetBrushSize(brushRadius);
    eraser->CopyCamera(gameCamera_.TryGet());
    eraser->ScaleMask();
    BuildBoxes(*pointRoot, checkBoxSize, bounds);
    BuildBoxes(*wrongPointRoot, wrongBoxSize, wrongBounds);
    engine::Fingers::FingerDown().Add(this, &DeletePattern::FingerDownHandler);
    engine::Fingers::FingerUp().Add(this, &DeletePattern::FingerUpHandler);
    engine::Fingers::FingerUpdate().Add(this, &DeletePattern::FingerUpdateHandler);
    try {
        co_await engine::WaitUntil([this] { return completeAfterFingerUp_; }, token);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(e.what()));
    }
    // Reached after a fault too, as the catch swallows it. The completing release does not wipe
    // the track itself, so with `autoClearBrush` off the finished track stays.
    if (autoClearBrush && eraser) eraser->Clear();
    Unsubscribe();
}

engine::Vec3 DeletePattern::FingerWorld(const engine::Finger& finger) const {
    const engine::Camera* camera = eraser ? eraser->MaskCamera() : nullptr;
    return finger.GetWorldPosition(camera ? camera : gameCamera_.TryGet());
}

void DeletePattern::FingerDownHandler(const engine::Finger& finger) {
    if (completeAfterFingerUp_) return;
    fingerDown_ = true;
    const engine::Vec3 w = FingerWorld(finger);
    // Placed before it is shown, and with the velocity reset, so that the graphic does not glide
    // in from the end of the last stroke.
    if (eraserBrush) eraserBrush->Transform().SetPosition({w.x, w.y, 0});
    velocity_ = engine::Vec3(0);
    if (eraser) eraser->SetActiveBrush(true);
    if (eraserBrush) eraserBrush->SetActive(true);
}

void DeletePattern::FingerUpdateHandler(const engine::Finger& finger) {
    if (!fingerDown_ || finger.up) return;
    const engine::Vec3 w = FingerWorld(finger);
    // The judged centre lies at depth 0, so a box must span z = 0 to be hit. With a box depth of
    // 1, a point at z 0.4 spans -0.1 to 0.9 and can be hit; one at z 0.6 spans 0.1 to 1.1 and
    // cannot.
    eraseCenter_ = {w.x + eraseAreaCenterOffset.x, w.y + eraseAreaCenterOffset.y, 0};
    brushPos_ = {w.x + brushHeaderOffset.x, w.y + brushHeaderOffset.y, brushHeaderOffset.z};
    if (eraser) eraser->SetBrushPosition(eraseCenter_);
    if (eraserBrush) {
        engine::Object& brush = eraserBrush->Transform();
        brush.SetPosition(
            engine::SmoothDamp(brush.Position(), brushPos_, velocity_, kBrushSmoothTime, engine::Time::DeltaTime()));
    }
    // After a wrong point the rest of the stroke still paints but marks nothing, until the release
    // lifts the block.
    if (overWrongPoint_) return;
    // Wrong boxes are tested first, so where both kinds overlap the check box gets no mark.
    for (const auto& wrong : wrongBounds)
        if (wrong.Contains(eraseCenter_)) {
            done_ = false;
            overWrongPoint_ = true;
            return;
        }
    for (auto& box : bounds)
        if (!box.Done && box.Contains(eraseCenter_)) box.Done = true;
    // A wrong touch resets `done_` but not the marks. If stroke one marks the last box and then
    // hits a wrong point, it does not complete; in stroke two the first update clear of wrong
    // boxes sets `done_` again. With no check boxes, all_of is true at once.
    if (!done_)
        done_ = std::all_of(bounds.begin(), bounds.end(), [](const VisualFlow::CheckBoundState& b) { return b.Done; });
}

void DeletePattern::FingerUpHandler(const engine::Finger&) {
    if (completeAfterFingerUp_) return;
    fingerDown_ = false;
    if (eraser) eraser->SetActiveBrush(false);
    if (eraserBrush) eraserBrush->SetActive(false);
    overWrongPoint_ = false;
    if (done_) {
        completeAfterFingerUp_ = true;
        return;
    }
    if (clearEraseOnFingerUp && eraser) eraser->Clear();
}

// Called at the run's end, in Dispose and in OnDestroy, so it has to tolerate handlers that are
// already gone.
void DeletePattern::Unsubscribe() {
    engine::Fingers::FingerDown().Remove(this, &DeletePattern::FingerDownHandler);
    engine::Fingers::FingerUp().Remove(this, &DeletePattern::FingerUpHandler);
    engine::Fingers::FingerUpdate().Remove(this, &DeletePattern::FingerUpdateHandler);
}

void DeletePattern::Dispose() {
    VisualAction::Dispose();
    Unsubscribe();
}

void DeletePattern::OnDestroy() {
    Unsubscribe();
    VisualAction::OnDestroy();
}

}  // namespace Erase
