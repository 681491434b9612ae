#pragma once
// Physics delete: the player rubs through a destructible sprite (a rope, a plank); what comes
// loose becomes physics bodies and falls, and the level is judged on the result.
//
//   PhysicDeleteMechanic  after the first stroke that removed pixels, judges: `validateDelete`
//                         false runs `restartAction` at once; otherwise, 2.5 s later, `winAction`
//                         or `loseAction` by `winCondition`
//   PhysicDelete          only makes the pieces fall and completes; conditions judge after it
//   ValidatePercentDelete true when the pieces hold at least the target share of the pixels the
//                         sprite had at the run's start, or at most 5 %
//   AddFixedJoint         hangs an object on a joint once the cut is made
//
// Both actions raise the erase events the eraser presenter follows. A run never faults: a
// cancellation ends it quietly, any other fault is logged as an exception, and the run completes.

#include <vector>

#include "engine/input/finger.h"
#include "engine/mask/destructible_sprite.h"
#include "engine/physics/joint2d.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/erase/base_delete.h"

class AddFixedJoint;

namespace mechanics_detail {

/// What both physics deletes share: the stroke, the pieces and the bodies.
class PhysicDeleteBase : public VisualFlow::VisualAction, public IBaseDelete {
public:
    engine::Ref<engine::DestructibleSprite> destructible;
    std::vector<engine::Ref<engine::DestructibleSprite>> splitObjects;
    bool isFingerDowned = false;
    bool isDeleteCompleted = false;
    engine::Vec3 startPos{0};
    int totalPixel = 0;

    const std::vector<engine::Ref<engine::DestructibleSprite>>& GetSplitPieces() const { return splitObjects; }
    int GetTotalPixel() const { return totalPixel; }

    void FingerDownHandler(const engine::Finger& finger) override;
    void FingerUpdateHandler(const engine::Finger& finger) override;
    void FingerUpHandler(const engine::Finger& finger) override;
    void Modified() { modified_ = true; }
    void SplitEnd(const std::vector<engine::Ref<engine::DestructibleSprite>>& pieces);

    void OnDestroy() override;

protected:
    engine::Task<> OnInitializing() override;
    /// Gives the loose pieces bodies, at the end of the frame in which the stroke ended.
    virtual void CreatePhysicObjects() = 0;
    virtual void AfterPhysicObjects() {}
    void Subscribe();
    void UnsubscribeFingers();
    void UnsubscribeSprites();
    /// Waits for a stroke that removed pixels; faults other than cancellation are logged.
    engine::Task<> WaitForDelete(engine::CancellationToken token);

    bool modified_ = false;

private:
    engine::Task<> FinishStroke();
};

}  // namespace mechanics_detail

class PhysicDeleteMechanic final : public mechanics_detail::PhysicDeleteBase {
public:
    enum class Result { Win = 0, Lose = 1, Restart = 2 };

    static void Describe(engine::Fields<PhysicDeleteMechanic>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("loseAction", &PhysicDeleteMechanic::loseAction);
        f.Optional("winAction", &PhysicDeleteMechanic::winAction);
        f.Optional("restartAction", &PhysicDeleteMechanic::restartAction);
        f.Optional("winCondition", &PhysicDeleteMechanic::winCondition);
        f.Optional("validateDelete", &PhysicDeleteMechanic::validateDelete);
        f.Optional("destructible", &PhysicDeleteMechanic::destructible);
        f.Optional("fixedJoint", &PhysicDeleteMechanic::fixedJoint);
    }

    engine::Ref<VisualFlow::VisualAction> loseAction, winAction, restartAction;
    engine::Ref<VisualFlow::VisualCondition> winCondition;
    engine::Ref<VisualFlow::VisualCondition> validateDelete;
    engine::Ref<AddFixedJoint> fixedJoint;

    /// The wait before a valid cut is judged, milliseconds of game time.
    static constexpr int kSettleMs = 2500;

    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
    void CreatePhysicObjects() override;
    void AfterPhysicObjects() override;

private:
    engine::Task<Result> ProcessResultCondition();
};

namespace Modules::VisualFlow::Mechanics::Physic::Scripts {

class PhysicDelete final : public mechanics_detail::PhysicDeleteBase {
public:
    static void Describe(engine::Fields<PhysicDelete>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("destructible", &PhysicDelete::destructible);
        f.Optional("validateDelete", &PhysicDelete::validateDelete);
    }
    engine::Ref<::VisualFlow::VisualCondition> validateDelete;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
    void CreatePhysicObjects() override;
};

}  // namespace Modules::VisualFlow::Mechanics::Physic::Scripts

namespace Modules::VisualFlow::Shared::VisualConditions {

class ValidatePercentDelete final : public ::VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<ValidatePercentDelete>& f) {
        f.Optional("deleteAction", &ValidatePercentDelete::deleteAction);
        f.Optional("targetDeletePercentage", &ValidatePercentDelete::targetDeletePercentage);
    }
    engine::Ref<Mechanics::Physic::Scripts::PhysicDelete> deleteAction;
    float targetDeletePercentage = 0.6f;
    std::vector<engine::Ref<engine::DestructibleSprite>> splitList;

    /// A share this small counts as nothing cut loose.
    static constexpr float kNothingLoose = 0.05f;

    bool Check() override;
};

}  // namespace Modules::VisualFlow::Shared::VisualConditions

class IsPhysicDeleteValid final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsPhysicDeleteValid>& f) {
        f.Optional("physicDeleteMechanic", &IsPhysicDeleteValid::physicDeleteMechanic);
    }
    engine::Ref<PhysicDeleteMechanic> physicDeleteMechanic;
    bool Check() override { return false; }
};

class AddFixedJoint final : public engine::Component {
public:
    static void Describe(engine::Fields<AddFixedJoint>& f) {
        f.Optional("fixedJoint", &AddFixedJoint::fixedJoint);
        f.Optional("collisionLayer", &AddFixedJoint::collisionLayer);
        f.Optional("connectTarget", &AddFixedJoint::connectTarget);
        f.Optional("pos", &AddFixedJoint::pos);
        f.Method("AddFixedJointHandler", &AddFixedJoint::AddFixedJointHandler);
    }
    engine::Ref<engine::FixedJoint2D> fixedJoint;
    /// Layers the probe sees, as a bit mask (all by default).
    int collisionLayer = -1;
    engine::Ref<engine::Object> connectTarget;
    engine::Ref<engine::Object> targetJoint;
    engine::Ref<engine::Object> pos;

    static constexpr const char* kPhysicObjectTag = "PhysicObject";

    void Update() override;
    void AddFixedJointHandler();
};
