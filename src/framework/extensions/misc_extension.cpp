/*
 * Evaluates formulas through muParser and copies a component's fields onto another object.
 */
#include "framework/extensions/misc_extension.h"

#include <stdexcept>

#include <muParser.h>

namespace Qorv {

struct Formula::Parser {
    mu::Parser parser;
    mutable double base = 0, tier = 0;
    Parser() {
        // The parser keeps the addresses of these two members, so a Parser must not move. Formula
        // holds it by pointer, and moving a Formula leaves it in place.
        parser.DefineVar("base", &base);
        parser.DefineVar("tier", &tier);
    }
};

Formula::Formula() : parser_(std::make_unique<Parser>()) {}
Formula::Formula(std::string expression) : Formula() { SetExpression(std::move(expression)); }
Formula::~Formula() = default;
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;

void Formula::SetExpression(std::string expression) {
    expression_ = std::move(expression);
    parser_->parser.SetExpr(expression_);
}

// Writes the parser's variables although it is const, so two calls at once on one Formula would
// mix their parameters. For "base * 1.5 ^ tier", 100 and 2 give 100 * 2.25 = 225.
float Formula::Calculate(float baseValue, int tier) const {
    parser_->base = baseValue;
    parser_->tier = tier;
    try {
        return static_cast<float>(parser_->parser.Eval());
    } catch (const mu::Parser::exception_type& e) {
        throw std::invalid_argument("the formula \"" + expression_ + "\" is wrong: " + e.GetMsg());
    }
}

}  // namespace Qorv

namespace {
// Maps every reference to itself, so the copy refers to the same objects as the source.
struct Identity final : engine::CloneContext {
    engine::Referable* Map(engine::Referable* original) override { return original; }
};
}  // namespace

engine::Component& CopyComponent::CopyGameObjectComponent(const engine::Component& source,
                                                          engine::Object& destination) {
    const engine::ComponentType& type = source.Type();
    engine::Component* copy = nullptr;
    // The first live component of exactly this type is overwritten; a derived type does not match.
    for (auto& c : destination.Components())
        if (&c->Type() == &type && c->IsAlive()) {
            copy = c.get();
            break;
        }
    if (!copy) copy = &destination.Add(type, nullptr);
    Identity identity;
    type.info->Copy(type.self(const_cast<engine::Component*>(&source)), type.self(copy), identity);
    copy->SetEnabled(source.Enabled());
    return *copy;
}
