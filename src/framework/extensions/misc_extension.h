#pragma once
// A formula evaluator, a component copier by field table, and a reference to a scene by name.

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace Qorv {

/// An arithmetic expression of the two parameters `base` and `tier`, evaluated in double
/// precision ("base * 1.5 ^ tier"). A bad expression is a std::invalid_argument when calculated.
class Formula {
public:
    Formula();
    explicit Formula(std::string expression);
    ~Formula();
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;
    void SetExpression(std::string expression);
    const std::string& Expression() const { return expression_; }
    float Calculate(float baseValue, int tier) const;

private:
    struct Parser;
    std::string expression_;
    std::unique_ptr<Parser> parser_;
};

}  // namespace Qorv

struct CopyComponent {
    /// The destination's component of the same class (added when missing), with every field of
    /// `source`'s table copied into it.
    static engine::Component& CopyGameObjectComponent(const engine::Component& source, engine::Object& destination);
};

/// A scene by name, path and build index; in the build when the index is 0 or more.
struct SceneReference {
    std::string m_Name;
    std::string m_Path;
    int m_BuildIndex = -1;
    const std::string& name() const { return m_Name; }
    const std::string& path() const { return m_Path; }
    int buildIndex() const { return m_BuildIndex; }
    bool isInBuild() const { return m_BuildIndex >= 0; }
};
