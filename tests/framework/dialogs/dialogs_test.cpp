/*
 * Drives the dialog manager end to end with small YAML templates written to a temporary content
 * folder. The fixture registers the components, maps each class and id to a template, and swaps
 * the application's link and storage hooks for recorders. Tests then show dialogs, click their
 * buttons by name, step frames so that animations can finish, and look at the log, the sort order
 * and the surviving objects. The sort-order counter and the hooks are static, so the fixture
 * resets them around each test.
 */
#include "framework/dialogs/dialogs.h"

#include <gtest/gtest.h>

#include "engine/core/broadcaster.h"
#include "framework/core/application.h"
#include "framework/register_components.h"
#include "framework/ui/fake_services.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

using namespace Qorv::UI;
using Framework::DialogId;

namespace {

// The sorting order of 10 is the base for the stacking test, and the two 0.2 second animations
// decide how long a hidden copy lives on.
constexpr const char* kYesNo = R"(name: YesNo
components:
  Canvas: {sortingOrder: 10}
  YesNoDialog: {bgCanvasGroup: Bg, contentRoot: Content, fadeDuration: 0.2, scaleDuration: 0.2,
                showSound: SFX_Popup, contentText: Content/Text}
children:
  - {name: Bg, CanvasGroup: {}}
  - name: Content
    children:
      - {name: Text, Label: {}}
      - {name: Yes, Button: {onClick: [{target: YesNo, call: YesNoDialog.OnClickYes}]}}
      - {name: No, Button: {onClick: [{target: YesNo, call: YesNoDialog.OnClickNo}]}}
)";

constexpr const char* kToast = R"(name: Toast
components:
  Canvas: {}
  AutoHideNotificationDialog: {rectTransform: Panel, textUi: Panel, duration: 0.5, upDistance: 1}
children:
  - {name: Panel, Label: {}}
)";

// Builds the rating template as a fixed head followed by five star entries, each passing its own
// number to RateApplication.
std::string RateTemplate() {
    std::string t = R"(name: Rate
components:
  Canvas: {sortingOrder: 20}
  RateDialog:
    submitBut: Submit
    laterBut: Later
    tmTittle: Title
    starButton: [Star1, Star2, Star3, Star4, Star5]
children:
  - {name: Title, Label: {}}
  - {name: Submit, Button: {onClick: [{target: Rate, call: RateDialog.Submit}]}}
  - {name: Later, Button: {onClick: [{target: Rate, call: RateDialog.Hide}]}}
)";
    // The appended text continues the children list, so its two-space indent must match the
    // entries above. For i = 3 it adds Star3 with arg 3 and one child named Fill.
    for (int i = 1; i <= 5; ++i)
        t += "  - name: Star" + std::to_string(i) +
             "\n    Button: {onClick: [{target: Rate, call: RateDialog.RateApplication, arg: " + std::to_string(i) +
             "}]}\n    children: [{name: Fill}]\n";
    return t;
}

class DialogTest : public testing_support::EngineTest {
protected:
    // Writes the templates before any dialog is shown, and fills modalDialogData before Initialize
    // is called. The id alone does not pick a dialog: the class name in the first column has to
    // fit the requested type too.
    DialogTest() : content_("dialogs") {
        framework_layer::RegisterComponents();
        content_.Write("dialogs/yes_no.yaml", kYesNo);
        content_.Write("dialogs/toast.yaml", kToast);
        content_.Write("dialogs/rate.yaml", RateTemplate());
        World().Create("Pools").AddComponent<Qorv::Pooling::PoolManager>();
        manager = &World().Create("Dialogs").AddComponent<DialogManager>();
        manager->modalDialogData = {{"YesNoDialog", DialogId::GenericYesNo, "dialogs/yes_no"},
                                    {"AutoHideNotificationDialog", DialogId::GenericAutoHide, "dialogs/toast"},
                                    {"RateDialog", DialogId::Rate, "dialogs/rate"}};
        manager->Initialize();
        // This counter is static and outlives a test, so it starts from zero here; otherwise the
        // exact orders checked below would depend on earlier tests.
        BaseModalDialog::AdditionalSortOrder = 0;
        // The opener records the address and returns the current value of opens, so a test can
        // switch to failure halfway through.
        framework::Application::LinkOpener() = [this](const std::string& url) {
            links.push_back(url);
            return opens;
        };
        framework::Application::StoreInt() = [this](const std::string& key, int value) { stored[key] = value; };
    }
    // Both hooks are static and their lambdas hold this fixture's address, so they are replaced
    // before the fixture goes away.
    ~DialogTest() override {
        framework::Application::StoreInt() = nullptr;
        framework::Application::LinkOpener() = [](const std::string&) { return false; };
    }
    // Searches the whole tree under the dialog, and the name must exist there because the result
    // is used unchecked.
    static void Click(engine::Component& dialog, const std::string& button) {
        dialog.GetObject().FindDeep(button)->GetComponent<engine::Button>()->Click();
    }
    static int Order(engine::Component& dialog) {
        return dialog.GetObject().GetComponent<engine::Canvas>()->sortingOrder;
    }

