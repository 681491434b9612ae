#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Describe(Fields<Camera>& f) {
    f.Optional("orthographicSize", &Camera::orthographicSize);
    f.Optional("depth", &Camera::depth);
    f.Optional("background", &Camera::background);
    f.Optional("cullingMask", &Camera::cullingMask);
    f.Optional("fixedSize", &Camera::fixedSize);
}

Camera* Camera::Main() {
    // The first that draws to the window; one drawing into a texture only when there is no other.
    auto& c = Cameras();
    for (Camera* camera : c)
        if (!camera->targetTexture) return camera;
    return c.empty() ? nullptr : c.front();
}

const std::vector<Camera*>& Camera::All() { return Cameras(); }

void Camera::OnEnable() {
    // Kept in depth order; cameras of equal depth stay in the order they were enabled.
    auto& c = Cameras();
    c.insert(std::upper_bound(c.begin(), c.end(), depth, [](float d, Camera* other) { return d < other->depth; }),
             this);
    // Fitted to the window at once: what wakes beside a new camera asks the density to rasterise
    // its pictures at before the next frame fits it, and would otherwise get the reference screen's.
    if (Renderer* renderer = Renderer::Current()) renderer->FitCameras();
}

void Camera::OnDisable() { std::erase(Cameras(), this); }

void Camera::FitTo(int windowWidth, int windowHeight, bool letterbox) {
    windowW_ = std::max(windowWidth, 1);
    windowH_ = std::max(windowHeight, 1);
    float w = static_cast<float>(windowW_), h = static_cast<float>(windowH_);
    float aspect = w / h;
    // Letterbox outside the supported aspects; centre the picture.
    float vw = w, vh = h;
    if (letterbox && aspect < kNarrowestAspect)
        vh = w / kNarrowestAspect;
    else if (letterbox && aspect > kWidestAspect)
        vw = h * kWidestAspect;
    viewport_ = {(w - vw) / 2, (h - vh) / 2, vw, vh};
    if (!fixedSize) {
        // Show at least the reference screen: full width on narrow windows, full height on wide.
        float a = vw / vh;
        orthographicSize = std::max(kReferenceHeight / 2, kReferenceWidth / 2 / a);
    }
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    Vec3 eye = GetObject().Position();
    Vec2 size = ViewSize();
    float u = (screen.x - viewport_.x) / viewport_.width - 0.5f;
    float v = (screen.y - viewport_.y) / viewport_.height - 0.5f;
    return {eye.x + u * size.x, eye.y + v * size.y, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec3 eye = GetObject().Position();
    Vec2 size = ViewSize();
    float u = (world.x - eye.x) / size.x + 0.5f;
    float v = (world.y - eye.y) / size.y + 0.5f;
    return {viewport_.x + u * viewport_.width, viewport_.y + v * viewport_.height};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 p = ScreenToWorld(screen);
    p.z = GetObject().Position().z;
    return {p, {0, 0, 1}};
}

Rect Camera::WorldBounds() const {
    Vec3 eye = GetObject().Position();
    Vec2 size = ViewSize();
    return {eye.x - size.x / 2, eye.y - size.y / 2, size.x, size.y};
}

}  // namespace engine
