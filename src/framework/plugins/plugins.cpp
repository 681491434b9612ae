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

/// Awaits `step` of each one in turn. It walks a copy of the list: the installer itself may go
/// while its plug-ins are uninstalled.
template <class I>
engine::Task<> Walk(std::vector<engine::Ref<engine::Component>> all, engine::Task<> (I::*step)()) {
    for (auto& ref : all) co_await (dynamic_cast<I*>(ref.Get())->*step)();
}

}  // namespace

void MonoPluginInstaller::Awake() { modules = Collect<IPlugin>(GetObject()); }

engine::Task<> MonoPluginInstaller::Install() { return Walk(modules, &IPlugin::Install); }
engine::Task<> MonoPluginInstaller::Uninstall() { return Walk(modules, &IPlugin::Uninstall); }
engine::Task<> MonoPluginInstaller::Begin() { return Walk(modules, &IPlugin::Begin); }
engine::Task<> MonoPluginInstaller::End() { return Walk(modules, &IPlugin::End); }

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

void MonoModuleInstaller::Awake() { modules = Tavo::Games::Plugins::Collect<IModule>(GetObject()); }

engine::Task<> MonoModuleInstaller::Install() {
    auto keep = weak_from_this();
    co_await Tavo::Games::Plugins::Walk(modules, &IModule::Install);
    if (auto self = keep.lock()) installingCompleted_ = true;
}

engine::Task<> MonoModuleInstaller::Uninstall() { return Tavo::Games::Plugins::Walk(modules, &IModule::Uninstall); }

void AutoModuleInstaller::Awake() {
    MonoModuleInstaller::Awake();
    Install().Forget();
}

}  // namespace Module
