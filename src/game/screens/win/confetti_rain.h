#pragma once
// The win screen's own confetti: a few dozen paper pieces let fall from above the screen, each
// drifting to one side and back, turning its own way and fading out at the end of its fall.
// The pieces are no objects of their own: the rain is one graphic on a stretched element, whose
// mesh is built from the rain's clock each frame it falls, so that a frame of it costs the
// logic one addition and the canvas one mesh. It catches no pointers.
//
//     root.AddComponent<ConfettiRain>().Rain();  // again at each win

#include <cstddef>

#include "engine/ui/graphic.h"

namespace WinViews {

class ConfettiRain final : public engine::Graphic {
public:
    static constexpr std::size_t kPieces = 42;
    /// How far a piece falls, drifts to its side and turns, in canvas units and degrees.
    static constexpr float kDrop = 2300, kDrift = 90, kSpin = 540;
    /// The last part of a fall, in seconds, over which a piece fades out.
    static constexpr float kFadeSeconds = 0.4f;

    /// Where a piece is at some moment of the rain: its centre in element space (the pivot at the
    /// origin), its size, how far it is turned, and its colour with the alpha it has then.
    struct Piece {
        engine::Vec2 centre, size;
        float degrees = 0;
        engine::Color color;
    };

    ConfettiRain() { raycastTarget = false; }

    /// Lets every piece fall again from the top, a fixed scatter so that each win looks the same.
    void Rain();
    bool Falling() const { return falling_; }
    /// How long piece i falls, in seconds; the even ones drift to the left.
    static constexpr float FallSeconds(std::size_t i) { return 2.0f + static_cast<float>(i % 7) * 0.25f; }
    /// Piece i after `seconds` of rain.
    static Piece At(std::size_t i, float seconds);

    void Update() override;

protected:
    void Populate(engine::UiMesh& mesh, const engine::Rect& rect, float canvasScale) override;
    bool Stale() const override { return falling_; }

private:
    float elapsed_ = 0;
    bool falling_ = false;
};

}  // namespace WinViews
