// The framework's dialog, loading and transition templates as the game ships them, built with the
// engine's real components: each shows and hides, and the rating dialog and the fade are drawn
// through the headless host and kept as PNGs (in $TRICKDOOR_SHOTS, or the temporary folder).

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/host/headless_host.h"
#include "engine/register_components.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "framework/dialogs/dialogs.h"
#include "framework/register_components.h"
#include "framework/scene/context.h"
#include "framework/scene/fades.h"
#include "framework/ui/fake_services.h"
#include "support/engine_fixture.h"

using namespace Qorv::UI;
using Framework::DialogId;

namespace {

// Points the engine at the shipped content folder and sets up pools and a dialog manager, so that
// tests open dialogs by id and spawn templates by address. The content root, the template cache
// and the sort order are shared by the process, so the fixture sets them on the way in and puts
// the root back on the way out.
class FrameworkTemplates : public testing_support::EngineTest {
protected:
    // The old root is read in the initializer list, before the body replaces it.
    FrameworkTemplates() : previousRoot_(engine::Content::Root()) {
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        // Templates cached under another root would otherwise be served in place of the ones in
        // the new folder.
        engine::Templates::ClearCache();
        engine_layer::RegisterComponents();
        framework_layer::RegisterComponents();
        World().Create("Pools").AddComponent<Qorv::Pooling::PoolManager>();
        manager = &World().Create("Dialogs").AddComponent<DialogManager>();
        // Each row ties a dialog class name and an id to the address of its template. The table
        // has to be filled before Initialize is called.
        manager->modalDialogData = {
            {"NotificationOkDialog", DialogId::GenericOk, "framework/dialogs/ok"},
            {"YesNoDialog", DialogId::GenericYesNo, "framework/dialogs/yes_no"},
            {"AutoHideNotificationDialog", DialogId::GenericAutoHide, "framework/dialogs/toast"},
            {"RateDialog", DialogId::Rate, "framework/dialogs/rate"},
        };
        manager->Initialize();
        // A static counter; ExpectClosed compares it with 0, so a value left by an earlier test
        // would fail this one.
        BaseModalDialog::AdditionalSortOrder = 0;
    }
    ~FrameworkTemplates() override {
        engine::Content::SetRoot(previousRoot_);
        engine::Templates::ClearCache();
    }

    /// Shown for long enough that its animation has ended.
    template <class T>
    T& ShowDialog(DialogId id) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and a null dialog then throws instead of being dereferenced.
        T* dialog = nullptr;
        EXPECT_TRUE(manager->TryShowModalDialog(id, dialog));
        if (!dialog) throw std::runtime_error("the dialog did not show");
        Step(40);
        return *dialog;
    }
    // The two ASSERT lines return from this helper only, which keeps the lines after them from
    // using an empty reference; the calling test goes on.
    static void ExpectOpen(SimpleAnimModalDialog& dialog) {
        ASSERT_TRUE(dialog.bgCanvasGroup);
        ASSERT_TRUE(dialog.contentRoot);
        EXPECT_FLOAT_EQ(dialog.bgCanvasGroup->alpha, 1);
        EXPECT_EQ(dialog.contentRoot->LocalScale(), engine::Vec3(1));
    }
    /// Animated away and given back to the pool, which lets go of copies it did not preload.
    void ExpectClosed(engine::Ref<engine::Component> dialog) {
        // The dialog comes in as a Ref because it is destroyed during these frames; the Ref then
        // tests false, where a plain reference would dangle.
        Step(40);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(manager->ShowingCount(), 0u);
        EXPECT_EQ(BaseModalDialog::AdditionalSortOrder, 0);
    }
    // The result is dereferenced at once, so the address must name a template that exists.
    engine::Object& Spawn(const std::string& address) {
        auto* pool = Qorv::Services::ServiceLocator::GetService<Qorv::Pools::IPoolService>();
        return *pool->Spawn(Qorv::Pools::ObjectTemplate(address));
    }

    fake_services::Services services;
    DialogManager* manager = nullptr;

private:
    std::string previousRoot_;
};

