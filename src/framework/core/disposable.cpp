/*
 * Walks the bag in order and clears it only once every item has been disposed.
 */
#include "framework/core/disposable.h"

#include "engine/core/ref.h"

namespace Tavo::Games {

void DisposableBag::Dispose() {
    for (auto& d : disposables) {
        if (!d) throw engine::MissingReference("a null disposable in the bag");
        d->Dispose();
    }
    disposables.clear();
}

}  // namespace Tavo::Games
