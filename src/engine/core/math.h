#pragma once
// Vectors, rotations and colours. World and screen both have y up; 100 reference pixels make a
// unit, so the 1080x1920 reference screen is 10.8 by 19.2 units.

#include <cmath>
#include <cstdint>
#include <string>

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr float kPi = 3.14159265358979f;

/// Straight (not premultiplied) RGBA, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color Rgba(std::uint32_t rgba) {
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }
    static Color Rgb(std::uint32_t rgb) { return Rgba((rgb << 8) | 0xff); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// An axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Euler angles in degrees (applied z, then x, then y) to a rotation, and back.
Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(const Quat& q);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float MoveTowards(float from, float to, float maxDelta) {
    float d = to - from;
    return std::fabs(d) <= maxDelta ? to : from + (d > 0 ? maxDelta : -maxDelta);
}
/// Critically damped smoothing of a point towards a target (velocity is kept by the caller).
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
