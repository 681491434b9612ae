/*
 * Pins down the small helpers for colours, text, numbers, dates, lists, vectors, transforms,
 * component copies and formulas, mostly at their edges. Plain tests compare results of pure calls,
 * while those that need objects run in a fixture with a live world. Many cases fix what happens on
 * bad input, which differs by helper: some clamp, some return a default and some throw. Callers
 * can depend on these choices, so a changed expectation here means changed behaviour for them.
 */
#include <gtest/gtest.h>

#include "framework/extensions/color_extension.h"
#include "framework/extensions/list_extension.h"
#include "framework/extensions/misc_extension.h"
#include "framework/extensions/string_modifiers.h"
#include "framework/extensions/text_extension.h"
#include "framework/extensions/transform_extension.h"
#include "support/engine_fixture.h"

using TessivoGames::StringNumber;

namespace {

TEST(ColorExtension, HexTextBothWaysAndRefusesBadText) {
    // Hex 80 is 128, so green becomes 128/255 and not exactly one half; six digits leave alpha at
    // 1.
    engine::Color orange = ColorExtension::HexToColor("#FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1);
    EXPECT_FLOAT_EQ(orange.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    EXPECT_FLOAT_EQ(ColorExtension::HexToColor("00000080").a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(ColorExtension::HexToColor("##00000080ZZ").a, 128 / 255.0f);  // the rest is ignored
    EXPECT_EQ(ColorExtension::GetHexRGB(orange), "FF8000");
    EXPECT_EQ(ColorExtension::GetHexRGBA(orange), "FF8000FF");
    // Refused are texts with no digits, too few digits, a letter outside hex, and seven digits,
    // which fit neither the six nor the eight digit form.
    for (const char* bad : {"", "#", "FFF", "#GG0000", "FF00001", "12345"})
        EXPECT_THROW(ColorExtension::HexToColor(bad), std::invalid_argument) << bad;
    // A local type with nothing but a color member is enough for SetAlpha, which changes alpha and
    // leaves the other channels alone.
    struct Tinted {
        engine::Color color{0.2f, 0.4f, 0.6f, 1};
    } t;
    ColorExtension::SetAlpha(t, 0.5f);
    EXPECT_EQ(t.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    // Layer numbers wrap at 32: layer 33 acts as layer 1, whose bit has the value 2.
    EXPECT_EQ(LayerMaskExtension::AddLayer(0, 33), 2u);
    // Mask 3 holds layers 0 and 1; taking out layer 1 leaves 1.
    EXPECT_EQ(LayerMaskExtension::RemoveLayer(3, 1), 1u);
}

TEST(StringNumber, TablesClampOutsideTheirRange) {
    // The texts cover 0 to 199999, and a number outside gets the nearest end.
    const std::pair<int, const char*> ints[] = {
        {-5, "0"}, {0, "0"}, {42, "42"}, {200000, "199999"}, {900000, "199999"}};
    for (auto [n, text] : ints) EXPECT_EQ(StringNumber::IntToText(n), text) << n;
    // Seconds clamp to 59 and do not wrap, so 75 gives "59" and not "15".
    EXPECT_EQ(StringNumber::IntToTimeText(75), "59");
    EXPECT_EQ(StringNumber::IntToTimeText(-1), "00");
    // Fractions are dropped, so 59.9 still shows 00:59. Anything past 59:59 stays there, and NaN
    // falls back to zero.
    const std::pair<float, const char*> clocks[] = {{0, "00:00"},  {59.9f, "00:59"}, {60, "01:00"}, {3599, "59:59"},
                                                    {-3, "00:00"}, {7200, "59:59"},  {NAN, "00:00"}};
    for (auto [s, text] : clocks) EXPECT_EQ(StringNumber::SecondToDigitalClockText(s), text) << s;
    // One decimal is kept by cutting, not rounding, and a zero fills the second place: 99.99 gives
    // "99.90". Infinity gives "0.00", although 150 clamps to "100.00".
    const std::pair<float, const char*> percents[] = {{12.34f, "12.30"}, {99.99f, "99.90"}, {150, "100.00"},
                                                      {-1, "0.00"},      {0.05f, "0.00"},   {INFINITY, "0.00"}};
    for (auto [p, text] : percents) EXPECT_EQ(StringNumber::PercentageToText(p), text) << p;
    EXPECT_EQ(StringNumber::SecondsToMinuteText(125), "2m 5s");
    EXPECT_EQ(StringNumber::SecondsToMinuteText(59), "0m 59s");
    EXPECT_EQ(StringNumber::ToIntText(7.9f), "7");
}

TEST(StringExtensions, CaseChangesTagsAndModifiers) {
    // Accented and Cyrillic letters take several bytes in UTF-8, so a bytewise ASCII conversion
    // would leave them unchanged.
    EXPECT_EQ(StringExtensions::ToUpper("việt привет é"), "VIỆT ПРИВЕТ É");
    EXPECT_EQ(StringExtensions::ToLower("ÉCOLE ПРИВЕТ"), "école привет");
    EXPECT_EQ(StringExtensions::ToTitleCase("hELLO wORLD élan"), "Hello World Élan");
    Qorv::Strings::FirstCharUpperModifier first;
    // Besides raising the first letter, the modifier lowers all the others, including the W of the
    // second word.
    EXPECT_EQ(first.Processing("hELLO wORLD"), "Hello world");
    EXPECT_EQ(first.Processing("éCOLE"), "École");
    EXPECT_EQ(first.Processing(""), "");
    EXPECT_EQ(StringExtensions::RemoveBetween("a[x]b[y]c", "[", "]"), "a[]b[]c");
    EXPECT_EQ(StringExtensions::RemoveBetween("no tags", "[", "]"), "no tags");
    // Each opening tag pairs with the nearest closing one, and the tags themselves stay. Pairing
    // with the last closing tag would also swallow " and ".
    EXPECT_EQ(StringExtensions::RemoveBetween("<b>bold</b> and <b>more</b>", "<b>", "</b>"), "<b></b> and <b></b>");
}

TEST(DateTimeExtension, WeeksSpansAndTheBinaryForm) {
    using namespace std::chrono;
    // 2024-03-10 was a Sunday; with weeks starting on Monday its week began on the 4th.
    DateTime sunday = sys_days(year(2024) / March / 10) + hours(15);
    EXPECT_EQ(DateTimeExtension::StartOfWeek(sunday, 1), sys_days(year(2024) / March / 4));
    // With Sunday as the first day, the same Sunday starts its own week, and the 15 hours are cut
    // off.
    EXPECT_EQ(DateTimeExtension::StartOfWeek(sunday, 0), sys_days(year(2024) / March / 10));
    EXPECT_EQ(DateTimeExtension::ToReadableString(seconds(0)), "0 seconds");
    // Units that are zero are left out and each written unit is followed by a space, so the
    // trailing space is part of the result.
    EXPECT_EQ(DateTimeExtension::ToReadableString(hours(24)), "1d ");
    EXPECT_EQ(DateTimeExtension::ToReadableString(seconds(90)), "1m 30s ");
    // A negative span puts the sign on each unit: -90 seconds is -1 minute and -30 seconds.
    EXPECT_EQ(DateTimeExtension::ToReadableString(seconds(-90)), "-1m -30s ");
    DateTime moment = sys_days(year(2024) / March / 5) + hours(7) + minutes(8) + seconds(9);
    std::string binary = DateTimeExtension::ToUniversalBinaryString(moment);
    EXPECT_EQ(StringExtensions::ToBinaryUniversalDateTime(binary), moment);
    // Unreadable text yields the current time instead of an error, so the result cannot lie before
    // this moment.
    auto before = system_clock::now();
    EXPECT_GE(StringExtensions::ToBinaryUniversalDateTime("not a number"), before);
    // Just the length is compared, which keeps the test independent of the local UTC offset.
    EXPECT_EQ(DateTimeExtension::ToISO8601(moment).size(), std::string("2024-03-05 07:08:09+07:00").size());
}

TEST(IListExtension, ListHelpers) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(IListExtension::Pop(list), 3);
    EXPECT_EQ(list.size(), 2u);
    std::vector<int> empty;
    // An empty list gives the default value, 0 for int, so callers cannot tell it from a stored 0.
    EXPECT_EQ(IListExtension::Pop(empty), 0);
    EXPECT_EQ(IListExtension::RandomElement(empty), 0);
    std::vector<int> one{7};
    IListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    // The end index is inclusive: 6 is one past the last index of six items and throws, while 5 is
    // accepted below.
    EXPECT_THROW(IListExtension::ShuffleRange(many, 0, 6), std::invalid_argument);
    // A range of one item changes nothing, and shuffling 3 to 5 must leave the first three in
    // place.
    IListExtension::ShuffleRange(many, 2, 2);
    IListExtension::ShuffleRange(many, 3, 5);
    EXPECT_EQ(std::vector<int>(many.begin(), many.begin() + 3), (std::vector<int>{1, 2, 3}));
    // Repeats do not count: two 1s are covered by a single 1.
    EXPECT_TRUE(IListExtension::IsSubsetOf(std::vector<int>{1, 1, 2}, std::vector<int>{2, 1}));
    // Index 7 wraps round the six items to 1.
    EXPECT_EQ(IListExtension::NextItemClosedLoop(many, 7), many[1]);
    // Asking for more than the list holds returns as many as there are.
    EXPECT_EQ(IListExtension::GetRandomElements(many, 10).size(), 6u);
    auto product = IListExtension::CartesianProduct<int>({{1, 2}, {3, 4}});
    // The last list varies fastest, and the order of the combinations is part of the check.
    EXPECT_EQ(product, (std::vector<std::vector<int>>{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
    // No lists give one empty combination, while a single empty list among others leaves no
    // combination at all.
    EXPECT_EQ(IListExtension::CartesianProduct<int>({}).size(), 1u);
    EXPECT_TRUE(IListExtension::CartesianProduct<int>({{1}, {}}).empty());
}

TEST(Vector3Extension, ComparesSquaredAndRounds) {
    // The tolerance is held against the squared distance: 0.5 apart gives 0.25, which is under
    // 0.3, though 0.5 itself is not.
    EXPECT_TRUE(Vector3Extension::Compare({0, 0, 0}, {0.5f, 0, 0}, 0.3));
    // A point exactly on the rim counts as inside.
    EXPECT_TRUE(Vector3Extension::InsideCircle({1, 0, 0}, {0, 0, 0}, 1));
    // Halves go to the even neighbour: 2.5 becomes 2 and -1.5 becomes -2.
    EXPECT_EQ(Vector3Extension::Round(engine::Vec3(0.125f, 2.5f, -1.5f), 0), engine::Vec3(0, 2, -2));
    EXPECT_FLOAT_EQ(Vector3Extension::Round(engine::Vec3(1.2345f, 0, 0), 2).x, 1.23f);
}

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, ChildrenByNameAndLookAt) {
    auto& root = World().Create("Cloud");
    auto& a = World().Create("Cloud Puff", &root);
    World().Create("Cloudy", &a);
    World().Create("Sun", &root);
    // "Cloud Puff" goes by partial name match and takes its child "Cloudy" with it; "Sun" stays.
    // The frame after it lets the destruction take effect before the children are counted.
    TransformExtension::DestroyChildren(root, "Cloud", false);
    Step();
    EXPECT_TRUE(root.IsAlive());  // never the object itself
    ASSERT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(root.Child(0)->Name(), "Sun");
    // The last argument decides whether a missing child is created under the root or null is
    // returned.
    EXPECT_EQ(TransformExtension::GetChildByName(root, "Moon", false), nullptr);
    engine::Object* moon = TransformExtension::GetChildByName(root, "Moon", true);
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->Parent(), &root);

    auto& arrow = World().Create("Arrow");
    // Rotations leave small float errors, so directions are compared by distance and not for
    // equality.
    auto near = [](engine::Vec3 a, engine::Vec3 b) { return glm::length(a - b) < 1e-4f; };
    // The arrow stands at the origin, so the target point is also the direction its local x axis
    // must take.
    TransformExtension::LookAtAxisX2D(arrow, engine::Vec3(0, 1, 0));
    EXPECT_TRUE(near(arrow.TransformDirection({1, 0, 0}), {0, 1, 0}));
    TransformExtension::LookAtAxisX2D(arrow, engine::Vec3(0, -1, 0));
    EXPECT_TRUE(near(arrow.TransformDirection({1, 0, 0}), {0, -1, 0}));
    TransformExtension::LookAtAxisY2D(arrow, engine::Vec3(-1, 0, 0));
    EXPECT_TRUE(near(arrow.TransformDirection({0, 1, 0}), {-1, 0, 0}));
}

// A minimal component whose Describe lists its fields; that table is what the copy below goes by.
struct Settings : engine::Component {
    int level = 0;
    std::string label;
    static void Describe(engine::Fields<Settings>& f) {
        f.Optional("level", &Settings::level);
        f.Optional("label", &Settings::label);
    }
};

TEST_F(TransformTest, CopiesAComponentByItsFieldTableAndEvaluatesFormulas) {
    auto& from = World().Create("From").AddComponent<Settings>();
    from.level = 4;
    from.label = "four";
    auto& to = World().Create("To");
    auto& copy = dynamic_cast<Settings&>(CopyComponent::CopyGameObjectComponent(from, to));
    EXPECT_EQ(copy.level, 4);
    EXPECT_EQ(copy.label, "four");
    // A second copy onto the same object reuses the component already there, so the address is
    // unchanged.
    EXPECT_EQ(&CopyComponent::CopyGameObjectComponent(from, to), &copy);

    // The power binds tighter than the product: 10 * 2 ^ 3 is 80, where working left to right
    // would give 8000.
    Qorv::Formula price("base * 2 ^ tier");
    EXPECT_FLOAT_EQ(price.Calculate(10, 3), 80);
    // Constructing a malformed formula does not throw; the error comes with the first Calculate.
    Qorv::Formula broken("base * (");
    EXPECT_THROW(broken.Calculate(1, 1), std::invalid_argument);
}

}  // namespace
