#include "engine/physics/joint2d.h"

#include "engine/physics/world2d.h"

namespace engine {

void FixedJoint2D::Connect(Rigidbody2D* body) {
    connectedBody = body;
    if (IsActiveAndEnabled()) PhysicsWorld2D::Current().AddJoint(*this, body);
}

bool FixedJoint2D::IsConnected() const { return state_ && state_->handle; }

void FixedJoint2D::Start() {
    // A joint of a template connects once everything in it is awake (its bodies among them); one
    // added by code connects when told to.
    started_ = true;
    if (connectedBody && !state_) PhysicsWorld2D::Current().AddJoint(*this, connectedBody.TryGet());
}

void FixedJoint2D::OnEnable() {
    if (started_ && connectedBody) PhysicsWorld2D::Current().AddJoint(*this, connectedBody.TryGet());
}

void FixedJoint2D::OnDisable() {
    if (state_) state_->world->RemoveJoint(*this);
}

void FixedJoint2D::OnDestroy() {
    if (state_) state_->world->RemoveJoint(*this);
}

}  // namespace engine
