/*
 * Shares ownership of an engine load operation and passes on its state, with progress shifted up
 * by 0.1, so 0.5 reads as 0.6.
 */
#pragma once
// A wrapper of an engine scene load; nothing uses it.

#include <memory>

#include "engine/content/scene_loader.h"

namespace Qorv::SceneManagement {

class LoadingSceneOperation {
public:
    explicit LoadingSceneOperation(std::shared_ptr<engine::SceneLoadOperation> operation)
        : _asyncOperation(std::move(operation)) {}
    // Built on the first call; later calls return the same instance, which lives until the program
    // exits.
    static const LoadingSceneOperation& NullOperation() {
        static const LoadingSceneOperation op(std::make_shared<engine::SceneLoadOperation>());
        return op;
    }
    float Progress() const { return _asyncOperation->Progress() + 0.1f; }
    bool IsDone() const { return _asyncOperation->IsDone(); }

private:
    std::shared_ptr<engine::SceneLoadOperation> _asyncOperation;
};

}  // namespace Qorv::SceneManagement
