#pragma once
// Rigidbody2D: puts its object under the 2D simulation. A dynamic body is moved by the world (its
// object follows it after every step); kinematic and static bodies follow their object. The
// colliders of the object and of its children without a body of their own attach to it. It may
// be added at run time: colliders already there move onto it.

#include "engine/core/math.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct BodyState;
}

enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumNames<BodyType2D> {
    static constexpr std::pair<const char*, BodyType2D> entries[] = {
        {"Dynamic", BodyType2D::Dynamic}, {"Kinematic", BodyType2D::Kinematic}, {"Static", BodyType2D::Static}};
};

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    static void Describe(Fields<Rigidbody2D>& f);

    BodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(BodyType2D type);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    /// World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    float Mass() const;
    /// The body's position as of the last step (or sync).
    Vec2 Position() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    /// In the simulation now (enabled, its object active).
    bool IsSimulated() const { return state_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::BodyState;
    friend class PhysicsWorld2D;
    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    Vec2 initialVelocity_{0};
    detail::BodyState* state_ = nullptr;
};

}  // namespace engine
