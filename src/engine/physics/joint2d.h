#pragma once
// FixedJoint2D: holds its object's body to another body (or to the world when none) at the pose
// they have when it connects, so the two move as one piece.

#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct JointState;
}

class FixedJoint2D : public Component {
public:
    /// The other body; empty holds the object to where it stands in the world.
    Ref<Rigidbody2D> connectedBody;
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;

    static void Describe(Fields<FixedJoint2D>& f) {
        f.Optional("connectedBody", &FixedJoint2D::connectedBody);
        f.Optional("enableCollision", &FixedJoint2D::enableCollision);
    }

    /// Connects to `body` now (null: to the world), at the current poses.
    void Connect(Rigidbody2D* body);
    bool IsConnected() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    detail::JointState* state_ = nullptr;
    bool started_ = false;
};

}  // namespace engine
