/*
 * Caches the mask's erased share by surface version, so a pinned value lasts until that version
 * moves.
 */
#include "engine/mask/scratch_progress.h"

#include "engine/scene/object.h"

namespace engine {

void ScratchProgress::Awake() {
    if (!mask) mask = GetComponent<ScratchMask>();
}

ScratchMask* ScratchProgress::Mask() const {
    if (auto* m = mask.TryGet()) return m;
    return GetComponent<ScratchMask>();
}

float ScratchProgress::Progress() const {
    ScratchMask* m = Mask();
    // Without a built mask only a pin can give a value other than 0.
    if (!m || !m->Initialized()) return pinned_ ? value_ : 0.0f;
    std::uint64_t version = m->Surface().Version();
    if (!pinned_ || version != seen_) {
        value_ = m->ErasedFraction();
        seen_ = version;
        pinned_ = false;
    }
    return value_;
}

void ScratchProgress::Pin(float value) {
    value_ = value;
    pinned_ = true;
    ScratchMask* m = Mask();
    // A built surface has a version of at least 1, so 0 ends the pin on building.
    seen_ = m && m->Initialized() ? m->Surface().Version() : 0;
}

}  // namespace engine
