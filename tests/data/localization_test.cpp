/*
 * Checks the text lookup of the localization service on the sheet of the content folder. The
 * fixture reads the sheet, then builds the service from it. A lookup uses the language set on the
 * service unless one is passed, and a text that cannot be found is answered with a marker string
 * and not an exception. Listeners registered with the service are told of its language.
 */
#include "data/localization/localization_data.h"
#include "data/localization/localization_service.h"
#include "data/sheet/rsd_asset.h"
#include "engine/content/content.h"
#include "support/engine_fixture.h"

using namespace testing_support;
using namespace Qorv::Localization;

namespace {

// Keeps the languages it was told, in order, so a test can check both how often it was called and
// with what.
struct Listener : ILocalizable {
    std::vector<SystemLanguage> heard;
    void OnLocalizing(SystemLanguage l) override { heard.push_back(l); }
};

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        engine::Content::SetRoot(std::string(TRICKDOOR_SOURCE_DIR) + "/content");
        asset = Qorv::Sheet::RSDAsset::LoadFromContent("data/Localization");
        asset->Init({}, std::make_shared<Qorv::Sheet::RSDSerializerDefaultMini>(
                            std::make_shared<Qorv::Sheet::RSDConverterAOT>()));
        // The service is built from the asset and is declared after it, so it is destroyed first.
        service = std::make_unique<LocalizationService>(*asset);
    }
    std::shared_ptr<Qorv::Sheet::RSDAsset> asset;
    std::unique_ptr<LocalizationService> service;
};

TEST_F(LocalizationTest, TheShippedSheetHasEveryTextInElevenLanguages) {
    auto rows = asset->GetSheet<LocalizationData>("Localization");
    ASSERT_GE(rows.size(), 12u);
    for (const char* id : {"Level", "AdNetworkError", "NotEnoughCurrency", "HardLevelMessage", "Hint", "Coins",
                           "NewEraser", "L_004", "L_002", "L_021", "L_009", "L_019"}) {
        for (auto language :
             {SystemLanguage::English, SystemLanguage::Vietnamese, SystemLanguage::French, SystemLanguage::Spanish,
              SystemLanguage::German, SystemLanguage::Japanese, SystemLanguage::Portuguese, SystemLanguage::Italian,
              SystemLanguage::Dutch, SystemLanguage::Korean, SystemLanguage::Russian}) {
            std::string text = service->GetLocalizedString(id, language);
            // A text that is not found comes back as "Missing", the id and the language, so the
            // start of the answer is enough to tell.
            EXPECT_FALSE(text.starts_with("Missing")) << id << " " << NameOf(language);
        }
    }
    service->SetLanguage(SystemLanguage::German);
    // The argument fills the placeholder of the German text as it is; it is not translated.
    EXPECT_EQ(service->GetLocalizedString("NotEnoughCurrency", {"Coin"}), "Nicht genug Coin!");
}

TEST_F(LocalizationTest, MissingThingsAnswerMarkersAndAMissingLanguageFallsBackToEnglish) {
    // The sheet has no Afrikaans, so the lookup answers in English and the gap is logged once.
    service->SetLanguage(SystemLanguage::Afrikaans);
    EXPECT_EQ(service->GetLocalizedString("Level"), "Level");
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Localization sheet does not contain language Afrikaans"), 1);
    service->SetLanguage(SystemLanguage::English);
    EXPECT_EQ(service->GetLocalizedString("Nope"), "Missing Nope English");
    // The overload that takes arguments has its own marker, with "Id" in front.
    EXPECT_EQ(service->GetLocalizedString("Nope", {"5"}), "Id Missing Nope English");
    EXPECT_EQ(service->GetLocalizedString("Level", SystemLanguage::Thai), "No Support Thai");
    // Passing an argument list, even an empty one, picks another overload: its marker says "Not
    // Support" where the plain one says "No Support".
    EXPECT_EQ(service->GetLocalizedString("Level", SystemLanguage::Thai, {}), "Not Support Thai");
    EXPECT_FALSE(service->SupportLanguage(SystemLanguage::Thai));
    EXPECT_EQ(FormatComposite("{0} {1}", {"5", "Coin"}), "5 Coin");
    // Doubled braces give single ones. {2} has no argument in a list of one, so it stays in the
    // text as written.
    EXPECT_EQ(FormatComposite("{{0}} {2}", {"a"}), "{0} {2}");
    // This index is too large for a 64-bit integer; it too is left as written and does not throw.
    EXPECT_EQ(FormatComposite("{99999999999999999999}", {"a"}), "{99999999999999999999}");
}

TEST_F(LocalizationTest, ListenersHearRegistrationAndEveryLanguageChangeInOrder) {
    Listener a, b;
    service->Register(&a);
    service->Register(&b);
    // Registering calls the listener at once with the current language.
    EXPECT_EQ(a.heard, std::vector<SystemLanguage>{SystemLanguage::English});
    // Setting the language already in use still tells the listeners, hence English twice in the
    // lists below.
    service->SetLanguage(SystemLanguage::English);
    service->Unregister(&a);
    service->SetLanguage(SystemLanguage::Korean);
    // Korean came after a was removed, so it keeps its two entries: one from registering and one
    // from the repeated English.
    EXPECT_EQ(a.heard.size(), 2u);
    EXPECT_EQ(b.heard,
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::English, SystemLanguage::Korean}));
    EXPECT_EQ(LanguageOfCode("vi"), SystemLanguage::Vietnamese);
    EXPECT_EQ(LanguageOfCode("xx"), SystemLanguage::Unknown);
}

}  // namespace
