/*
 * Records a finger stroke as a line and checks it against boxes around marker points.
 * OnInitializing prepares the camera, the hint path and a hidden pencil; OnExecuting builds the
 * boxes, subscribes and waits. Finger updates add points and mark boxes, and the finger's lift
 * either sets the flag the wait is polling or wipes the stroke for another try.
 */
#include "level/mechanics/draw/draw.h"

#include <algorithm>

#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/flow/messages.h"
#include "level/mechanics/feedback.h"

namespace VisualFlow {

namespace {
constexpr std::size_t kReservedPoints = 20;
constexpr int kLineOrder = 1;
constexpr const char* kLineLayer = "Overlay";
}  // namespace

engine::Task<> Draw::OnInitializing() {
    co_await VisualAction::OnInitializing();
    renderCamera_ = engine::Ref<engine::Camera>(engine::Camera::Main());
    lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    // Emptied first so that a repeated initialization does not list the points twice.
    path_.clear();
    if (pointRoot)
        for (const auto& child : pointRoot->Children()) path_.push_back(child->Position());
    engine::Object& pencil = engine::Resources::Instantiate(kPencil);
    // Parked far off and inactive until the first update of a stroke places it.
    pencil.SetPosition({-1000, 0, 0});
    pencil.SetActive(false);
    pencilTrans = engine::Ref<engine::Object>(&pencil);
}

engine::Task<> Draw::OnExecuting(engine::CancellationToken token) {
    engine::LineRenderer& line = *lineRenderer;
    points.clear();
    points.reserve(kReservedPoints);
    line.Clear();
    line.color = LineColor;
    line.width = lineWidth;
    line.worldSpace = true;
    line.sortingLayer = kLineLayer;
    line.sortingOrder = kLineOrder;
    bounds.clear();
    // Built from the markers' positions at the start of the run. A marker at (3, 1, 0) with size 2
    // covers x 2 to 4 and y 0 to 2. The pen is tested at z 0, so the box's depth must include 0.
    for (const auto& child : pointRoot->Children()) bounds.emplace_back(child->Position(), checkBoxSize);
    Subscribe();
    // Returns the fault instead of throwing, so the clean-up below runs before the rethrow.
    std::exception_ptr fault = co_await WaitForPlayer([this] { return completeAfterFingerUp_; }, token);
    Unsubscribe();
    Feedback::PlaySound(nameMusic);
    GiveBackPencil();
    if (fault) std::rethrow_exception(fault);
}

void Draw::Subscribe() {
    engine::Fingers::FingerDown().Add(this, &Draw::FingerDownHandler);
    engine::Fingers::FingerUpdate().Add(this, &Draw::FingerUpdateHandler);
    engine::Fingers::FingerUp().Add(this, &Draw::FingerUpHandler);
}

void Draw::Unsubscribe() {
    engine::Fingers::FingerDown().Remove(this, &Draw::FingerDownHandler);
    engine::Fingers::FingerUpdate().Remove(this, &Draw::FingerUpdateHandler);
    engine::Fingers::FingerUp().Remove(this, &Draw::FingerUpHandler);
}

void Draw::GiveBackPencil() {
    if (pencilTrans) pencilTrans->GetWorld().Destroy(pencilTrans.Get());
    // Clearing the reference lets the run's end, Dispose and OnDestroy all call this; later calls
    // find nothing to destroy.
    pencilTrans = {};
}

void Draw::FingerDownHandler(const engine::Finger&) { fingerDown_ = true; }

void Draw::FingerUpdateHandler(const engine::Finger& finger) {
    // Points count only between a finger's down and its lift.
    if (!fingerDown_ || finger.up) return;
    const engine::Vec3 w = finger.GetWorldPosition(renderCamera_.TryGet());
    const engine::Vec2 p{w.x + PenOffset.x, w.y + PenOffset.y};
    // The pencil is gone once a run has ended, hence the test; the line is drawn without it.
    if (pencilTrans) {
        pencilTrans->SetPosition({p.x, p.y, 0});
        pencilTrans->SetActive(true);
    }
    points.push_back(p);
    if (lineRenderer) lineRenderer->points = points;
    for (auto& box : bounds)
        if (!box.Done && box.Contains({p.x, p.y, 0})) box.Done = true;
    // Latched: once all boxes are marked, the rest of the stroke cannot undo it. With no boxes
    // all_of is true, so the first update is enough.
    if (!done_) done_ = std::all_of(bounds.begin(), bounds.end(), [](const CheckBoundState& b) { return b.Done; });
}

void Draw::FingerUpHandler(const engine::Finger& finger) {
    fingerDown_ = false;
    if (pencilTrans) pencilTrans->SetActive(false);
    if (done_) {
        // Completion waits for the lift, so the player can finish the stroke after touching the
        // last box.
        completeAfterFingerUp_ = true;
        CleanLine();
        return;
    }
    CleanLine();
    if (!finger.IsOverGui()) engine::Broadcaster::Broadcast(Messages::kInteraction);
}

void Draw::CleanLine() {
    if (lineRenderer) lineRenderer->Clear();
    points.clear();
    // Marks are dropped with the line, so two partial strokes cannot add up to a full one.
    for (auto& box : bounds) box.Done = false;
}

void Draw::Dispose() {
    VisualAction::Dispose();
    Unsubscribe();
    GiveBackPencil();
}

void Draw::OnDestroy() {
    Unsubscribe();
    // Also covers an object destroyed in the middle of a run, when OnExecuting may not reach its
    // own clean-up.
    GiveBackPencil();
    VisualAction::OnDestroy();
}

}  // namespace VisualFlow
