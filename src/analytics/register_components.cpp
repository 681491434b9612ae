#include "analytics/register_components.h"

#include "analytics/crash/crash_reporter.h"
#include "engine/scene/engine.h"

namespace analytics_layer {
void RegisterComponents() {
    // How the previous process ended is read before the first scene's objects exist.
    static const bool added =
        (engine::Startup::Add("previous-exit", &Tracking::PreviousExitReporter::CapturePreviousExit), true);
    (void)added;
}
}  // namespace analytics_layer
