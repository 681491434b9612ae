/*
 * Holds the single registry and resolves a type key to its stored pointer.
 */
#include "framework/services/service_locator.h"

namespace Qorv::Services {

ServiceLocator& ServiceLocator::instance() {
    static ServiceLocator locator;
    return locator;
}

void* ServiceLocator::GetServiceInternal(std::type_index key) const {
    auto it = services.find(key);
    if (it == services.end()) return nullptr;
    const Entry& e = it->second;
    // Only tracked entries can expire; others are answered until replaced or removed.
    if (e.tracked) {
        auto life = e.life.lock();
        if (!life || !life->IsAlive()) return nullptr;
    }
    return e.raw;
}

}  // namespace Qorv::Services
