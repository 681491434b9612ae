#include "framework/plugins/plugins.h"

#include "engine/scene/object.h"

namespace Tavo::Games::Plugins {
namespace {

/// The object first, then its children depth first, skipping inactive objects. It reads the
/// objects' own active flags: while the installer wakes, its children are not awake yet.
template <class I>
void Collect(engine::Object& o, std::vector<engine::Ref<engine::Component>>& out) {
    for (auto& c : o.Components())
        if (c->IsAlive() && dynamic_cast<I*>(c.get())) out.emplace_back(c.get());
    for (auto& child : o.Children())
        if (child->IsAlive() && child->ActiveSelf()) Collect<I>(*child, out);
}
template <class I>
std::vector<engine::Ref<engine::Component>> Collect(engine::Object& self) {
    std::vector<engine::Ref<engine::Component>> out;
    Collect<I>(self, out);
    return out;
}

}  // namespace

void MonoPluginInstaller::Awake() { modules = Collect<IPlugin>(GetObject()); }

engine::Task<> MonoPluginInstaller::Walk(std::vector<engine::Ref<engine::Component>> plugins, Step step) {
    for (auto& ref : plugins) {
        auto* plugin = dynamic_cast<IPlugin*>(ref.Get());
        switch (step) {
            case Step::Install:
                co_await plugin->Install();
                break;
            case Step::Uninstall:
                co_await plugin->Uninstall();
                break;
            case Step::Begin:
                co_await plugin->Begin();
                break;
            case Step::End:
                co_await plugin->End();
                break;
        }
    }
}

engine::Task<> MonoPluginInstaller::Install() { return Walk(modules, Step::Install); }
engine::Task<> MonoPluginInstaller::Uninstall() { return Walk(modules, Step::Uninstall); }
engine::Task<> MonoPluginInstaller::Begin() { return Walk(modules, Step::Begin); }
engine::Task<> MonoPluginInstaller::End() { return Walk(modules, Step::End); }

void PluginAutoInstaller::Awake() {
    MonoPluginInstaller::Awake();
    if (persistent) GetObject().Root()->KeepAcrossLoads();
    Install().Forget();
}

void PluginAutoInstaller::OnDisable() {
    // Destruction disables the whole tree before anything is destroyed: the plug-ins still stand.
    if (IsDying() && !persistent) Uninstall().Forget();
}

}  // namespace Tavo::Games::Plugins

namespace Module {
namespace {
engine::Task<> WalkModules(std::vector<engine::Ref<engine::Component>> modules, bool install, bool* completed) {
    for (auto& ref : modules) {
        auto* module = dynamic_cast<IModule*>(ref.Get());
        if (install)
            co_await module->Install();
        else
            co_await module->Uninstall();
    }
    if (install && completed) *completed = true;
}
}  // namespace

void MonoModuleInstaller::Awake() { modules = Tavo::Games::Plugins::Collect<IModule>(GetObject()); }

engine::Task<> MonoModuleInstaller::Install() {
    auto keep = weak_from_this();
    co_await WalkModules(modules, true, nullptr);
    if (auto self = keep.lock()) installingCompleted_ = true;
}

engine::Task<> MonoModuleInstaller::Uninstall() { return WalkModules(modules, false, nullptr); }

void AutoModuleInstaller::Awake() {
    MonoModuleInstaller::Awake();
    Install().Forget();
}

}  // namespace Module
