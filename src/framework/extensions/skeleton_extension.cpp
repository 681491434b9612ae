/*
 * Null-tolerant helpers that query and set the animation on track 0 of a skeleton, and search its
 * animations by name.
 */
#include "framework/extensions/skeleton_extension.h"

namespace Framework {

// Compares the name alone, so a current entry counts as playing even when it is complete.
bool SkeletonAnimationExtension::IsPlaying(engine::SkeletonAnimation* s, std::string_view name) {
    if (!s) return false;
    auto entry = s->State().GetCurrent(0);
    return entry && entry->AnimationName() == name;
}

// Returns true when it set the animation. Without `restart`, asking for the current name with
// another `loop` value changes nothing.
bool SkeletonAnimationExtension::ChangeAnimation(engine::SkeletonAnimation* s, std::string_view name, bool loop,
                                                 bool restart) {
    if (!s) return false;
    if (!restart && IsPlaying(s, name)) return false;
    s->SetAnimation(0, name, loop);
    return true;
}

// The result is the reverse of ChangeAnimation's: true means the animation was already current and
// was left alone, false that it was set now or that there is no skeleton.
bool SkeletonAnimationExtension::EnsureSetAnimation(engine::SkeletonAnimation* s, std::string_view name, bool loop,
                                                    bool restart) {
    if (!restart && IsPlaying(s, name)) return true;
    if (s) s->SetAnimation(0, name, loop);  // from its start again
    return false;
}

// No skeleton and no current entry both count as complete, so a caller waiting for the end is not
// held up.
bool SkeletonAnimationExtension::IsCurrentAnimationComplete(engine::SkeletonAnimation* s) {
    if (!s) return true;
    auto entry = s->State().GetCurrent(0);
    return !entry || entry->IsComplete();
}

std::string SkeletonAnimationExtension::CurrentAnimationName(engine::SkeletonAnimation* s) {
    if (!s) return "";
    auto entry = s->State().GetCurrent(0);
    return entry ? entry->AnimationName() : "";
}

std::vector<std::string> SkeletonAnimationExtension::GetAnimationNamesContainString(engine::SkeletonAnimation* s,
                                                                                    std::string_view part) {
    std::vector<std::string> names;
    if (!s) return names;
    // The match is case-sensitive and may lie anywhere in the name: "attack" finds "pre_attack"
    // too. An empty part matches every animation.
    for (const auto& animation : s->Data().animations)
        if (animation->name.find(part) != std::string::npos) names.push_back(animation->name);
    return names;
}

std::optional<std::string> SkeletonAnimationExtension::GetAnimationNameContainString(engine::SkeletonAnimation* s,
                                                                                     std::string_view part) {
    auto names = GetAnimationNamesContainString(s, part);
    if (names.empty()) return std::nullopt;
    // The first match in the order of the skeleton's data, not the closest one.
    return names.front();
}

void SkeletonAnimationExtension::Reload(engine::SkeletonAnimation* s) {
    if (s) s->Reload();
}

}  // namespace Framework
