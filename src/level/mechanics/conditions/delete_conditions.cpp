#include "level/mechanics/conditions/delete_conditions.h"

#include <algorithm>

namespace Modules::VisualFlow::Shared::VisualConditions {

bool IsDeleteCorrectTarget::Check() {
    return std::all_of(fakeDeletes.begin(), fakeDeletes.end(),
                       [this](const auto& fake) { return fake->Progress() <= targetDeletePercentage; });
}

}  // namespace Modules::VisualFlow::Shared::VisualConditions
