#pragma once
// YAML text to Data, with the file and line of every node.

#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace engine {

/// Parses YAML; a syntax error is a ContentError naming `file` and the line.
Data ParseYaml(std::string_view text, const std::string& file);

}  // namespace engine
