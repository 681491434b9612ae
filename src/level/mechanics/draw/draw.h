#pragma once
// Draw: the player draws one line through every marked point of the picture. The stroke is kept
// as a line with a pencil at its tip; at finger up it is judged: every check box (one around
// each child of `pointRoot`) must have held the pen point at some update of that one stroke, in
// any order. A failed stroke is wiped and counts as a failed attempt ("interaction", not when the
// finger lifts over the screen's controls).
//
// Faults: cancellation ends the run normally; a fault of the set-up (no line renderer, no marker
// root) reaches the parent at once. Every run's end plays `nameMusic` and gives the pencil back.

#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "engine/render/line_renderer.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

class Draw final : public VisualAction, public IPathHint, public IMechanic {
public:
    static void Describe(engine::Fields<Draw>& f) {
        f.Inherit<VisualAction>();
        f.Optional("lineWidth", &Draw::lineWidth);
        f.Optional("checkBoxSize", &Draw::checkBoxSize);
        f.Optional("pointRoot", &Draw::pointRoot);
        f.Optional("nameMusic", &Draw::nameMusic);
    }

    /// One check box: a box in the world, and whether the current stroke has touched it.
    struct CheckBoundState {
        explicit CheckBoundState(engine::Vec3 center, engine::Vec3 size)
            : min(center - size * 0.5f), max(center + size * 0.5f) {}
        bool Contains(engine::Vec3 p) const {
            return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
        }
        engine::Vec3 min, max;
        bool Done = false;
    };

    float lineWidth = 0.15f;
    engine::Vec3 checkBoxSize{2, 2, 2};
    engine::Ref<engine::Object> pointRoot;
    std::string nameMusic;

    std::vector<engine::Vec2> points;
    std::vector<CheckBoundState> bounds;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Object> pencilTrans;

    static constexpr engine::Color LineColor{0, 0, 0, 1};
    static constexpr engine::Vec2 PenOffset{0, 0};
    /// The pencil's template in the built-in resources.
    static constexpr const char* kPencil = "Draw_Pencil";

    std::vector<engine::Vec3> Path() const override { return path_; }
    bool Done() const { return done_; }

    void FingerDownHandler(const engine::Finger& finger);
    void FingerUpdateHandler(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);

    void Dispose() override;
    void OnDestroy() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void CleanLine();
    void Subscribe();
    void Unsubscribe();
    void GiveBackPencil();

    std::vector<engine::Vec3> path_;
    engine::Ref<engine::Camera> renderCamera_;
    bool done_ = false;
    bool completeAfterFingerUp_ = false;
    bool fingerDown_ = false;
};

}  // namespace VisualFlow
