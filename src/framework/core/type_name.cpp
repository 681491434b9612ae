/*
 * Demangles type names through the C++ ABI and falls back to the mangled text when that fails.
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>

namespace framework {

std::string FullTypeName(const std::type_info& type) { return FullTypeName(type.name()); }

std::string FullTypeName(const char* mangled) {
    int status = 0;
    char* raw = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : mangled;
    // The demangler allocates with malloc, so the text is copied into name before this.
    std::free(raw);
    return name;
}

}  // namespace framework
