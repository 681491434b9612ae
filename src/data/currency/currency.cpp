/*
 * Holds and changes currency amounts, and puts earning and spending with on-screen notices on top.
 * Repository calls find the currency by type and hand the change to its ResourceValue, which
 * applies the limits and calls its listeners when asked to notify. A subtraction does not report a
 * shortfall, so a caller that needs to know has to check first, as Sink does.
 */
#include "data/currency/currency.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "data/localization/localization_service.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"

namespace Qorv::Currencies {

ResourceValue::ResourceValue(float maxValue) : gain_(1.0f, 0.0f, maxValue), maxValue_(maxValue) {}

int ResourceValue::TotalAmount() const {
    double up = std::ceil(static_cast<double>(totalAmount_));
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined, and the default cap of the largest float allows such amounts. Within range, 2.1
    // gives 3.
    if (up >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (up <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(up);
}

// Sets the amount directly, without the gain calculator, so modifiers have no effect here. With a
// cap of 100, -5 is stored as 0 and 150 as 100.
void ResourceValue::SetAmount(float amount, bool notify) {
    totalAmount_ = std::clamp(amount, 0.0f, maxValue_);
    Notify(notify);
}

void ResourceValue::Add(float amount, bool notify) {
    if (amount < 0) {
        engine::Log::Error("Added amount need to be greater than 0");
        return;
    }
    // The amount becomes the stat's base value so that its modifiers shape the gain. The base is
    // replaced on each call, so earlier gains do not pile up in the stat.
    gain_.SetBaseValue(amount);
    // Taking the minimum also covers a sum that overflows to infinity, which ends at the cap.
    totalAmount_ = std::min(totalAmount_ + gain_.Value(), maxValue_);
    Notify(notify);
}

void ResourceValue::Subtract(float amount, bool notify) {
    if (amount < 0) {
        engine::Log::Error("Substracted amount need to be greater than 0");
        return;
    }
    // Stops at zero: taking 50 from 30 leaves 0, with no sign to the caller that 20 was lacking.
    totalAmount_ = std::max(totalAmount_ - amount, 0.0f);
    Notify(notify);
}

float ResourceValue::PredictAdd(float amount) const {
    return std::min(gain_.Value() * amount + totalAmount_, maxValue_);
}

}  // namespace Qorv::Currencies

namespace Framework {

namespace {
constexpr std::string_view kEarnMessage = "srccur";
constexpr std::string_view kSpendMessage = "sinkcur";
// Serves both as the localization key and as the text shown when there is no localization service.
constexpr std::string_view kNotEnoughText = "NotEnoughCurrency";
}  // namespace

// Any value other than Coin reads as "Hint", so a new enumerator needs its own case here and in
// NoticeText.
std::string_view ToString(CurrencyType type) { return type == CurrencyType::Coin ? "Coin" : "Hint"; }

std::unique_ptr<CurrencyRepository> CurrencyRepository::CreateDefault() {
    auto repository = std::make_unique<CurrencyRepository>();
    constexpr float cap = std::numeric_limits<float>::max();
    repository->AddCurrency(std::make_unique<Currency>("Coin", CurrencyType::Coin, cap));
    repository->AddCurrency(std::make_unique<Currency>("Hint", CurrencyType::Hint, cap));
    return repository;
}

std::vector<CurrencyType> CurrencyRepository::CurrencyTypes() const {
    std::vector<CurrencyType> types;
    for (const auto& [type, c] : currencies_) types.push_back(type);
    return types;
}

// The pointers are borrowed: the repository keeps ownership, and they must not be used after it is
// destroyed.
std::vector<Currency*> CurrencyRepository::Currencies() const {
    std::vector<Currency*> list;
    for (const auto& [type, c] : currencies_) list.push_back(c.get());
    return list;
}

void CurrencyRepository::AddCurrency(std::unique_ptr<Currency> currency) {
    // Read before the move below, which can leave the pointer empty. When the type is already
    // held, the existing currency stays in place and the error is thrown.
    CurrencyType type = currency->Type;
    if (!currencies_.emplace(type, std::move(currency)).second)
        throw std::logic_error(fmt::format("a currency of type {} is already held", ToString(type)));
}

Currency& CurrencyRepository::GetCurrency(CurrencyType type) const {
    auto it = currencies_.find(type);
    if (it == currencies_.end()) throw std::out_of_range(fmt::format("no currency of type {}", ToString(type)));
    return *it->second;
}

void CurrencyRepository::SetAmount(CurrencyType type, float amount) { GetCurrency(type).SetAmount(amount, true); }

void CurrencyRepository::AddAmount(CurrencyType type, float amount, bool notify) {
    GetCurrency(type).Add(amount, notify);
}

void CurrencyRepository::AddAmount(CurrencyType type, float amount, const std::string& location,
                                   const std::string& productId) {
    GetCurrency(type).Add(amount, true);
    // A zero amount still notifies listeners but is neither logged nor broadcast, and a negative
    // one has already been refused by Add. The broadcast comes after the change, so a receiver
    // that reads the balance sees the new one. It carries the requested amount, before modifiers
    // and cap.
    if (amount > 0) {
        engine::Log::Info("Earn {} {} from {} at {}", amount, ToString(type), productId, location);
        engine::Broadcaster::Broadcast(kEarnMessage, type, amount, location, productId);
    }
}

void CurrencyRepository::SubtractAmount(CurrencyType type, float amount) { GetCurrency(type).Subtract(amount, true); }

void CurrencyRepository::SubtractAmount(CurrencyType type, float amount, const std::string& location,
                                        const std::string& productId) {
    GetCurrency(type).Subtract(amount, true);
    if (amount > 0) {
        engine::Log::Info("Use {} {} for {} at {}", amount, ToString(type), productId, location);
        engine::Broadcaster::Broadcast(kSpendMessage, type, amount, location, productId);
    }
}

bool CurrencyRepository::HasEnough(CurrencyType type, float amount) const {
    return amount <= static_cast<float>(GetCurrency(type).TotalAmount());
}

LocalCurrencyConsumer::LocalCurrencyConsumer(CurrencyRepository& repository, ICurrencyNotices& notices,
                                             const Qorv::Localization::ILocalizationService* localization)
    : repository_(repository), notices_(notices), localization_(localization) {}

std::string LocalCurrencyConsumer::NoticeText(char sign, CurrencyType type, float amount) {
    return fmt::format("{}{}<sprite name=\"dialogIcon_{}\">", sign, amount, type == CurrencyType::Coin ? 0 : 1);
}

engine::Task<> LocalCurrencyConsumer::Source(CurrencyType type, float amount) {
    notices_.ShowAutoHide(NoticeText('+', type, amount));
    repository_.AddAmount(type, amount, true);
    return engine::CompletedTask();
}

// Checks before charging, because Subtract would just stop at zero. On a shortfall the balance is
// untouched, the player gets a notice and the result is false. Nothing here suspends, so the task
// is already complete when returned.
engine::Task<bool> LocalCurrencyConsumer::Sink(CurrencyType type, float amount) {
    if (repository_.HasEnough(type, amount)) {
        notices_.ShowAutoHide(NoticeText('-', type, amount));
        repository_.SubtractAmount(type, amount);
        return engine::FromResult(true);
    }
    std::string name = repository_.GetCurrencyName(type);
    // The currency's name is passed as the argument for the localized text.
    std::string text = localization_ ? localization_->GetLocalizedString(std::string(kNotEnoughText), {name})
                                     : std::string(kNotEnoughText);
    notices_.ShowOkNoTitle(text);
    engine::Log::Error("Not enough {} {}: {} held", amount, name, repository_.GetCurrency(type).TotalAmountFloat());
    return engine::FromResult(false);
}

engine::Task<bool> LocalCurrencyConsumer::HasEnough(CurrencyType type, float amount) {
    return engine::FromResult(repository_.HasEnough(type, amount));
}

}  // namespace Framework
