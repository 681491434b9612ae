#pragma once
// Preloads: what a template's objects would read on the main thread as they wake (a figure's
// rig), started on workers as soon as the template itself is in. A kind of component that reads
// the asset one of its fields names at once registers that field; whoever builds a template may
// then start the loads, wait for them, build, and give the requests back. The objects find the
// assets cached; a load that fails is reported by the object that reads it, as without a preload.
//
//     auto held = Preloads::Start(*template);
//     co_await Preloads::Wait(held);
//     Templates::Instantiate(*template);
//     Preloads::Release(held);

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/task.h"
#include "engine/content/assets.h"
#include "engine/content/template.h"

namespace engine {

/// One request of an asset of any kind, kept to hold it loaded.
class HeldAsset {
public:
    template <class T>
    explicit HeldAsset(AssetHandle<T> h)
        : type_(typeid(T)), address_(h.Address()), done_([h] { return h.IsDone(); }), wait_([h] { return Await(h); }) {}
    const std::string& Address() const { return address_; }
    bool IsDone() const { return done_(); }
    /// Awaits the load; a failure is not thrown.
    Task<> Wait() const { return wait_(); }
    /// Gives the request back (once for each HeldAsset made).
    void Release() const { Assets::Release(type_, address_); }

private:
    template <class T>
    static Task<> Await(AssetHandle<T> h) {
        try {
            co_await h.Wait();
        } catch (const ContentError&) {
            // The object that reads it says so.
        }
    }
    std::type_index type_;
    std::string address_;
    std::function<bool()> done_;
    std::function<Task<>()> wait_;
};

class Preloads {
public:
    /// Starts loading the asset `address` names and returns the request.
    using Loader = std::function<HeldAsset(const std::string& address)>;
    /// `Component.field`, when a template sets it, names an asset its object reads at once.
    static void Register(std::string component, std::string field, Loader load);
    /// Starts the loads for what `t` and the templates it uses name, each address once.
    static std::vector<HeldAsset> Start(const TemplateAsset& t);
    /// Until every one of `held` has loaded or failed.
    static Task<> Wait(std::vector<HeldAsset> held);
    static void Release(std::vector<HeldAsset>& held);
};

}  // namespace engine
