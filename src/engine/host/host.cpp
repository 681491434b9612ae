/*
 * Tells the wall clock through a borrowed pointer to the current host, which must be set to null
 * before that host is destroyed.
 */
#include "engine/host/host.h"

#include <chrono>

namespace engine {
namespace {
const Host*& Current() {
    static const Host* host = nullptr;
    return host;
}
}  // namespace

double WallClockNow() {
    if (const Host* h = Current()) return h->WallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SetWallClock(const Host* host) { Current() = host; }

}  // namespace engine