TEST_F(FrameworkTemplates, EachDialogFindsItsPartsShowsAndHides) {
    auto& ok = ShowDialog<NotificationOkDialog>(DialogId::GenericOk);
    ExpectOpen(ok);
    ok.SetTitleText("Oops");
    ok.SetContentText("No connection");
    ok.SetButtonText("Retry");
    EXPECT_EQ(ok.titleText->text, "Oops");
    EXPECT_EQ(ok.contentText->text, "No connection");
    EXPECT_EQ(ok.buttonText->text, "Retry");
    int closed = 0;
    ok.AddOnHideAction([&] { ++closed; });
    // Nothing is stepped between the click and the checks below: the hide action runs and the
    // group stops blocking raycasts at once, while the closing animation still has to play.
    ok.okButton->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ok.bgCanvasGroup->blocksRaycasts);
    // The Ref is made while the dialog is still alive, before the helper steps.
    ExpectClosed(engine::Ref<engine::Component>(&ok));

    auto& yesNo = ShowDialog<YesNoDialog>(DialogId::GenericYesNo);
    ExpectOpen(yesNo);
    yesNo.SetContentText("Leave the level?");
    yesNo.SetYesText("Leave");
    yesNo.SetNoText("Stay");
    EXPECT_EQ(yesNo.contentText->text, "Leave the level?");
    EXPECT_EQ(yesNo.yestText->text, "Leave");
    EXPECT_EQ(yesNo.noText->text, "Stay");
    int no = 0;
    yesNo.SetNoCallback([&] { ++no; });
    ASSERT_TRUE(yesNo.yesButton);
    yesNo.noButton->Click();
    EXPECT_EQ(no, 1);
    ExpectClosed(engine::Ref<engine::Component>(&yesNo));

    // Opened without ShowDialog, whose 40 frames would use up part of the time this dialog stays
    // before hiding itself.
    AutoHideNotificationDialog* toast = nullptr;
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::GenericAutoHide, toast));
    toast->SetText("+1 hint");
    EXPECT_EQ(toast->textUi->text, "+1 hint");
    // Read before any frame has passed, so the rise is measured from the starting place.
    const float from = toast->rectTransform->LocalPosition().y;
    Step(60);
    EXPECT_GT(toast->rectTransform->LocalPosition().y, from + 0.5f * toast->upDistance);
    // Nothing asked it to hide; it has to go by itself within these further 40 frames.
    ExpectClosed(engine::Ref<engine::Component>(toast));

    auto& rate = ShowDialog<RateDialog>(DialogId::Rate);
    EXPECT_EQ(rate.tmTittle->text, "How would you rate Trickdoor?");
    ASSERT_EQ(rate.starButton.size(), 5u);
    EXPECT_FALSE(rate.submitBut->interactable);
    // Rating 2 fills the second star but not the third, and only a rating makes the submit button
    // usable.
    rate.RateApplication(2);
    EXPECT_TRUE(rate.submitBut->interactable);
    EXPECT_TRUE(rate.GetObject().Find("Panel/Star2/Fill")->ActiveSelf());
    EXPECT_FALSE(rate.GetObject().Find("Panel/Star3/Fill")->ActiveSelf());
    rate.laterBut->Click();
    ExpectClosed(engine::Ref<engine::Component>(&rate));

    // Covers the whole test: a part missing from any of the four templates that was logged as an
    // error would show here.
    EXPECT_EQ(Logged(engine::LogLevel::Error), 0);
}

TEST_F(FrameworkTemplates, TheFadesCoverAndUncoverAndGoBackToThePool) {
    // The context is only passed along; kept inactive, it never boots.
    auto& contextObject = World().Create("Context");
    contextObject.SetActive(false);
    auto& context = contextObject.AddComponent<Qorv::SceneManagement::BaseContext>();

    auto& loading = *Spawn("framework/loading/fade").GetComponent<Lumora::FadeImageLoadingScene>();
    // Taken now, because the object goes back to the pool later and loading must not be touched
    // after that.
    engine::Ref<engine::Component> loadingRef(&loading);
    ASSERT_TRUE(loading.bgImage);
    loading.StartLoading(context);
    // Loading starts clear and darkens: alpha is 0 on the first frame and 1 within 30 frames.
    EXPECT_FLOAT_EQ(loading.bgImage->color.a, 0);
    Step(30);
    EXPECT_FLOAT_EQ(loading.bgImage->color.a, 1);
    loading.EndLoading();
    // Ten frames in, the cover is partly clear; after 30 more the object itself is gone, so only
    // the Ref is checked.
    Step(10);
    EXPECT_GT(loading.bgImage->color.a, 0);
    EXPECT_LT(loading.bgImage->color.a, 1);
    Step(30);
    EXPECT_FALSE(loadingRef);

    auto& fade = *Spawn("framework/transitions/fade_out").GetComponent<Qorv::SceneManagement::FadeTransition>();
    engine::Ref<engine::Component> fadeRef(&fade);
    auto* cover = fade.GetObject().Find("Cover")->GetComponent<engine::Image>();
    fade.StartTransition();
    // Runs the other way from the loading fade: the cover is opaque at once and then clears.
    EXPECT_FLOAT_EQ(cover->color.a, 1);
    Step(15);
    EXPECT_FALSE(fade.IsDone());
    EXPECT_GT(fade.Progress(), 0);
    // Alpha and progress add up to 1, so at progress 0.4 the cover would stand at alpha 0.6.
    EXPECT_NEAR(cover->color.a, 1 - fade.Progress(), 1e-5);
    Step(25);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FLOAT_EQ(fade.Progress(), 1);
    EXPECT_FLOAT_EQ(cover->color.a, 0);
    // Being done does not remove the object straight away; it takes some of these extra frames to
    // leave.
    Step(35);
    EXPECT_FALSE(fadeRef);

    EXPECT_EQ(Logged(engine::LogLevel::Error), 0);
}

