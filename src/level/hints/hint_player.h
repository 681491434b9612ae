#pragma once
// The level root's hint player: the level's hints in order. Asked for a hint, it drops the hints
// whose hinted action has completed and runs the first one left, with its own token; asking again
// while that one runs starts a second, overlapping run. Cancelling the player ends the running hint
// and every later one.

#include <vector>

#include "engine/async/cancellation.h"
#include "level/hints/path_hints.h"

namespace Games {

template <class H>
class HintPlayerOf : public engine::Component {
public:
    static void Describe(engine::Fields<HintPlayerOf>& f) {
        f.Optional("hints", &HintPlayerOf::hints);
        f.Method("ShowNextHint", &HintPlayerOf::ShowNextHint);
        f.Method("CancelHint", &HintPlayerOf::CancelHint);
        f.Method("TestNextHint", &HintPlayerOf::TestNextHint);
        f.Method("GetHints", &HintPlayerOf::GetHints);
    }

    /// Runs the next hint; its fault or cancellation passes to the caller.
    engine::Task<> ShowNextHint();
    bool HasHint() const { return !availableHints.empty(); }
    void CancelHint() { tokenSource.Cancel(); }
    /// ShowNextHint without waiting, for event lists.
    void TestNextHint() { ShowNextHint().Forget(); }
    /// Every active hint on this object and below.
    void GetHints();
    const std::vector<engine::Ref<H>>& AvailableHints() const { return availableHints; }

    void Awake() override { availableHints = hints; }

    std::vector<engine::Ref<H>> hints;

private:
    static bool Done(const H& hint);
    std::vector<engine::Ref<H>> availableHints;
    engine::CancellationSource tokenSource;
};

class HintPlayer final : public HintPlayerOf<VisualFlow::BaseHint> {
public:
    static void Describe(engine::Fields<HintPlayer>& f) { f.Inherit<HintPlayerOf<VisualFlow::BaseHint>>(); }
};

class HintPlayerOldMechanic final : public HintPlayerOf<Hint::ShowHintPathOldMechanic> {
public:
    static void Describe(engine::Fields<HintPlayerOldMechanic>& f) {
        f.Inherit<HintPlayerOf<Hint::ShowHintPathOldMechanic>>();
    }
};

}  // namespace Games
