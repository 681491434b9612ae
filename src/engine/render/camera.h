#pragma once
// Camera: an orthographic view of the world. The game is portrait and drawn for a 1080x1920
// reference screen (10.8 by 19.2 units): the camera always shows at least that much, and more
// height on a narrower window or more width on a wider one. Outside the aspects 9:21 to 3:4 the
// picture is letterboxed. Screen points here are pixels with y up from the bottom left of the
// window, as the engine's input reports them.

#include <vector>

#include <memory>

#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr float kReferenceWidth = 10.8f;  // units
inline constexpr float kReferenceHeight = 19.2f;
inline constexpr float kNarrowestAspect = 9.0f / 21.0f;
inline constexpr float kWidestAspect = 3.0f / 4.0f;

/// A ray from a screen point into the world (the camera looks along +z).
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

class Camera : public Component {
public:
    /// The camera drawing the world to the window (the first enabled one by depth that has no
    /// target texture).
    static Camera* Main();
    static const std::vector<Camera*>& All();

    /// Half the visible height in units; set from the window by FitTo unless fixed.
    float orthographicSize = kReferenceHeight / 2;
    /// Cameras draw in increasing depth.
    float depth = 0;
    /// Colour the camera clears to; alpha 0 keeps what is below.
    Color background = Color::Rgb(0xFFF4E0);
    /// Layers this camera draws (bit per layer); all by default.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool fixedSize = false;
    /// Draws into this texture instead of the window (set by code; fitted to its size).
    std::shared_ptr<RenderTexture> targetTexture;

    static void Describe(Fields<Camera>& f);

    /// The window's drawable size in pixels; computes the letterboxed viewport and, unless
    /// fixed, the orthographic size. A render texture target is filled whole: no letterbox.
    void FitTo(int windowWidth, int windowHeight, bool letterbox = true);
    /// The part of the window this camera draws into, in pixels (y up from the bottom).
    Rect Viewport() const { return viewport_; }
    int WindowWidth() const { return windowW_; }
    int WindowHeight() const { return windowH_; }
    float Aspect() const { return viewport_.height > 0 ? viewport_.width / viewport_.height : 9.0f / 16.0f; }
    /// Units visible across and up.
    Vec2 ViewSize() const { return {orthographicSize * 2 * Aspect(), orthographicSize * 2}; }
    /// Window pixels per world unit.
    float PixelsPerUnit() const { return viewport_.height / (orthographicSize * 2); }

    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// World rectangle the camera sees.
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Rect viewport_{0, 0, 1080, 1920};
    int windowW_ = 1080, windowH_ = 1920;
};

}  // namespace engine
