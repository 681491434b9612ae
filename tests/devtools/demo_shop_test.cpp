/*
 * Tests the demo shop's list, which makes one cell for each character row and locks those whose id
 * is above the player's best level, and the reading of the rows from content. The fixture prepares
 * the service, the pool and the template, while the test makes the presenter from its own rows and
 * data. What the player would see is read back from the cells in the list.
 */
#include <gtest/gtest.h>

#include "devtools/shop/demo_shop.h"
#include "devtools_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"
#include "framework/ui/fake_services.h"
#include "framework/ui/scene_presenter.h"

using devtools_testing::DevtoolsTest;

namespace {

struct Scene : Qorv::UI::BaseScenePresenter {
    static void Describe(engine::Fields<Scene>&) {}
};

class DemoShopTest : public DevtoolsTest {
protected:
    DemoShopTest() {
        Qorv::Services::ServiceLocator::Register<Qorv::Localization::ILocalizationService>(localization);
        World().Create("Pools").AddComponent<Qorv::Pooling::PoolManager>();
        auto& ui = World().Create("UI");
        scene = &ui.AddComponent<Scene>();
        root = &engine::Templates::InstantiateNow("devtools/demo_shop", &ui);
    }
    ~DemoShopTest() override {
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Localization::ILocalizationService>();
    }
    /// The cells' ids, with a '#' for a locked one.
    std::vector<std::string> Cells() const {
        std::vector<std::string> out;
        engine::Object& list = presenter->demoShopView->posRectTransform->GetObject();
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            auto* item = list.Child(i)->GetComponent<Games::ItemShopPimlo>();
            // Locked means the lock picture is on and the number is hidden. The hidden label still
            // holds its text, so the id can be read from it, as in "#8".
            bool locked = item->imageLock->GetObject().ActiveSelf() && !item->textId->GetObject().ActiveSelf();
            out.push_back((locked ? "#" : "") + item->textId->text);
        }
        return out;
    }

    std::shared_ptr<fake_services::Localization> localization = std::make_shared<fake_services::Localization>();
    Scene* scene = nullptr;
    engine::Object* root = nullptr;
    Games::GameData data = Games::GameData::New();
    // Null until a test makes it, so Cells() may be called only after that.
    std::shared_ptr<Games::Demo_ShopViewPresenter> presenter;
};

TEST_F(DemoShopTest, CharactersBeyondTheBestLevelAreLockedAndBackTakesTheCellsAway) {
    // The limit is inclusive: with a best level of 5, ids 3 and 5 are open and 8 is locked.
    data.LevelTop = 5;
    std::vector<Games::SheetShopPimlo> rows{{3, "Pell", "F"}, {5, "Ruko", "M"}, {8, "Wen", "F"}};
    presenter = std::make_shared<Games::Demo_ShopViewPresenter>(*scene, *root, rows, data);
    scene->AddViewPresenter(presenter);
    presenter->Show();
    Step();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"3", "5", "#8"}));
    // The colon before "locks" keeps this search from counting the "unlocks" lines too.
    EXPECT_EQ(Logged(engine::LogLevel::Info, " status:locks"), 1);
    EXPECT_EQ(Logged(engine::LogLevel::Info, " status:unlocks"), 2);

    presenter->demoShopView->btnBackHome->Click();
    // Back has to empty the list as well as hide the view, or the next show would leave six cells
    // instead of three.
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(presenter->IsShowing());
    presenter->Show();  // every show adds a fresh set
    EXPECT_EQ(Cells().size(), 3u);
}

TEST_F(DemoShopTest, TheShippedCharactersAreRead) {
    auto rows = Games::LoadPimloRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().Id, 1);
    EXPECT_EQ(rows.front().Name, "Mori");
    // A file that is not there gives an empty list and one logged error, not an exception.
    EXPECT_TRUE(Games::LoadPimloRows("devtools/none.yaml").empty());
    EXPECT_EQ(Logged(engine::LogLevel::Error, "cannot be read"), 1);
}

}  // namespace
