/*
 * Checks that a label shows the text of its localizer's id in the current language. The fixture
 * builds a localization service from the content sheet but leaves it to each test to register it
 * with the ServiceLocator, so a test can choose whether the service is there before the localizer
 * starts. Frames have to run between adding a localizer and reading its label.
 */
#include "data/localization/text_localizer.h"
#include "data/localization/localization_service.h"
#include "data/sheet/rsd_asset.h"
#include "engine/content/content.h"
#include "engine/ui/label.h"
#include "framework/services/service_locator.h"
#include "support/engine_fixture.h"

using namespace Qorv::Localization;

namespace {

class TextLocalizerTest : public testing_support::EngineTest {
protected:
    TextLocalizerTest() {
        engine::Content::SetRoot(std::string(TRICKDOOR_SOURCE_DIR) + "/content");
        asset = Qorv::Sheet::RSDAsset::LoadFromContent("data/Localization");
        asset->Init({}, std::make_shared<Qorv::Sheet::RSDSerializerDefaultMini>(
                            std::make_shared<Qorv::Sheet::RSDConverterAOT>()));
        service = std::make_shared<LocalizationService>(*asset);
    }
    // The locator is static and outlives the fixture, so the service is taken out here; otherwise
    // the next test would begin with one already registered.
    ~TextLocalizerTest() override { Qorv::Services::ServiceLocator::RemoveService<ILocalizationService>(); }

    // Makes an object with a label and a localizer of type L. The id and the label are set before
    // the first Step, because the localizer reads them once it starts.
    template <class L>
    L& Localized(const char* id) {
        engine::Object& o = World().Create("Title");
        auto& label = o.AddComponent<engine::Label>();
        auto& localizer = o.AddComponent<L>();
        localizer.textComponent = engine::Ref<engine::Label>(label);
        localizer.id = id;
        return localizer;
    }
    std::shared_ptr<Qorv::Sheet::RSDAsset> asset;
    std::shared_ptr<LocalizationService> service;
};

TEST_F(TextLocalizerTest, TheLabelFollowsTheLanguage) {
    Qorv::Services::ServiceLocator::Register<ILocalizationService>(service);
    auto& localizer = Localized<TextLocalizer>("Hint");
    Step();  // it registers when it starts
    auto& label = *localizer.textComponent;
    EXPECT_EQ(label.Text(), service->GetLocalizedString("Hint"));
    service->SetLanguage(SystemLanguage::Japanese);
    // No Step is needed in between: SetLanguage updates the label before it returns.
    EXPECT_EQ(label.Text(), service->GetLocalizedString("Hint", SystemLanguage::Japanese));
    World().Destroy(&localizer.GetObject());
    Step();
    service->SetLanguage(SystemLanguage::English);  // the destroyed label is no longer told
}

TEST_F(TextLocalizerTest, TheRichTextLocalizerWaitsForTheService) {
    auto& localizer = Localized<TextMeshLocalizer>("Level");
    Step(3);
    // With no service registered, three frames leave the label empty and nothing fails.
    EXPECT_EQ(localizer.textComponent->Text(), "");
    Qorv::Services::ServiceLocator::Register<ILocalizationService>(service);
    // One frame after the service appears, the text is in.
    Step();
    EXPECT_EQ(localizer.textComponent->Text(), service->GetLocalizedString("Level"));
}

}  // namespace
