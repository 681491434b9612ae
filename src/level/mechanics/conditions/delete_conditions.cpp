/*
 * Answers the erase conditions from two list tests, one on whether an erase has begun and one on
 * mask progress. Check stores no result, so an answer can turn from true back to false between
 * calls.
 */
#include "level/mechanics/conditions/delete_conditions.h"

#include <algorithm>

namespace {

bool AnyBeingDeleted(const std::vector<engine::Ref<VisualFlow::SmoothDelete>>& erases) {
    return std::any_of(erases.begin(), erases.end(), [](const auto& e) { return e->IsBeingDeleted(); });
}

// With a share of 0.2, fakes at 0.1 and 0.2 pass, while one at 0.3 fails the whole list.
bool NoneAbove(const std::vector<engine::Ref<engine::ScratchProgress>>& fakes, float share) {
    return std::all_of(fakes.begin(), fakes.end(), [share](const auto& fake) { return fake->Progress() <= share; });
}

}  // namespace

namespace Modules::VisualFlow::Shared::VisualConditions {

bool IsDeleteCorrectTarget::Check() { return NoneAbove(fakeDeletes, targetDeletePercentage); }

}  // namespace Modules::VisualFlow::Shared::VisualConditions

bool IsDeleteAllCorrectTarget::Check() { return AnyBeingDeleted(correctDeletes) && !AnyBeingDeleted(fakeDeletes); }

bool IsDeleteAllTargetPercent::Check() {
    return AnyBeingDeleted(correctDeletes) && NoneAbove(fakeDeletes, targetDeletePercentage);
}

bool VisualFlow::IsOnlyDeleteCorrectTarget::Check() { return !AnyBeingDeleted(fakeDeletes); }
