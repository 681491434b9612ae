#pragma once
// ScratchProgress: the companion of a ScratchMask that reports how much of its picture is gone,
// from 0 (nothing erased) to 1 (every opaque pixel erased). The value follows the mask exactly
// whenever the mask changes; ResetProgress and SetFull pin it to 0 or 1 until the next change
// (a level that restores the picture resets both).

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/mask/scratch_mask.h"
#include "engine/scene/component.h"

namespace engine {

class ScratchProgress : public Component {
public:
    /// The mask measured; the one on the same object when unset.
    Ref<ScratchMask> mask;

    static void Describe(Fields<ScratchProgress>& f) {
        f.Optional("mask", &ScratchProgress::mask);
        f.Method("ResetProgress", &ScratchProgress::ResetProgress);
        f.Method("SetFull", &ScratchProgress::SetFull);
    }

    /// The erased share now.
    float Progress() const;
    void ResetProgress() { Pin(0); }
    void SetFull() { Pin(1); }

    void Awake() override;

private:
    void Pin(float value);
    ScratchMask* Mask() const;

    mutable float value_ = 0;
    mutable std::uint64_t seen_ = 0;
    mutable bool pinned_ = false;
};

}  // namespace engine
