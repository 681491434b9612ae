#pragma once
// Stat: a number with ordered modifiers (flat, percent-add, percent-multiply) and limits. Its
// final value is recalculated after every change of the base or the modifiers, and listeners
// hear it when it moves by more than 0.0001.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Qorv::Stats {

enum class StatModType { Flat = 0, PercentAdd = 1, PercentMul = 2 };

std::string_view ToString(StatModType type);

class Stat;

class StatModifier {
public:
    StatModifier(float value, StatModType type, int order);
    StatModifier(float value, StatModType type, int order, const void* source);
    /// The order is the type's number.
    StatModifier(float value, StatModType type, const void* source);

    float Value() const { return value_; }
    /// Recalculates the stat it is attached to.
    void SetValue(float value);
    StatModType Type() const { return type_; }
    void SetStat(Stat* stat) { stat_ = stat; }
    Stat* AttachedStat() const { return stat_; }
    /// Same value, type, order and source; not attached.
    std::shared_ptr<StatModifier> Clone() const;
    std::string ToString() const;

    static StatModType StringToType(std::string_view text);

    int Order = 0;
    const void* Source = nullptr;

private:
    float value_;
    StatModType type_;
    Stat* stat_ = nullptr;
};

struct StatModTypeHelper {
    /// The display format of a modifier's value; another value is an std::out_of_range naming
    /// "modType".
    static std::string FormatString(StatModType type);
};

class Stat {
public:
    using ModifierPtr = std::shared_ptr<StatModifier>;

    Stat();
    explicit Stat(float baseValue);
    Stat(float baseValue, float minValue, float maxValue);
    ~Stat();

    float BaseValue() const { return baseValue_; }
    void SetBaseValue(float value);
    float Value() const { return value_; }
    float LastValue() const { return lastValueBefore_; }
    float ConstraintMin() const { return minValue_; }
    float ConstraintMax() const { return maxValue_; }
    const std::vector<ModifierPtr>& Modifiers() const { return modifiers_; }
    void SetConstraintMin(float minimum);
    void SetConstraintMax(float maximum);

    engine::Connection AddListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(engine::Connection c) { listeners_.Remove(c); }
    void ClearAllListeners() { listeners_.Clear(); }

    ModifierPtr GetModifier(std::size_t index) const;
    void AddModifier(ModifierPtr modifier);
    bool RemoveModifier(const ModifierPtr& modifier);
    bool HasModifier(const ModifierPtr& modifier) const;
    void ClearModifiers();
    bool RemoveAllModifiersFromSource(const void* source);
    int CountModifiersFromSource(const void* source) const;

    /// The base through the modifiers, rounded to two decimals (halves to even).
    virtual float CalculateFinalValue(float baseValue) const;
    /// (B + flat) * (1 + percent-add) * (1 + positive percent-mul) * (1 + negative percent-mul).
    float CalculateFinalValuePOE(float baseValue) const;
    /// The final value within the limits; nothing stored.
    float CalculateTemporaryValue(float baseValue) const;

    void RecalculateValue();

private:
    float Clamp(float v) const;

    float baseValue_ = 0;
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = std::numeric_limits<float>::max();
    float lastValueBefore_ = 0;
    std::vector<ModifierPtr> modifiers_;
    float lastValue_ = 0;
    engine::Event<float> listeners_;
};

/// Rounds to two decimals, halves to even.
float RoundTwoDecimals(float value);

}  // namespace Qorv::Stats
