/*
 * Returns the identifier stored under a key, creating it when the stored text is empty. An
 * existing one is returned unchanged, so the value stays the same between runs.
 */
#include "services/stored_id.h"

#include "engine/core/random.h"
#include "engine/storage/settings.h"

namespace services {

std::string StoredRandomId(std::string_view key) {
    std::string id = engine::Prefs::GetString(key);
    if (!id.empty()) return id;
    static constexpr char kHex[] = "0123456789abcdef";
    // The index has to stay below 16: position 16 of kHex is the terminating null.
    for (int i = 0; i < 32; ++i) id += kHex[engine::Random::Range(0, 16)];
    engine::Prefs::SetString(key, id);
    engine::Prefs::Save();
    return id;
}

}  // namespace services
