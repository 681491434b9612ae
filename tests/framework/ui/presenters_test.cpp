/*
 * Checks how a scene presenter registers, shows, executes, hides and exits the presenters given to
 * it, and how views are found and keyed. ScreenPresenter writes a line to one shared trail from
 * its callbacks, and the tests compare that trail with the expected order. The fixture builds a
 * small scene with a panel and a badge view for the presenters to find. Since the trail is static,
 * the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include "framework/ui/fake_services.h"
#include "framework/ui/scene_presenter.h"
#include "support/engine_fixture.h"

using namespace Qorv::UI;

namespace {

// A function-local static, so presenters can write to it without holding a reference to the test.
std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

struct PanelView : BaseView {
    static void Describe(engine::Fields<PanelView>& f) { f.Inherit<BaseView>(); }
};
// Derives from PanelView so that a search for PanelView can find it while its own class stays
// different; the keying test depends on that gap.
struct FancyPanelView : PanelView {
    static void Describe(engine::Fields<FancyPanelView>& f) { f.Inherit<BaseView>(); }
};
struct BadgeView : BaseView {
    static void Describe(engine::Fields<BadgeView>& f) { f.Inherit<BaseView>(); }
};

// Views and children are picked up when the presenter is added to the scene, so toAdd and
// withBadge must be set before that. The onHide and onExecute hooks let a test change the scene
// from inside a callback.
struct ScreenPresenter : BaseViewPresenter {
    ScreenPresenter(BaseScenePresenter& s, engine::Object& root, std::string name, bool withBadge = true)
        : BaseViewPresenter(s, root), name(std::move(name)), withBadge(withBadge) {}
    std::string name;
    bool withBadge;
    PanelView* panel = nullptr;
    BadgeView* badge = nullptr;
    std::function<void()> onHide;
    std::vector<std::shared_ptr<BaseViewPresenter>> toAdd;

    void AddViews() override {
        // The panel is added with true and the badge with false. Show then brings up the panel
        // only, while Hide takes down both.
        panel = AddView<PanelView>("default", true);
        if (withBadge) badge = AddView<BadgeView>("default", false);
    }
    void AddChildren() override {
        for (auto& c : toAdd) AddChild(c);
    }
    void OnShow() override { Trail().push_back(name + ".OnShow"); }
    // The line is written before the hook runs, so it is in the trail even when the hook destroys
    // this presenter.
    void OnHide() override {
        Trail().push_back(name + ".OnHide");
        if (onHide) onHide();
    }
    void OnExit() override { Trail().push_back(name + ".OnExit"); }
    void OnExecute() override {
        Trail().push_back(name + ".OnExecute");
        if (onExecute) onExecute();
    }
    std::function<void()> onExecute;
    void AfterAllChildrenShown() override { Trail().push_back(name + ".AfterAllChildrenShown"); }
    void OnLocalizing(Qorv::Localization::SystemLanguage) override { Trail().push_back(name + ".OnLocalizing"); }
    using BaseViewPresenter::DestroyPresenter;
};

// Never added to a scene, so a lookup by this class has nothing to find.
struct TestScenePresenterMissing : BaseViewPresenter {
    using BaseViewPresenter::BaseViewPresenter;
    void AddViews() override {}
    void AddChildren() override {}
};

struct TestScenePresenter : BaseScenePresenter {
    static void Describe(engine::Fields<TestScenePresenter>&) {}
};

class PresenterTest : public testing_support::EngineTest {
protected:
    // Members are built before this body runs, so the services are already in the locator when the
    // first objects are created. Both views hang under root, where Make points its presenters by
    // default.
    PresenterTest() {
        Trail().clear();
        World().Create("Pools").AddComponent<Qorv::Pooling::PoolManager>();
        auto& ui = World().Create("UI");
        scene = &ui.AddComponent<TestScenePresenter>();
        root = &World().Create("Screen", &ui);
        panel = &View<PanelView>("Panel", root);
        badge = &View<BadgeView>("Badge", root);
    }
    template <class V>
    V& View(const std::string& name, engine::Object* parent, bool canvas = true) {
        // The canvas and a child with a raycaster come before the view, so the view finds them
        // when it is initialized. The object is switched off last, which lets a test see that
        // initializing switches it on.
        auto& o = World().Create(name, parent);
        if (canvas) {
            o.AddComponent<engine::Canvas>();
            World().Create("Hit", &o).AddComponent<engine::GraphicRaycaster>();
        }
        auto& v = o.AddComponent<V>();
        o.SetActive(false);
        return v;
    }
    std::shared_ptr<ScreenPresenter> Make(const std::string& name, engine::Object* at = nullptr) {
        // Without an explicit object the presenter is rooted at the shared screen, so several
        // presenters made this way use the same panel and badge.
        return std::make_shared<ScreenPresenter>(*scene, at ? *at : *root, name);
    }

    fake_services::Services services;
    TestScenePresenter* scene = nullptr;
    engine::Object* root = nullptr;
    PanelView* panel = nullptr;
    BadgeView* badge = nullptr;
};

TEST_F(PresenterTest, ShowAndHideRunInOrderOnceEach) {
    auto screen = Make("Home");
    scene->AddViewPresenter(screen);
    EXPECT_EQ(screen->panel, panel);
    EXPECT_TRUE(panel->GetObject().ActiveSelf());  // Initialize activates the view
    EXPECT_EQ(panel->ViewPresenter(), screen.get());

    int showing = 0;
    screen->OnShowing.Add([&] { ++showing; });
    screen->Show();
    // The repeated Show must change nothing: the trail, the OnShowing count and the number of
    // localization registrations all stay at one round.
    screen->Show();
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Home.OnShow", "Home.AfterAllChildrenShown", "Home.OnLocalizing"}));
    EXPECT_EQ(showing, 1);
    EXPECT_EQ(services.localization->registrations, 1);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FLOAT_EQ(panel->GetObject().GetComponent<engine::CanvasGroup>()->alpha, 1);

    // Shown directly on the view, past the presenter, to prove that Hide covers views the
    // presenter did not show itself.
    badge->Show();
    screen->Hide();
    screen->Hide();
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(badge->IsShowing());  // hidden although Show never showed it
    EXPECT_FALSE(badge->GetObject().ActiveSelf());
    EXPECT_FALSE(badge->GetObject().Find("Hit")->GetComponent<engine::GraphicRaycaster>()->Enabled());
    EXPECT_TRUE(services.localization->listeners.empty());
    EXPECT_EQ(std::count(Trail().begin(), Trail().end(), "Home.OnHide"), 1);
}

TEST_F(PresenterTest, RegistrationLookupsAndTheirErrors) {
    auto a = Make("A"), b = Make("B"), again = Make("Again");
    scene->AddViewPresenter(a, "a");
    scene->AddViewPresenter(b, "b");
    // The class and the name together form the key. This is a third object, but ScreenPresenter
    // with "a" is taken, so it is logged, left uninitialized and not added.
    scene->AddViewPresenter(again, "a");
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Duplicate adding view presenter ScreenPresenter a"), 1);
    EXPECT_FALSE(again->Initialized());
    EXPECT_EQ(scene->GetViewPresenter<ScreenPresenter>("b"), b.get());
    // The two misses differ: a known class with an unknown name throws, while a class that was
    // never added logs an error and returns null.
    EXPECT_THROW(scene->GetViewPresenter<ScreenPresenter>("c"), std::out_of_range);
    EXPECT_EQ(scene->GetViewPresenter<TestScenePresenterMissing>(), nullptr);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "View presenter type not found "), 1);
    // Lookup and count part ways here. Removing a drops the lookup for all of ScreenPresenter, so
    // b is no longer found, yet the count only goes from 2 to 1.
    scene->RemoveViewPresenter(a.get());
    EXPECT_FALSE(scene->HasViewPresenter<ScreenPresenter>("b"));  // the whole class goes
    EXPECT_EQ(scene->PresenterCount(), 1u);
}

TEST_F(PresenterTest, ExecuteReachesTheShowingPresentersInOrderAsTheyShowHideAndGo) {
    auto a = Make("A"), b = Make("B"), c = Make("C");
    for (auto* p : {&a, &b, &c}) scene->AddViewPresenter(*p, (*p)->name);
    // Runs one Execute and returns only its OnExecute lines. The filter matters because a hook may
    // show a presenter during the walk, which adds OnShow and other lines to the trail.
    auto executed = [&] {
        Trail().clear();
        scene->Execute();
        std::vector<std::string> out;
        for (auto& line : Trail())
            if (line.ends_with(".OnExecute")) out.push_back(line);
        return out;
    };
    // Shown in the order c, a but executed as A, C: the order of registration decides, not the
    // order of showing.
    c->Show();
    a->Show();
    EXPECT_EQ(executed(), (std::vector<std::string>{"A.OnExecute", "C.OnExecute"}));
    a->onExecute = [&] { b->Show(); };  // shown during the walk, ahead of where it stands
    EXPECT_EQ(executed(), (std::vector<std::string>{"A.OnExecute", "B.OnExecute", "C.OnExecute"}));
    a->onExecute = nullptr;
    c->Hide();
    EXPECT_EQ(executed(), (std::vector<std::string>{"A.OnExecute", "B.OnExecute"}));
    // b still executes after this, although removing a presenter also drops the lookup for its
    // class.
    scene->RemoveViewPresenter(a.get());
    EXPECT_EQ(executed(), (std::vector<std::string>{"B.OnExecute"}));
    c->Show();
    b->Hide();
    EXPECT_EQ(executed(), (std::vector<std::string>{"C.OnExecute"}));
}

TEST_F(PresenterTest, ViewsAreKeyedByTheirOwnClassAndChildrenOneLevelDeep) {
    auto& fancyRoot = World().Create("FancyRoot");
    View<FancyPanelView>("Fancy", &fancyRoot);
    // The badge is turned off because there is no BadgeView under FancyRoot to find.
    auto parent = std::make_shared<ScreenPresenter>(*scene, fancyRoot, "Parent", false);
    auto& childRoot = World().Create("ChildRoot");
    View<PanelView>("ChildPanel", &childRoot);
    View<BadgeView>("ChildBadge", &childRoot);
    auto child = std::make_shared<ScreenPresenter>(*scene, childRoot, "Child");
    // Must come before the parent is added, since AddChildren reads toAdd during that call.
    parent->toAdd.push_back(child);
    scene->AddViewPresenter(parent);
    EXPECT_NE(parent->panel, nullptr);
    EXPECT_FALSE(parent->HasView<PanelView>());  // registered as a FancyPanelView
    EXPECT_TRUE(parent->HasView<FancyPanelView>());
    // The parent has no badge of its own, so this one is found through its child.
    EXPECT_EQ(parent->GetView<BadgeView>(), child->badge);
    EXPECT_TRUE(child->IsChildPresenter());
    EXPECT_FALSE(parent->IsChildPresenter());
    ScreenPresenter* found = nullptr;
    EXPECT_TRUE(parent->TryGetChild(found));
    EXPECT_EQ(found, child.get());
}

TEST_F(PresenterTest, ExitHidesTheShowingAndExitsAllAndAChangeDuringTheWalkIsAnError) {
    auto shown = Make("Shown"), hidden = Make("Hidden");
    scene->AddViewPresenter(shown);
    scene->AddViewPresenter(hidden, "other");
    shown->Show();
    Trail().clear();
    scene->Exit();
    // Exit hides first and then exits a presenter that is showing; one that is not showing gets
    // OnExit alone.
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Shown.OnHide", "Shown.OnExit", "Hidden.OnExit"}));

    shown->Show();
    // Destroying the presenter from OnHide changes the collection Exit is walking, which is
    // reported by throwing rather than by carrying on.
    shown->onHide = [&] { shown->DestroyPresenter(); };
    EXPECT_THROW(scene->Exit(), CollectionModified);
}

TEST_F(PresenterTest, AViewWithoutACanvasIsLeftAlone) {
    auto& bare = World().Create("Bare");
    auto& view = View<PanelView>("NoCanvas", &bare, false);
    view.Initialize();
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Canvas not found on view PanelView"), 1);
    EXPECT_TRUE(view.GetObject().ActiveSelf());
    // With no canvas the view is still activated by Initialize, but Hide leaves the object active.
    view.Hide();
    EXPECT_TRUE(view.GetObject().ActiveSelf());
}

}  // namespace
