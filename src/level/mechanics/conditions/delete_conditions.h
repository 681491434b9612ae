#pragma once
// Conditions over the erase targets of a level that shows several things to rub out, only some of
// them the answer. Each asks the scratch masks' progress (0 nothing erased, 1 all of it) or whether
// an erase has begun (progress above 0; an erase in fill mode has from the start); a wrong touch
// simply makes them false. Lists are walked in order; an empty list of correct targets fails and
// an empty list of fakes passes. One touched correct target is enough: not all of them are asked
// for.

#include <vector>

#include "engine/mask/scratch_progress.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/erase/smooth_delete.h"

namespace Modules::VisualFlow::Shared::VisualConditions {

/// True while no fake has been erased past `targetDeletePercentage` (at it still counts as
/// untouched); the correct targets are not looked at.
class IsDeleteCorrectTarget final : public ::VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsDeleteCorrectTarget>& f) {
        f.Optional("fakeDeletes", &IsDeleteCorrectTarget::fakeDeletes);
        f.Optional("targetDeletePercentage", &IsDeleteCorrectTarget::targetDeletePercentage);
    }
    bool Check() override;

    std::vector<engine::Ref<engine::ScratchProgress>> fakeDeletes;
    float targetDeletePercentage = 0.2f;
};

}  // namespace Modules::VisualFlow::Shared::VisualConditions

/// True once some correct target is being erased while no fake is.
class IsDeleteAllCorrectTarget final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsDeleteAllCorrectTarget>& f) {
        f.Optional("correctDeletes", &IsDeleteAllCorrectTarget::correctDeletes);
        f.Optional("fakeDeletes", &IsDeleteAllCorrectTarget::fakeDeletes);
    }
    bool Check() override;

    std::vector<engine::Ref<VisualFlow::SmoothDelete>> correctDeletes;
    std::vector<engine::Ref<VisualFlow::SmoothDelete>> fakeDeletes;
};

/// True once some correct target is being erased while no fake is past `targetDeletePercentage`.
class IsDeleteAllTargetPercent final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsDeleteAllTargetPercent>& f) {
        f.Optional("correctDeletes", &IsDeleteAllTargetPercent::correctDeletes);
        f.Optional("fakeDeletes", &IsDeleteAllTargetPercent::fakeDeletes);
        f.Optional("targetDeletePercentage", &IsDeleteAllTargetPercent::targetDeletePercentage);
    }
    bool Check() override;

    std::vector<engine::Ref<VisualFlow::SmoothDelete>> correctDeletes;
    std::vector<engine::Ref<engine::ScratchProgress>> fakeDeletes;
    float targetDeletePercentage = 0.2f;
};

namespace VisualFlow {

/// True while no fake is being erased.
class IsOnlyDeleteCorrectTarget final : public VisualCondition {
public:
    static void Describe(engine::Fields<IsOnlyDeleteCorrectTarget>& f) {
        f.Optional("fakeDeletes", &IsOnlyDeleteCorrectTarget::fakeDeletes);
    }
    bool Check() override;

    std::vector<engine::Ref<SmoothDelete>> fakeDeletes;
};

}  // namespace VisualFlow
