#pragma once
// Disposables and the bag that releases them together. Plug-ins keep the subscriptions they make
// in Install in one bag and dispose it in Uninstall.

#include <memory>
#include <vector>

namespace Tavo::Games {

/// Something that holds a resource until it is disposed (a bus subscription, a loader).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Disposables released together, in order of addition. The bag stays usable after Dispose.
class DisposableBag final : public IDisposable {
public:
    DisposableBag() { disposables.reserve(3); }
    /// Appends; neither null nor a second addition of one item is refused.
    void Add(std::shared_ptr<IDisposable> disposable) { disposables.push_back(std::move(disposable)); }
    /// Disposes every item in order, then empties the list. A null item is a MissingReference;
    /// a failing item stops the walk, leaving it and the later items in the bag.
    void Dispose() override;
    std::size_t Count() const { return disposables.size(); }

private:
    std::vector<std::shared_ptr<IDisposable>> disposables;
};

struct DisposableExtension {
    /// Adds `disposable` to `bag` and hands it back, so a subscription expression can end with it.
    template <class D>
    static std::shared_ptr<D> AddToBag(std::shared_ptr<D> disposable, DisposableBag& bag) {
        bag.Add(disposable);
        return disposable;
    }
};

}  // namespace Tavo::Games
