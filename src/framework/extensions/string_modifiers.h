#pragma once
// Text modifiers for localized labels: components set in scene data, applied in list order by a
// StringProcessor before a label shows its text.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/extensions/text_extension.h"

namespace Qorv::Strings {

class BaseStringModifier : public engine::Component {
public:
    static void Describe(engine::Fields<BaseStringModifier>&) {}
    virtual std::string Processing(const std::string& text) { return text; }
};

class AppendModifier final : public BaseStringModifier {
public:
    std::string _text;
    static void Describe(engine::Fields<AppendModifier>& f) { f.Optional("_text", &AppendModifier::_text); }
    std::string Processing(const std::string& text) override { return text + _text; }
};

class PrefixModifier final : public BaseStringModifier {
public:
    std::string _prefix;
    static void Describe(engine::Fields<PrefixModifier>& f) { f.Optional("_prefix", &PrefixModifier::_prefix); }
    std::string Processing(const std::string& text) override { return _prefix + text; }
};

/// "hELLO wORLD" gives "Hello world".
class FirstCharUpperModifier final : public BaseStringModifier {
public:
    static void Describe(engine::Fields<FirstCharUpperModifier>&) {}
    std::string Processing(const std::string& text) override;
};

class TitleCaseModifier final : public BaseStringModifier {
public:
    static void Describe(engine::Fields<TitleCaseModifier>&) {}
    std::string Processing(const std::string& text) override { return StringExtensions::ToTitleCase(text); }
};

/// Upper case by Unicode's rules; `_invariant` is kept for scene data (the game has one culture).
class UpperCaseModifier final : public BaseStringModifier {
public:
    bool _invariant = false;
    static void Describe(engine::Fields<UpperCaseModifier>& f) {
        f.Optional("_invariant", &UpperCaseModifier::_invariant);
    }
    std::string Processing(const std::string& text) override { return StringExtensions::ToUpper(text); }
};

/// The modifiers of a label, applied in order; empty slots are skipped.
struct StringProcessor {
    std::vector<engine::Ref<BaseStringModifier>> _modifiers;
    static void Describe(engine::Fields<StringProcessor>& f) { f.Optional("_modifiers", &StringProcessor::_modifiers); }
    std::string Process(const std::string& text) const {
        std::string out = text;
        for (const auto& m : _modifiers)
            if (auto* modifier = m.TryGet()) out = modifier->Processing(out);
        return out;
    }
};

}  // namespace Qorv::Strings
