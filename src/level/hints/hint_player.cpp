/*
 * Selects and runs the next hint, with one template body serving both hint families.
 */
#include "level/hints/hint_player.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Games {

template <class H>
bool HintPlayerOf<H>::Done(const H& hint) {
    // The families name their check differently; if constexpr drops the branch that would not
    // compile.
    if constexpr (std::is_same_v<H, Hint::ShowHintPathOldMechanic>)
        return hint.HintedActionComplete();
    else
        return hint.Completed();
}

template <class H>
engine::Task<> HintPlayerOf<H>::ShowNextHint() {
    if (availableHints.empty()) co_return;
    std::erase_if(availableHints, [](const engine::Ref<H>& h) { return Done(*h); });
    if (availableHints.empty()) co_return;
    // Copied, since another call during the wait may erase from the list.
    engine::Ref<H> next = availableHints.front();
    co_await next->Execute(tokenSource.Token());
}

template <class H>
void HintPlayerOf<H>::GetHints() {
    // Refills hints alone; availableHints keeps what Awake copied.
    hints.clear();
    for (H* h : GetObject().template GetComponentsInChildren<H>()) hints.emplace_back(h);
}

template class HintPlayerOf<VisualFlow::BaseHint>;
template class HintPlayerOf<Hint::ShowHintPathOldMechanic>;

}  // namespace Games
