/*
 * Checks how typed text becomes a level number, and how the cheat panel turns typing and clicks
 * into broadcaster messages. The fixture builds the panel from its template under a scene
 * presenter, shows it, then listens for the three messages and records them. The tests work the
 * real controls and compare the records.
 */
#include <gtest/gtest.h>

#include "devtools/cheat/cheat_level.h"
#include "devtools_fixture.h"
#include "engine/core/broadcaster.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"
#include "framework/ui/fake_services.h"
#include "framework/ui/scene_presenter.h"

using namespace CheatLevels;
using devtools_testing::DevtoolsTest;

namespace {

struct Scene : Qorv::UI::BaseScenePresenter {
    static void Describe(engine::Fields<Scene>&) {}
};

TEST(CheatLevelNumber, OnlyAWholeNumberIsALevel) {
    // Blanks around the number and a single sign are accepted. Inner blanks, trailing letters, a
    // fraction or a value too large for an int give no level at all, never the part that could be
    // read.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12},  {" 7 ", 7}, {"+3", 3},   {"-2", -2},          {"abc", {}}, {"12abc", {}},
        {"1.5", {}}, {"", {}},   {"   ", {}}, {"99999999999", {}}, {"++1", {}}, {"1 2", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseLevelNumber(text), expected) << '"' << text << '"';
}

class CheatLevelTest : public DevtoolsTest {
protected:
    CheatLevelTest() {
        Qorv::Services::ServiceLocator::Register<Qorv::Localization::ILocalizationService>(localization);
        World().Create("Pools").AddComponent<Qorv::Pooling::PoolManager>();
        auto& ui = World().Create("UI");
        scene = &ui.AddComponent<Scene>();
        root = &engine::Templates::InstantiateNow("devtools/cheat_level", &ui);
        presenter = std::make_shared<CheatLevelPresenter>(*scene, *root);
        scene->AddViewPresenter(presenter);
        presenter->Show();
        Step();
        engine::Broadcaster::AddListener<int>("playlv", [this](int order) { played.push_back(order); });
        engine::Broadcaster::AddListener("hint", std::function<void()>([this] { ++hints; }));
        engine::Broadcaster::AddListener("cheatforceshowalmedialink", std::function<void()>([this] { ++links; }));
    }
    ~CheatLevelTest() override {
        // The locator is static and outlives the fixture, so the fake is taken out before another
        // test registers its own.
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Localization::ILocalizationService>();
    }
    // Sets the text without focus or key presses, so this covers the button's path alone.
    void Load(const std::string& text) {
        presenter->cheatLevelView->inputField->SetText(text);
        presenter->cheatLevelView->loadBtn->Click();
    }

    std::shared_ptr<fake_services::Localization> localization = std::make_shared<fake_services::Localization>();
    Scene* scene = nullptr;
    engine::Object* root = nullptr;
    std::shared_ptr<CheatLevelPresenter> presenter;
    std::vector<int> played;
    int hints = 0, links = 0;
};

TEST_F(CheatLevelTest, TheButtonsSendTheGamesOwnMessages) {
    ASSERT_NE(presenter->cheatLevelView, nullptr);
    EXPECT_TRUE(presenter->cheatLevelView->IsShowing());
    Load("12");
    Load("abc");
    Load("");
    // Of the three loads only "12" parses, so a single entry shows that bad text sends nothing,
    // not even a default level.
    EXPECT_EQ(played, std::vector<int>{12});
    presenter->cheatLevelView->hintBtn->Click();
    EXPECT_EQ(hints, 1);
    presenter->cheatLevelView->forceAlmediaLinkBtn->Click();
    EXPECT_EQ(links, 1);
}

TEST_F(CheatLevelTest, ReturnInTheNumberLoadsTheLevel) {
    auto* field = presenter->cheatLevelView->inputField.TryGet();
    field->Focus();
    // The newline acts as Return and sends the level without a click on loadBtn.
    ASSERT_TRUE(engine::DriverHooks::Type("7\n"));
    Step();
    EXPECT_EQ(played, std::vector<int>{7});
    field->Focus();
    ASSERT_TRUE(engine::DriverHooks::Type("seven\n"));
    Step();
    EXPECT_EQ(played, std::vector<int>{7});
}

}  // namespace