    testing_support::ContentDir content_;
    fake_services::Services services;
    DialogManager* manager = nullptr;
    std::vector<std::string> links;
    std::map<std::string, int> stored;
    bool opens = true;
};

TEST_F(DialogTest, DialogsStackAndTheOnceFormRefusesOnlyTheSameClassAndId) {
    YesNoDialog *first = nullptr, *second = nullptr, *third = nullptr;
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::GenericYesNo, first));
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::GenericYesNo, second));
    EXPECT_NE(first, second);
    // The template's 10 plus a counter that grows with each open dialog gives 11, then 12, so the
    // later dialog lies on top.
    EXPECT_EQ(Order(*first), 11);
    EXPECT_EQ(Order(*second), 12);
    EXPECT_EQ(services.audio->played, (std::vector<std::string>{"SFX_Popup", "SFX_Popup"}));
    // A dialog of this class and id is showing, so the call is refused and the out pointer stays
    // null.
    EXPECT_FALSE(manager->TryShowModalDialogOnce(DialogId::GenericYesNo, third));
    EXPECT_EQ(third, nullptr);

    // A dialog of that id under another class is not "the same".
    RateDialog* rate = nullptr;
    // This refusal has another cause: no entry pairs RateDialog with GenericYesNo, so the lookup
    // fails and is logged.
    EXPECT_FALSE(manager->TryShowModalDialogOnce(DialogId::GenericYesNo, rate));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "No Modal Dialog DataGenericYesNo"), 0);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "No Modal Dialog Data with IdGenericYesNo"), 1);

    // Hide takes a dialog off the showing count at once, though its object lives on until the
    // closing animation ends.
    first->Hide();
    second->Hide();
    EXPECT_EQ(manager->ShowingCount(), 0u);
    // While they close, "once" spawns a fresh copy.
    ASSERT_TRUE(manager->TryShowModalDialogOnce(DialogId::GenericYesNo, third));
    EXPECT_NE(third, first);
    // Thirty frames outlast the 0.2 second closing, so the two hidden copies are gone and just the
    // third is found.
    Step(30);
    EXPECT_EQ(World().FindComponents<YesNoDialog>().size(), 1u);
}

TEST_F(DialogTest, UnknownClassesAndIdsAreLoggedAndRefused) {
    NotificationOkDialog* ok = nullptr;
    // NotificationOkDialog has no entry at all, so both the missing type and the missing id are
    // logged.
    EXPECT_FALSE(manager->TryShowModalDialog(DialogId::GenericOk, ok));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Modal Dialog Type does not exist Qorv::UI::NotificationOkDialog"), 1);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "No Modal Dialog Data with IdGenericOk"), 1);
    YesNoDialog* yesNo = nullptr;
    // Here the class is known and the id is not, which yields the id message.
    EXPECT_FALSE(manager->TryShowModalDialog(DialogId::Hint, yesNo));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "No Modal Dialog Data with IdHint"), 1);
}

