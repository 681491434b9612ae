/*
 * Works out a number from a base, a list of modifiers sorted by Order, and two limits. A new base,
 * an added or removed modifier and StatModifier::SetValue all lead to RecalculateValue, which runs
 * CalculateFinalValue, clamps the result and tells the listeners. The stat shares ownership of its
 * modifiers, while each modifier holds a plain pointer back to its stat, so that pointer must be
 * cleared when the two part.
 */
#include "data/currency/stat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Qorv::Stats {

std::string_view ToString(StatModType type) {
    switch (type) {
        case StatModType::Flat:
            return "Flat";
        case StatModType::PercentAdd:
            return "PercentAdd";
        case StatModType::PercentMul:
            return "PercentMul";
    }
    return "Flat";
}

// Widening to double keeps the product with 100 exact before rounding: 0.125 becomes 12.5, then
// 12, giving 0.12, while 0.375 becomes 37.5, then 38, giving 0.38.
float RoundTwoDecimals(float value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

StatModifier::StatModifier(float value, StatModType type, int order) : Order(order), value_(value), type_(type) {}
StatModifier::StatModifier(float value, StatModType type, int order, const void* source)
    : Order(order), Source(source), value_(value), type_(type) {}
// With the default orders 0, 1 and 2, sorting puts flat modifiers first, then percent-add, then
// percent-multiply.
StatModifier::StatModifier(float value, StatModType type, const void* source)
    : StatModifier(value, type, static_cast<int>(type), source) {}

void StatModifier::SetValue(float value) {
    value_ = value;
    if (stat_) stat_->RecalculateValue();
}

std::shared_ptr<StatModifier> StatModifier::Clone() const {
    return std::make_shared<StatModifier>(value_, type_, Order, Source);
}

std::string StatModifier::ToString() const {
    return fmt::format("{}: {}, {}: {}, {}: {}, {}: {}, {}: {}", "value", value_, "type", Stats::ToString(type_),
                       "Order", Order, "Source", Source ? fmt::format("{}", Source) : std::string(), "stat",
                       stat_ ? fmt::format("{}", stat_->Value()) : std::string());
}

StatModType StatModifier::StringToType(std::string_view text) {
    if (text == "PercentAdd") return StatModType::PercentAdd;
    if (text == "PercentMult") return StatModType::PercentMul;
    return StatModType::Flat;
}

std::string StatModTypeHelper::FormatString(StatModType type) {
    switch (type) {
        case StatModType::Flat:
            return "{0:0}";
        case StatModType::PercentAdd:
        case StatModType::PercentMul:
            return "{0:p}";
    }
    throw std::out_of_range("modType");
}

Stat::Stat() = default;
Stat::Stat(float baseValue) { SetBaseValue(baseValue); }
Stat::Stat(float baseValue, float minValue, float maxValue) {
    SetBaseValue(baseValue);
    SetConstraintMin(minValue);
    SetConstraintMax(maxValue);
}
// Callers may hold modifiers longer than the stat lives, so the back pointer is cleared; a
// modifier since attached to another stat is left alone.
Stat::~Stat() {
    for (auto& m : modifiers_)
        if (m->AttachedStat() == this) m->SetStat(nullptr);
}

float Stat::Clamp(float v) const { return std::clamp(v, minValue_, maxValue_); }

// Clamping comes before the comparison: with limits 0 to 10 and a base of 10, setting 15 gives 10
// again and returns without a recalculation.
void Stat::SetBaseValue(float value) {
    value = Clamp(value);
    if (value == baseValue_) return;
    baseValue_ = value;
    RecalculateValue();
}

// std::clamp needs a minimum no greater than the maximum, so a crossing limit is logged and
// refused; equal limits are allowed.
void Stat::SetConstraintMin(float minimum) {
    if (minimum > maxValue_) {
        engine::Log::Error("Min value {} cannot be greater than Max value  {}", minimum, maxValue_);
        return;
    }
    minValue_ = minimum;
}

void Stat::SetConstraintMax(float maximum) {
    if (maximum < minValue_) {
        engine::Log::Error("Max value {} cannot be smaller than Min value  {}", maximum, minValue_);
        return;
    }
    maxValue_ = maximum;
}

Stat::ModifierPtr Stat::GetModifier(std::size_t index) const {
    return index < modifiers_.size() ? modifiers_[index] : nullptr;
}

void Stat::AddModifier(ModifierPtr modifier) {
    if (!modifier) return;
    // Must come before the push, as the move leaves `modifier` empty.
    modifier->SetStat(this);
    modifiers_.push_back(std::move(modifier));
    std::sort(modifiers_.begin(), modifiers_.end(),
              [](const ModifierPtr& a, const ModifierPtr& b) { return a->Order < b->Order; });
    RecalculateValue();
}

bool Stat::RemoveModifier(const ModifierPtr& modifier) {
    auto it = std::find(modifiers_.begin(), modifiers_.end(), modifier);
    if (it == modifiers_.end()) return false;
    (*it)->SetStat(nullptr);
    modifiers_.erase(it);
    RecalculateValue();
    return true;
}

bool Stat::HasModifier(const ModifierPtr& modifier) const {
    return std::find(modifiers_.begin(), modifiers_.end(), modifier) != modifiers_.end();
}

void Stat::ClearModifiers() {
    for (auto& m : modifiers_) m->SetStat(nullptr);
    modifiers_.clear();
}

bool Stat::RemoveAllModifiersFromSource(const void* source) {
    bool removed = false;
    // Going backwards keeps the indexes still to visit correct after an erase.
    for (std::size_t i = modifiers_.size(); i-- > 0;) {
        if (modifiers_[i]->Source == source) {
            modifiers_[i]->SetStat(nullptr);
            modifiers_.erase(modifiers_.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    RecalculateValue();
    return removed;
}

int Stat::CountModifiersFromSource(const void* source) const {
    return static_cast<int>(
        std::count_if(modifiers_.begin(), modifiers_.end(), [&](const ModifierPtr& m) { return m->Source == source; }));
}

// Applies the modifiers in list order. Base 100 with flat 10, percent-add 0.1 and 0.2, and
// percent-multiply 0.5 goes to 110, then 110 * 1.3 = 143, then 143 * 1.5 = 214.5.
float Stat::CalculateFinalValue(float baseValue) const {
    float v = baseValue;
    float pending = 0;
    for (std::size_t i = 0; i < modifiers_.size(); ++i) {
        const StatModifier& m = *modifiers_[i];
        switch (m.Type()) {
            case StatModType::Flat:
                v += m.Value();
                break;
            case StatModType::PercentAdd:
                pending += m.Value();
                // Adjacent percent-adds are summed and applied once, at the last of the run;
                // another type between two of them splits the run, and each part multiplies
                // separately.
                if (i + 1 == modifiers_.size() || modifiers_[i + 1]->Type() != StatModType::PercentAdd) {
                    v *= 1 + pending;
                    pending = 0;
                }
                break;
            case StatModType::PercentMul:
                v *= 1 + m.Value();
                break;
        }
    }
    return RoundTwoDecimals(v);
}

// Ignores the order of the list and neither rounds nor clamps. On base 100, percent-multiplies of
// 0.5, 0.5 and -0.2 give 100 * 2 * 0.8 = 160, where CalculateFinalValue gives 100 * 1.5 * 1.5 *
// 0.8 = 180.
float Stat::CalculateFinalValuePOE(float baseValue) const {
    float flat = 0, add = 0, mulUp = 0, mulDown = 0;
    for (const auto& m : modifiers_) {
        switch (m->Type()) {
            case StatModType::Flat:
                flat += m->Value();
                break;
            case StatModType::PercentAdd:
                add += m->Value();
                break;
            case StatModType::PercentMul:
                (m->Value() >= 0 ? mulUp : mulDown) += m->Value();
                break;
        }
    }
    return (baseValue + flat) * (1 + add) * (1 + mulUp) * (1 + mulDown);
}

float Stat::CalculateTemporaryValue(float baseValue) const { return Clamp(CalculateFinalValue(baseValue)); }

void Stat::RecalculateValue() {
    lastValueBefore_ = value_;
    value_ = Clamp(CalculateFinalValue(baseValue_));
    // Compares with the value last sent to listeners, which LastValue() does not return. It is
    // stored before the call, so a listener that causes another recalculation with the same result
    // is not called again.
    if (std::abs(value_ - lastValue_) > 0.0001f) {
        lastValue_ = value_;
        listeners_.Invoke(value_);
    }
}

}  // namespace Qorv::Stats
