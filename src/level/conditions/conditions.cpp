/*
 * Implements the condition checks that need more than one expression, mostly by asking a list of
 * objects or actions for its state at the moment of the poll.
 */
#include "level/conditions/conditions.h"

#include <algorithm>

namespace VisualFlow {

bool IsGameObjectActive::Check() {
    return std::all_of(gameObjects.begin(), gameObjects.end(), [](const auto& o) { return o->ActiveSelf(); });
}

}  // namespace VisualFlow

bool IsAllDeactive::Check() {
    return std::none_of(gameObjects.begin(), gameObjects.end(), [](const auto& o) { return o->ActiveSelf(); });
}

bool IsActionsComplete::Check() {
    return std::all_of(visualAction.begin(), visualAction.end(), [](const auto& a) { return a->Completed(); });
}

bool IsCorrectAnim::Check() {
    auto* entry = skeletonAnimation->State().GetCurrent(0);
    return (entry ? entry->AnimationName() : std::string()) == correctString;
}

// OnDisable must remove the same pairs added here. While disabled, the condition hears no finger
// events and keeps its last answer.
void IsFingerUp::OnEnable() {
    engine::Fingers::FingerDown().Add(this, &IsFingerUp::FingerDown);
    engine::Fingers::FingerUp().Add(this, &IsFingerUp::FingerUp);
}

void IsFingerUp::OnDisable() {
    engine::Fingers::FingerDown().Remove(this, &IsFingerUp::FingerDown);
    engine::Fingers::FingerUp().Remove(this, &IsFingerUp::FingerUp);
}

// Matches by name, so time from different objects sharing the target's name adds up in one total.
void IsCollisionStay::OnTriggerStay2D(const engine::Object& other, float stepSeconds) {
    if (other.Name() == targetObject->Name()) collisionTime += stepSeconds;
}

template <bool Negate>
bool PickTwoCondition<Negate>::Check() {
    for (const auto& action : visualAction) {
        if (!action->Completed()) continue;
        // Check is polled repeatedly, so a completed action is noted once; duplicates would bring
        // the count to two with a single pick.
        if (std::find(deletedItems.begin(), deletedItems.end(), action) == deletedItems.end())
            deletedItems.push_back(action);
    }
    if (deletedItems.size() == 2) {
        bool allCorrect =
            std::all_of(correctAction.begin(), correctAction.end(), [](const auto& a) { return a->Completed(); });
        isDeleteAllCorrect = Negate ? !allCorrect : allCorrect;
    }
    return isDeleteAllCorrect;
}

// The template's Check is defined in this source file, so both versions are instantiated here for
// other files to link against.
template class PickTwoCondition<false>;
template class PickTwoCondition<true>;
