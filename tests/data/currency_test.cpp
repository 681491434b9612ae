/*
 * Tests the currency code from the bottom up: stats that work out a value from modifiers, amounts
 * held within limits, a repository that logs and broadcasts changes, and a consumer that turns
 * them into notices for the player. Each test builds its own stat or default repository, so no
 * balance carries over. Bad input shows up either as an exception or as an error line in the log
 * that the fixture captures.
 */
#include <climits>

#include "data/currency/currency.h"
#include "engine/core/broadcaster.h"
#include "support/engine_fixture.h"

using namespace testing_support;
using namespace Qorv::Stats;
using Framework::CurrencyType;

namespace {

// Keeps the notice texts instead of showing them, one list for each kind, and reports each as
// shown.
struct Notices : Framework::ICurrencyNotices {
    std::vector<std::string> autoHide, ok;
    bool ShowAutoHide(const std::string& t) override {
        autoHide.push_back(t);
        return true;
    }
    bool ShowOkNoTitle(const std::string& t) override {
        ok.push_back(t);
        return true;
    }
};

class CurrencyTest : public EngineTest {};

TEST_F(CurrencyTest, StatsApplyModifiersInOrderAndRoundHalvesToEven) {
    Stat s(10);
    s.AddModifier(std::make_shared<StatModifier>(0.1f, StatModType::PercentAdd, 1));
    s.AddModifier(std::make_shared<StatModifier>(0.2f, StatModType::PercentAdd, 1));
    // Added last but with order 0, so it applies first. The two PercentAdd values are summed
    // before multiplying: (10 + 5) * (1 + 0.1 + 0.2) = 19.5.
    s.AddModifier(std::make_shared<StatModifier>(5.0f, StatModType::Flat, 0));
    EXPECT_FLOAT_EQ(s.Value(), 19.5f);
    // PercentMul multiplies the result so far: 19.5 * 1.5 = 29.25.
    auto mul = std::make_shared<StatModifier>(0.5f, StatModType::PercentMul, 2);
    s.AddModifier(mul);
    EXPECT_FLOAT_EQ(s.Value(), 29.25f);
    std::vector<float> heard;
    s.AddListener([&](float v) { heard.push_back(v); });
    // Changing a modifier already attached makes the stat work out its value again and tell its
    // listeners once: 19.5 * 2 = 39.
    mul->SetValue(1.0f);
    EXPECT_EQ(heard, std::vector<float>{39.0f});
    EXPECT_TRUE(s.RemoveModifier(mul));
    EXPECT_FLOAT_EQ(s.Value(), 19.5f);
    // 0.125 and 0.375 are exact in binary, so both are true ties: 12.5 goes to the even 12, and
    // 37.5 to the even 38.
    EXPECT_FLOAT_EQ(RoundTwoDecimals(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(RoundTwoDecimals(0.375f), 0.38f);
    // Only the address matters; it marks which modifiers belong together, so they can be counted
    // and removed as a group.
    int source = 0;
    s.AddModifier(std::make_shared<StatModifier>(1.0f, StatModType::Flat, &source));
    EXPECT_EQ(s.CountModifiersFromSource(&source), 1);
    EXPECT_TRUE(s.RemoveAllModifiersFromSource(&source));
    s.SetConstraintMin(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Min value"), 1);
    EXPECT_EQ(StatModifier::StringToType("PercentMult"), StatModType::PercentMul);
    EXPECT_EQ(StatModTypeHelper::FormatString(StatModType::Flat), "{0:0}");
    EXPECT_THROW(StatModTypeHelper::FormatString(static_cast<StatModType>(7)), std::out_of_range);
}

TEST_F(CurrencyTest, AmountsStayWithinZeroAndTheCap) {
    auto repo = Framework::CurrencyRepository::CreateDefault();
    auto& coin = repo->GetCurrency(CurrencyType::Coin);
    coin.SetAmount(2.01f);
    // The whole-number amount rounds up, so 2.01 counts as 3, and HasEnough agrees with it.
    EXPECT_EQ(coin.TotalAmount(), 3);
    EXPECT_TRUE(repo->HasEnough(CurrencyType::Coin, 3));
    coin.SetAmount(0);
    // Amounts are rounded to two decimals with ties to even, so 0.125 is kept as 0.12.
    coin.Add(0.125f);
    EXPECT_FLOAT_EQ(coin.TotalAmountFloat(), 0.12f);
    coin.Subtract(5);
    EXPECT_EQ(coin.TotalAmountFloat(), 0);
    coin.SetAmount(-5);
    EXPECT_EQ(coin.TotalAmountFloat(), 0);
    coin.Add(-1);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Added amount need to be greater than 0"), 1);
    // Infinity is brought down to the currency's maximum.
    coin.SetAmount(std::numeric_limits<float>::infinity());
    EXPECT_EQ(coin.TotalAmountFloat(), coin.MaxValue());
    EXPECT_EQ(coin.TotalAmount(), INT_MAX);  // saturates
    // The default repository already holds Coin, and a second currency of the same type is refused
    // with an exception.
    EXPECT_THROW(repo->AddCurrency(std::make_unique<Framework::Currency>("Coin", CurrencyType::Coin, 1)),
                 std::logic_error);
}

TEST_F(CurrencyTest, EarningAndSpendingAreLoggedAndBroadcast) {
    auto repo = Framework::CurrencyRepository::CreateDefault();
    std::vector<std::string> heard;
    // The type list spells out the message's payload: currency, amount, place and product, in that
    // order.
    engine::Broadcaster::AddListener<CurrencyType, float, std::string, std::string>(
        "srccur", [&](CurrencyType, float a, std::string at, std::string product) {
            heard.push_back(fmt::format("{} {} {}", a, at, product));
        });
    repo->AddAmount(CurrencyType::Coin, 500, "Gift", "level_5");
    EXPECT_EQ(heard, std::vector<std::string>{"500 Gift level_5"});
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Earn 500 Coin from level_5 at Gift"), 1);
    // Spending has its own wording in the log, "Use ... for ..." where earning says "Earn ... from
    // ...".
    repo->SubtractAmount(CurrencyType::Coin, 100, "Shop", "eraser_2");
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Use 100 Coin for eraser_2 at Shop"), 1);
}

TEST_F(CurrencyTest, TheConsumerShowsNoticesAndRefusesWhatIsNotThere) {
    auto repo = Framework::CurrencyRepository::CreateDefault();
    Notices notices;
    Framework::LocalCurrencyConsumer consumer(*repo, notices);
    consumer.Source(CurrencyType::Coin, 400).Forget();
    consumer.Source(CurrencyType::Hint, 2.5f).Forget();
    EXPECT_EQ(notices.autoHide,
              (std::vector<std::string>{"+400<sprite name=\"dialogIcon_0\">", "+2.5<sprite name=\"dialogIcon_1\">"}));
    // 500 is more than the 400 held, so the sink gives false, shows an OK notice and leaves the
    // balance alone.
    auto sink = consumer.Sink(CurrencyType::Coin, 500);
    EXPECT_FALSE(sink.Result());
    EXPECT_EQ(notices.ok.size(), 1u);
    EXPECT_EQ(repo->GetCurrency(CurrencyType::Coin).TotalAmount(), 400);
    // Covered by the balance: 400 - 300 leaves 100, and the notice carries a minus sign.
    auto paid = consumer.Sink(CurrencyType::Coin, 300);
    EXPECT_TRUE(paid.Result());
    EXPECT_EQ(notices.autoHide.back(), "-300<sprite name=\"dialogIcon_0\">");
    EXPECT_EQ(repo->GetCurrency(CurrencyType::Coin).TotalAmount(), 100);
}

}  // namespace
