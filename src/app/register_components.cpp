#include "app/register_components.h"

#include "ads/consent/crash_guard.h"
#include "engine/scene/engine.h"
#include "services/local/uncaught_exceptions.h"

namespace app_layer {
void RegisterComponents() {
    // An exception that escapes any thread reaches the process's last-chance handler, and the ad
    // network's crash guard stands in front of that handler before the first scene wakes, beside
    // the capture of how the previous process ended.
    engine::Startup::Add("ad-crash-guard", [] {
        auto& runtime = services::LocalUncaughtExceptions::Process();  // made by the booting (main) thread
        runtime.ReportOnTerminate();
        Modules::Ads::AdsBackgroundCrashGuard::Install(runtime);
    });
}
}  // namespace app_layer
