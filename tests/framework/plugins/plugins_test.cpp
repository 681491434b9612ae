/*
 * Runs the plug-in installers over small trees of recording plug-ins and reads the result from one
 * shared log. A plug-in appends its object's name and the step it reached, so the order of entries
 * is the order of the installer's walk. The trees are built under an inactive parent and the
 * installer is added before that parent wakes, so it finds the plug-ins already in place. The last
 * test uses modules instead of plug-ins and asks the installer itself whether it has finished.
 */
#include "framework/plugins/plugins.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Tavo::Games::Plugins;

namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

struct Recording : MonoPlugin {
    static void Describe(engine::Fields<Recording>&) {}
    // Frames that Install waits between its two log entries. With 0 it never suspends and finishes
    // inside the call.
    int installFrames = 0;
    bool failInstall = false;
    engine::Task<> Install() override {
        Log().push_back(GetObject().Name() + ".Install");
        for (int i = 0; i < installFrames; ++i) co_await engine::NextFrame();
        // Thrown between the two entries, so a failed install leaves ".Install" in the log without
        // ".Installed".
        if (failInstall) throw std::runtime_error("install failed");
        Log().push_back(GetObject().Name() + ".Installed");
    }
    engine::Task<> Uninstall() override { return Note("Uninstall"); }
    engine::Task<> Begin() override { return Note("Begin"); }
    engine::Task<> End() override { return Note("End"); }
    // The step is taken by value so that the coroutine frame owns the text; the callers pass
    // temporaries.
    engine::Task<> Note(std::string step) {
        Log().push_back(GetObject().Name() + "." + step);
        co_return;
    }
};

class PluginTest : public testing_support::EngineTest {
protected:
    PluginTest() { Log().clear(); }
    engine::Object& Tree(bool withInactive = true) {
        auto& a = World().Create("A");
        a.SetActive(false);  // build asleep, wake together
        a.AddComponent<Recording>();
        auto& b = World().Create("B", &a);
        b.AddComponent<Recording>().installFrames = 2;
        World().Create("C", &b).AddComponent<Recording>();
        if (withInactive) {
            auto& d = World().Create("D", &a);
            d.AddComponent<Recording>();
            d.SetActive(false);
        }
        return a;
    }
};

engine::Task<> InstallThenBegin(MonoPluginInstaller* installer) {
    // An exception from Install leaves this coroutine here, so Begin is not reached after a failed
    // install.
    co_await installer->Install();
    co_await installer->Begin();
}

TEST_F(PluginTest, InstallsAndBeginsInHierarchyOrderOneAfterAnother) {
    auto& a = Tree();
    auto& installer = a.AddComponent<MonoPluginInstaller>();
    a.SetActive(true);
    EXPECT_EQ(installer.Count(), 3u);  // D is inactive: not collected

    auto run = InstallThenBegin(&installer);
    // B is waiting for its two frames and C has no entry yet, which shows that the walk awaits one
    // plug-in before starting the next.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A.Install", "A.Installed", "B.Install"}));
    Step(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(Log(), (std::vector<std::string>{"A.Install", "A.Installed", "B.Install", "B.Installed", "C.Install",
                                               "C.Installed", "A.Begin", "B.Begin", "C.Begin"}));
    Log().clear();
    // Neither walk suspends here, so both finish without a Step. They run parent first, like the
    // install, not in reverse.
    installer.End().Forget();
    installer.Uninstall().Forget();
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"A.End", "B.End", "C.End", "A.Uninstall", "B.Uninstall", "C.Uninstall"}));
}

TEST_F(PluginTest, AFaultStopsTheWalk) {
    auto& a = Tree(false);
    a.GetComponent<Recording>()->failInstall = true;
    auto& installer = a.AddComponent<MonoPluginInstaller>();
    a.SetActive(true);
    auto run = InstallThenBegin(&installer);
    // A fails without waiting; the extra frames would let B's entries appear if the walk had gone
    // on.
    Step(3);
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_EQ(Log(), std::vector<std::string>{"A.Install"});
}

TEST_F(PluginTest, AnAutomaticInstallerUninstallsOnDestructionUnlessPersistent) {
    for (bool persistent : {false, true}) {
        Log().clear();
        auto& a = World().Create("A");
        a.SetActive(false);
        a.AddComponent<Recording>();
        a.AddComponent<PluginAutoInstaller>().persistent = persistent;
        a.SetActive(true);
        EXPECT_EQ(a.IsKeptAcrossLoads(), persistent);
        World().Destroy(&a);
        Step();
        bool uninstalled = std::find(Log().begin(), Log().end(), "A.Uninstall") != Log().end();
        EXPECT_EQ(Log().front(), "A.Install");
        EXPECT_EQ(uninstalled, !persistent);
        // The automatic installer installs but does not begin its plug-ins.
        EXPECT_EQ(std::count(Log().begin(), Log().end(), "A.Begin"), 0);
    }
}

struct Piece : engine::Component, Module::IModule {
    static void Describe(engine::Fields<Piece>&) {}
    engine::Task<> Install() override { co_await engine::NextFrame(); }
    engine::Task<> Uninstall() override { co_return; }
};

TEST_F(PluginTest, AModuleInstallerReportsCompletion) {
    auto& empty = World().Create("Empty");
    // With no module to wait for, installation counts as completed at once.
    EXPECT_TRUE(empty.AddComponent<Module::AutoModuleInstaller>().IsInstallingCompleted());
    auto& busy = World().Create("Busy");
    busy.SetActive(false);
    busy.AddComponent<Piece>();
    auto& installer = busy.AddComponent<Module::AutoModuleInstaller>();
    busy.SetActive(true);
    EXPECT_FALSE(installer.IsInstallingCompleted());
    Step();
    EXPECT_TRUE(installer.IsInstallingCompleted());
}

}  // namespace
