#include "engine/host/gpu_driver.h"

#include <dlfcn.h>

#include <initializer_list>

namespace engine {

void KeepGpuDriverLoaded() {
    static const bool done = [] {
        // Whichever of them this machine uses; the rest are simply not there.
        for (const char* lib :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)done;
}

}  // namespace engine

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The driver's own lifetime allocations, which it never frees by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n";
}
#endif
#endif
