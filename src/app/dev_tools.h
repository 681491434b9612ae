#pragma once
// The development tools as the options ask for them: the admin tool (its gesture picked by
// --dev), the level harness in place of the game (--level), and a development screen opened
// once the first level is up (--screen, with --dev).

#include <string>

#include "app/options.h"

namespace app {

/// The scene to start in: the harness's with --level, else `gameScene`.
std::string FirstScene(const Options& options, const std::string& gameScene);
/// Places the admin tool and what --dev, --level and --screen ask for, and lets the keyboard type
/// into text fields. Call once the first scene is asked for.
void WireDevTools(const Options& options);

}  // namespace app
