#pragma once
// Plug-ins: optional features written as components that implement IPlugin, placed in scene
// data below an installer. The installer collects them when it wakes (its own object first, then
// its children depth first, active objects only) and drives each of the four operations over all
// of them, one after another in that order; End and Uninstall do not reverse it. A plug-in's
// fault stops the walk: the later plug-ins do not get that operation and the installer's task
// faults with it.
//
// Module::MonoModuleInstaller over Module::IModule is an older scheme of the same shape.

#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace Tavo::Games::Plugins {

class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual engine::Task<> Install() = 0;
    virtual engine::Task<> Uninstall() = 0;
    virtual engine::Task<> Begin() = 0;
    virtual engine::Task<> End() = 0;
};

/// A plug-in on a scene object. Most plug-ins only listen from Install to Uninstall: Begin and End
/// do nothing unless a plug-in gives them work.
class MonoPlugin : public engine::Component, public IPlugin {
public:
    static void Describe(engine::Fields<MonoPlugin>&) {}
    engine::Task<> Begin() override { co_return; }
    engine::Task<> End() override { co_return; }
};

class MonoPluginInstaller : public engine::Component {
public:
    static void Describe(engine::Fields<MonoPluginInstaller>&) {}
    void Awake() override;

    engine::Task<> Install();
    engine::Task<> Uninstall();
    engine::Task<> Begin();
    engine::Task<> End();
    std::size_t Count() const { return modules.size(); }

protected:
    std::vector<engine::Ref<engine::Component>> modules;
};

/// Installs its plug-ins as soon as it wakes; uninstalls them when destroyed unless persistent
/// (as its object is torn down, while the plug-ins still stand).
class PluginAutoInstaller final : public MonoPluginInstaller {
public:
    bool persistent = false;
    static void Describe(engine::Fields<PluginAutoInstaller>& f) {
        f.Inherit<MonoPluginInstaller>();
        f.Optional("persistent", &PluginAutoInstaller::persistent);
    }
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Tavo::Games::Plugins

namespace Module {

class IModule {
public:
    virtual ~IModule() = default;
    virtual engine::Task<> Install() = 0;
    virtual engine::Task<> Uninstall() = 0;
};

class IModuleInstaller {
public:
    virtual ~IModuleInstaller() = default;
    virtual bool IsInstallingCompleted() const = 0;
    virtual engine::Task<> Install() = 0;
    virtual engine::Task<> Uninstall() = 0;
};

class MonoModule : public engine::Component, public IModule {
public:
    static void Describe(engine::Fields<MonoModule>&) {}
};

class MonoModuleInstaller : public engine::Component, public IModuleInstaller {
public:
    static void Describe(engine::Fields<MonoModuleInstaller>&) {}
    void Awake() override;
    bool IsInstallingCompleted() const final { return installingCompleted_; }
    engine::Task<> Install() final;
    engine::Task<> Uninstall() final;

protected:
    std::vector<engine::Ref<engine::Component>> modules;

private:
    bool installingCompleted_ = false;
};

/// Installs its modules as soon as it wakes.
class AutoModuleInstaller final : public MonoModuleInstaller {
public:
    static void Describe(engine::Fields<AutoModuleInstaller>& f) { f.Inherit<MonoModuleInstaller>(); }
    void Awake() override;
};

}  // namespace Module
