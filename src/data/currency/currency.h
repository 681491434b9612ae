#pragma once
// The game's currencies: ResourceValue is an amount with a cap, change listeners and a gain
// calculator (a Stat whose modifiers shape every gain); Currency names and types one;
// CurrencyRepository holds one per type. Amounts are 32-bit floats. Main thread only.

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/currency/stat.h"
#include "engine/async/task.h"

namespace Qorv::Currencies {

class ResourceValue {
public:
    explicit ResourceValue(float maxValue = std::numeric_limits<float>::max());
    virtual ~ResourceValue() = default;

    float MaxValue() const { return maxValue_; }
    float TotalAmountFloat() const { return totalAmount_; }
    /// The amount rounded up to a whole number, at most the largest int.
    int TotalAmount() const;
    const std::vector<Stats::Stat::ModifierPtr>& Modifiers() const { return gain_.Modifiers(); }
    Stats::Stat& GainCalculator() { return gain_; }
    void SetConstrainMax(float maximum) { gain_.SetConstraintMax(maximum); }

    engine::Connection AddListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListenter(engine::Connection c) { listeners_.Remove(c); }
    void ClearListeners() { listeners_.Clear(); }

    void AddModifier(Stats::Stat::ModifierPtr m) { gain_.AddModifier(std::move(m)); }
    bool RemoveModifier(const Stats::Stat::ModifierPtr& m) { return gain_.RemoveModifier(m); }
    /// Removes every modifier of `source`.
    bool RemoveModifierFromSource(const void* source) { return gain_.RemoveAllModifiersFromSource(source); }
    void ClearModifiers() { gain_.ClearModifiers(); }

    virtual void SetAmount(float amount, bool notify = true);
    /// A negative amount is refused with an error line.
    virtual void Add(float amount, bool notify = true);
    virtual void Subtract(float amount, bool notify = true);
    /// The amount an Add would reach; nothing stored.
    float PredictAdd(float amount) const;

private:
    void Notify(bool notify) {
        if (notify) listeners_.Invoke(totalAmount_);
    }
    float totalAmount_ = 0;
    Stats::Stat gain_;
    float maxValue_;
    engine::Event<float> listeners_;
};

}  // namespace Qorv::Currencies

namespace Qorv::Localization {
class ILocalizationService;
}

namespace Framework {

enum class CurrencyType { Coin = 0, Hint = 1 };
std::string_view ToString(CurrencyType type);

class Currency final : public Qorv::Currencies::ResourceValue {
public:
    Currency(std::string name, CurrencyType type, float maxValue)
        : ResourceValue(maxValue), Name(std::move(name)), Type(type) {}
    const std::string Name;
    const CurrencyType Type;
};

class CurrencyRepository {
public:
    /// The game's pair: "Coin" and "Hint", each capped at the largest float.
    static std::unique_ptr<CurrencyRepository> CreateDefault();

    std::vector<CurrencyType> CurrencyTypes() const;
    std::vector<Currency*> Currencies() const;
    /// A second currency of one type is a caller error (std::logic_error).
    void AddCurrency(std::unique_ptr<Currency> currency);
    /// A type that is not held is a caller error (std::out_of_range).
    Currency& GetCurrency(CurrencyType type) const;
    void SetAmount(CurrencyType type, float amount);
    void AddAmount(CurrencyType type, float amount, bool notify = true);
    /// Logs the earning and broadcasts "srccur" (type, amount, location, product id).
    void AddAmount(CurrencyType type, float amount, const std::string& location, const std::string& productId);
    void SubtractAmount(CurrencyType type, float amount);
    /// Logs the spending and broadcasts "sinkcur".
    void SubtractAmount(CurrencyType type, float amount, const std::string& location, const std::string& productId);
    bool HasEnough(CurrencyType type, float amount) const;
    bool HasCurrencyType(CurrencyType type) const { return currencies_.count(type) != 0; }
    std::string GetCurrencyName(CurrencyType type) const { return GetCurrency(type).Name; }

private:
    std::map<CurrencyType, std::unique_ptr<Currency>> currencies_;
};

class ICurrencyConsumer {
public:
    virtual ~ICurrencyConsumer() = default;
    virtual engine::Task<> Source(CurrencyType type, float amount) = 0;
    virtual engine::Task<bool> Sink(CurrencyType type, float amount) = 0;
    virtual engine::Task<bool> HasEnough(CurrencyType type, float amount) = 0;
};

/// The notices the consumer shows, over the dialog manager: the auto-hiding notice
/// (GenericAutoHide) and the one-button notice without title (GenericOkNoTitle). Each answers
/// whether the dialog was shown.
class ICurrencyNotices {
public:
    virtual ~ICurrencyNotices() = default;
    virtual bool ShowAutoHide(const std::string& text) = 0;
    virtual bool ShowOkNoTitle(const std::string& text) = 0;
};

/// Grants and charges with an on-screen notice.
class LocalCurrencyConsumer final : public ICurrencyConsumer {
public:
    LocalCurrencyConsumer(CurrencyRepository& repository, ICurrencyNotices& notices,
                          const Qorv::Localization::ILocalizationService* localization = nullptr);
    engine::Task<> Source(CurrencyType type, float amount) override;
    engine::Task<bool> Sink(CurrencyType type, float amount) override;
    engine::Task<bool> HasEnough(CurrencyType type, float amount) override;

    /// "+500<sprite name="dialogIcon_0">" and the like.
    static std::string NoticeText(char sign, CurrencyType type, float amount);

private:
    CurrencyRepository& repository_;
    ICurrencyNotices& notices_;
    const Qorv::Localization::ILocalizationService* localization_;
};

}  // namespace Framework
