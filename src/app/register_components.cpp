#include "app/register_components.h"

#include "ads/consent/crash_guard.h"
#include "engine/scene/engine.h"
#include "services/local/uncaught_exceptions.h"

namespace app_layer {
void RegisterComponents() {
    // The ad network's crash guard stands in front of the process's last-chance handler before
    // the first scene wakes, beside the capture of how the previous process ended.
    engine::Startup::Add("ad-crash-guard", [] {
        static services::LocalUncaughtExceptions runtime;  // made by the thread that boots: the main thread
        Modules::Ads::AdsBackgroundCrashGuard::Install(runtime);
    });
}
}  // namespace app_layer