TEST_F(DialogTest, YesNoCallbacksRunAtMostOnceAndTheCopyGoesAfterItsAnimation) {
    YesNoDialog* dialog = nullptr;
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::GenericYesNo, dialog));
    dialog->SetContentText("Leave?");
    EXPECT_EQ(dialog->GetObject().FindDeep("Text")->GetComponent<engine::Label>()->text, "Leave?");
    int yes = 0, no = 0;
    dialog->SetYesCallback([&] { ++yes; });
    dialog->SetNoCallback([&] { ++no; });
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<YesNoDialog> ref(dialog);
    // The first click uses up the callbacks and starts the closing. The later clicks reach a
    // dialog that is still alive but must run neither Yes again nor No.
    Click(*dialog, "Yes");
    Click(*dialog, "Yes");
    Click(*dialog, "No");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // The background stops blocking input straight away, before its fade has finished.
    EXPECT_FALSE(dialog->GetObject().Find("Bg")->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    Step(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(BaseModalDialog::AdditionalSortOrder, 0);
}

TEST_F(DialogTest, AToastRisesAndGoesByItself) {
    AutoHideNotificationDialog* toast = nullptr;
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::GenericAutoHide, toast));
    toast->SetText("+1 hint");
    engine::Ref<AutoHideNotificationDialog> ref(toast);
    engine::Object* panel = toast->GetObject().Find("Panel");
    // With a duration of 0.5 seconds, 20 frames leave the toast alive and past half of its one
    // unit rise; 20 more carry it beyond its end.
    Step(20);
    EXPECT_TRUE(ref);
    EXPECT_GT(panel->LocalPosition().y, 0.5f);
    Step(20);
    EXPECT_FALSE(ref);
    EXPECT_EQ(manager->ShowingCount(), 0u);
}

TEST_F(DialogTest, RatingFillsStarsAndOnlyFiveStarsOpenTheStore) {
    int broadcasts = 0;
    auto heard = engine::Broadcaster::AddListener<>("rate", [&] { ++broadcasts; });
    // Running both ratings through the "once" form also shows that a submitted dialog no longer
    // counts as showing.
    for (int stars : {3, 5}) {
        RateDialog* rate = nullptr;
        links.clear();
        stored.clear();
        ASSERT_TRUE(manager->TryShowModalDialogOnce(DialogId::Rate, rate));
        EXPECT_EQ(rate->GetObject().Find("Title")->GetComponent<engine::Label>()->text,
                  "How would you rate Trickdoor?");
        auto* submit = rate->GetObject().Find("Submit")->GetComponent<engine::Button>();
        EXPECT_FALSE(submit->interactable);
        // A lower choice after a higher one must empty stars again: Star3 then Star1 leaves Star1
        // filled and Star2 empty.
        Click(*rate, "Star3");
        Click(*rate, "Star1");
        EXPECT_TRUE(submit->interactable);
        EXPECT_TRUE(rate->GetObject().Find("Star1/Fill")->ActiveSelf());
        EXPECT_FALSE(rate->GetObject().Find("Star2/Fill")->ActiveSelf());
        Click(*rate, "Star" + std::to_string(stars));
        std::vector<int> rated;
        rate->OnRated.Add([&](int n) { rated.push_back(n); });
        Click(*rate, "Submit");
        EXPECT_EQ(rated, std::vector<int>{stars});
        EXPECT_EQ(stored["isAppRated"], 1);
        EXPECT_EQ(BaseModalDialog::AdditionalSortOrder, 0);
        if (stars == 5)
            EXPECT_EQ(links, std::vector<std::string>{"market://details?id=games.trickdoor"});
        else
            EXPECT_TRUE(links.empty());
        Step();
    }
    // Two ratings were submitted but "rate" was heard once, so not every submit broadcasts it.
    EXPECT_EQ(broadcasts, 1);
    // The listener writes to a local variable, so it is removed before that variable goes out of
    // scope.
    engine::Broadcaster::RemoveListener<>("rate", heard);

    // Nothing opens the store page: logged, and the game goes on.
    opens = false;
    RateDialog* rate = nullptr;
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::Rate, rate));
    Click(*rate, "Star5");
    Click(*rate, "Submit");
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "nothing opened the link market://details?id="), 1);
}

}  // namespace
