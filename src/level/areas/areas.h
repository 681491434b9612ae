#pragma once
// Target areas: regions of a level's picture that mechanics test against. Drags and scans ask
// whether an object's world position lies in one, taps and holds whether a finger's screen
// position does, the intersect condition whether two areas touch; accepting a drop or a scan
// occupies an area, which makes it inactive, and every mechanic ignores an inactive area.
//
// Boxes are axis-aligned and have no depth: a box whose world z is not 0 contains no world point
// (it can still contain screen points). Areas touch when their outlines overlap; the outline of a
// box is its `size` around its position, that of a polygon its points placed by its transform.

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

class BaseArea : public engine::Component {
public:
    virtual engine::Vec3 Center() const = 0;
    /// The area's outline in world units (x, y), for touching tests.
    virtual std::vector<engine::Vec2> Outline() const = 0;
    virtual bool Intersect(const BaseArea& other) const;
    virtual bool ContainsWorldSpace(engine::Vec2 world) const = 0;
    virtual bool ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const = 0;
    virtual void Occupy(engine::Vec2 world);

    /// The area's own object's own active flag, whatever its parents'.
    bool Active() const;
    void SetActive(bool active);
};

class BoxArea final : public BaseArea {
public:
    static void Describe(engine::Fields<BoxArea>& f) { f.Optional("size", &BoxArea::size); }
    engine::Vec3 Center() const override;
    std::vector<engine::Vec2> Outline() const override;
    bool ContainsWorldSpace(engine::Vec2 world) const override;
    bool ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const override;

    engine::Vec2 size{1, 1};
};

/// A polygon of `points` in the area's own space.
class PolygonArea final : public BaseArea {
public:
    static void Describe(engine::Fields<PolygonArea>& f) { f.Optional("points", &PolygonArea::points); }
    /// The centre of the outline's world bounds.
    engine::Vec3 Center() const override;
    std::vector<engine::Vec2> Outline() const override;
    bool ContainsWorldSpace(engine::Vec2 world) const override;
    bool ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const override;

    std::vector<engine::Vec2> points;
};

/// Several areas as one. Its world test asks for any active member, its screen test for every
/// member (active or not; none at all is true). It needs at least one member.
class CompositeArea final : public BaseArea {
public:
    static void Describe(engine::Fields<CompositeArea>& f) { f.Optional("areas", &CompositeArea::areas); }
    /// The mean of the members' centres.
    engine::Vec3 Center() const override;
    /// The first member's outline.
    std::vector<engine::Vec2> Outline() const override;
    bool Intersect(const BaseArea& other) const override;
    bool ContainsWorldSpace(engine::Vec2 world) const override;
    bool ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const override;
    /// Occupies the members that contain the point.
    void Occupy(engine::Vec2 world) override;

    std::vector<engine::Ref<BaseArea>> areas;
};

/// Runs `executedAction` while the area is free, `completedAction` once it was occupied.
class CheckCorrectArea final : public VisualAction {
public:
    static void Describe(engine::Fields<CheckCorrectArea>& f) {
        f.Inherit<VisualAction>();
        f.Optional("correctArea", &CheckCorrectArea::correctArea);
        f.Optional("completedAction", &CheckCorrectArea::completedAction);
        f.Optional("executedAction", &CheckCorrectArea::executedAction);
    }
    engine::Ref<BaseArea> correctArea;
    engine::Ref<VisualAction> completedAction;
    engine::Ref<VisualAction> executedAction;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class SetActiveArea final : public VisualAction {
public:
    static void Describe(engine::Fields<SetActiveArea>& f) {
        f.Inherit<VisualAction>();
        f.Optional("dropTarget", &SetActiveArea::dropTarget);
        f.Optional("active", &SetActiveArea::active);
    }
    engine::Ref<BaseArea> dropTarget;
    bool active = true;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Whether two outlines (simple polygons in either winding) overlap or touch.
bool OutlinesTouch(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b);
bool PolygonContains(const std::vector<engine::Vec2>& polygon, engine::Vec2 p);

}  // namespace VisualFlow
