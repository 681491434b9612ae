#include "engine/core/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quat QuatFromEuler(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    // Most turns in a 2D game are about z alone: one sine and cosine, no products.
    if (r.x == 0 && r.y == 0) return glm::angleAxis(r.z, Vec3(0, 0, 1));
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 EulerFromQuat(const Quat& q) {
    // Inverse of y * x * z; answers angles in 0..360 like an editor shows them.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    sx = sx < -1 ? -1 : (sx > 1 ? 1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    smoothTime = smoothTime < 0.0001f ? 0.0001f : smoothTime;
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vec3 out = target + (change + temp) * e;
    // Never overshoot the target.
    if (glm::dot(target - current, out - target) > 0) {
        out = target;
        velocity = (out - target) / (deltaTime > 0 ? deltaTime : 1.0f);
    }
    return out;
}

}  // namespace engine
