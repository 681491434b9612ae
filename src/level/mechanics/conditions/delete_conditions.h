#pragma once
// Conditions over the erase targets of a level that shows several things to rub out, only some of
// them the answer. Each asks the scratch masks' progress (0 nothing erased, 1 all of it); a wrong
// touch simply makes them false. Lists are walked in order and an empty list of fakes passes.

#include <vector>

#include "engine/mask/scratch_progress.h"
#include "level/flow/visual_action.h"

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
