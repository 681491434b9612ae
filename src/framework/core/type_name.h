#pragma once
// Type names for log lines: the short name as templates spell it, and the full name with its
// namespaces ("Qorv::UI::RateDialog") where a message asks for a class's full name.

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/fields.h"

namespace framework {

/// "Qorv::UI::RateDialog".
std::string FullTypeName(const std::type_info& type);
/// The same from a mangled name (std::type_index::name()).
std::string FullTypeName(const char* mangled);

/// A value of one class asked for as another.
class InvalidCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

/// "RateDialog".
template <class T>
std::string ShortTypeName() {
    return engine::DemangledName(typeid(T));
}
inline std::string ShortTypeName(const std::type_info& type) { return engine::DemangledName(type); }

}  // namespace framework