// ---- drawn

class DrawnTemplates : public FrameworkTemplates {
protected:
    // The base class has already built the content and dialogs. The host is opened on the same
    // engine, and its 540x960 size is what At counts on.
    DrawnTemplates() {
        engine::HostOptions o;
        o.width = 540;
        o.height = 960;
        o.seed = 1;
        host_ = std::make_unique<engine::HeadlessHost>(o);
        host_->Open(Engine());
        World().Create("Camera").AddComponent<engine::Camera>();
    }
    // Runs before the base destructor, so the camera and host are gone before the content root is
    // put back.
    ~DrawnTemplates() override {
        World().DestroyImmediate(World().FindRoot("Camera"));
        host_.reset();
    }
    /// Draws a frame, keeps it as a PNG, and reads it back.
    std::vector<engine::Pixel> Shoot(const std::string& name) {
        const char* dir = std::getenv("TRICKDOOR_SHOTS");
        // An unset variable falls back to a folder under the system's temporary path.
        std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path() / "trickdoor-ui-shots";
        std::filesystem::create_directories(p);
        EXPECT_EQ(host_->Screenshot((p / name).string()), "");
        return host_->GetRenderer().ReadPixels();
    }
    /// The colour at a point given in reference pixels from the screen's centre (y up).
    static std::array<int, 3> At(const std::vector<engine::Pixel>& pixels, float x, float y) {
        // The 1080x1920 reference screen is drawn at half size; rows run top to bottom.
        int px = 270 + static_cast<int>(x / 2), py = 480 - static_cast<int>(y / 2);
        std::uint8_t rgba[4];
        // Rows lie one after another, 540 pixels each. The point (140, 40) becomes column 340 and
        // row 460, so index 460 * 540 + 340 = 248740. Nothing is clamped, so the point must lie on
        // the screen.
        std::memcpy(rgba, &pixels[static_cast<std::size_t>(py) * 540 + static_cast<std::size_t>(px)], 4);
        return {rgba[0], rgba[1], rgba[2]};
    }
    // Each channel may be off by up to 12, which leaves room for blending and rounding.
    static void ExpectNear(std::array<int, 3> got, std::array<int, 3> want) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 12) << "channel " << i;
    }
    std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(DrawnTemplates, TheRatingDialogAndTheFadeOverIt) {
    RateDialog* rate = nullptr;
    ASSERT_TRUE(manager->TryShowModalDialog(DialogId::Rate, rate));
    rate->RateApplication(3);
    // Frames go through the host instead of Step, so that they are drawn as well as updated.
    for (int i = 0; i < 3; ++i) host_->Frame();
    auto shot = Shoot("framework_rate_dialog.png");
    // Fatal on purpose: At indexes the pixels without looking at their number.
    ASSERT_EQ(shot.size(), 540u * 960u);
    ExpectNear(At(shot, 0, -100), {0xFF, 0xF4, 0xE0});    // the panel, between the stars and the buttons
    ExpectNear(At(shot, 0, 40), {0xFF, 0xC9, 0x3C});      // the third star, filled
    ExpectNear(At(shot, 140, 40), {0x5A, 0x4E, 0x7A});    // the fourth, empty
    ExpectNear(At(shot, 240, -280), {0x3C, 0xB3, 0x71});  // submit, below its text

    // The enter transition a quarter of the way through: the cover still hides most of it.
    auto& fade = *Spawn("framework/transitions/fade_out").GetComponent<Qorv::SceneManagement::FadeTransition>();
    fade.StartTransition();
    for (int i = 0; i < 4; ++i) host_->Frame();
    auto faded = Shoot("framework_fade.png");
    auto panel = At(faded, 0, -100);
    // A mix of cover and panel is expected, so red must lie strictly between 35 and 247, and blue,
    // 224 on the bare panel, must be below 216.
    EXPECT_GT(panel[0], 0x1B + 8);
    EXPECT_LT(panel[0], 0xFF - 8);
    EXPECT_LT(panel[2], 0xE0 - 8);
}

}  // namespace
