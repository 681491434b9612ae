#pragma once
// Helpers over a skeleton component's track 0: what plays, changing it, and animation names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"

namespace Framework {

struct SkeletonAnimationExtension {
    /// Track 0 plays an animation of that exact name.
    static bool IsPlaying(engine::SkeletonAnimation* skeleton, std::string_view name);
    /// Sets the animation unless it already plays and no restart is asked; whether it did.
    static bool ChangeAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop, bool restart);
    /// True when it was already playing (and no restart asked); otherwise sets it and answers false.
    static bool EnsureSetAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop, bool restart);
    /// True with nothing on track 0, else whether its entry has completed.
    static bool IsCurrentAnimationComplete(engine::SkeletonAnimation* skeleton);
    static std::string CurrentAnimationName(engine::SkeletonAnimation* skeleton);
    static std::vector<std::string> GetAnimationNamesContainString(engine::SkeletonAnimation* skeleton,
                                                                   std::string_view part);
    static std::optional<std::string> GetAnimationNameContainString(engine::SkeletonAnimation* skeleton,
                                                                    std::string_view part);
    /// Reads the rig again, starting the component over.
    static void Reload(engine::SkeletonAnimation* skeleton);
};

}  // namespace Framework
