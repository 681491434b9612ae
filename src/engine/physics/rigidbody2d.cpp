/*
 * Keeps a 2D body's settings in the component and passes them on to its Box2D body while there is
 * one. The link is state_: OnEnable has the current PhysicsWorld2D create it, OnDisable and
 * OnDestroy have the owning world remove it, so the methods must cope with null. Settings made
 * without a body are stored and used when one is made; forces and spin are dropped.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/world2d.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
b2BodyType B2Type(BodyType2D t) {
    return t == BodyType2D::Dynamic ? b2_dynamicBody : t == BodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
}
}  // namespace

void Rigidbody2D::Describe(Fields<Rigidbody2D>& f) {
    f.Optional("bodyType", &Rigidbody2D::bodyType_);
    f.Optional("gravityScale", &Rigidbody2D::gravityScale_);
    f.Optional("linearDrag", &Rigidbody2D::linearDrag_);
    f.Optional("angularDrag", &Rigidbody2D::angularDrag_);
    f.Optional("fixedRotation", &Rigidbody2D::fixedRotation_);
    f.Optional("velocity", &Rigidbody2D::initialVelocity_);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    bodyType_ = type;
    if (state_) state_->body->SetType(B2Type(type));
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (state_) {
        state_->body->SetGravityScale(scale);
        // A sleeping body would not react to the new gravity until something else woke it.
        state_->body->SetAwake(true);
    }
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (state_) state_->body->SetFixedRotation(fixed);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!state_) return initialVelocity_;
    const b2Vec2& v = state_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Stored as well, so a body made later starts with the last velocity set here, not with what
    // the simulation had reached.
    initialVelocity_ = velocity;
    if (state_) state_->body->SetLinearVelocity(B2(velocity));
}

float Rigidbody2D::AngularVelocity() const { return state_ ? state_->body->GetAngularVelocity() * 180.0f / kPi : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (state_) state_->body->SetAngularVelocity(degreesPerSecond * kPi / 180.0f);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!state_) return;
    // A force acts over the next step, while an impulse changes the velocity at once: 6 on a mass
    // of 2 adds 3. The true wakes the body.
    if (mode == ForceMode2D::Force)
        state_->body->ApplyForceToCenter(B2(force), true);
    else
        state_->body->ApplyLinearImpulseToCenter(B2(force), true);
}

float Rigidbody2D::Mass() const { return state_ ? state_->body->GetMass() : 0.0f; }

Vec2 Rigidbody2D::Position() const {
    if (!state_) {
        Vec3 p = GetObject().Position();
        return {p.x, p.y};
    }
    const b2Vec2& p = state_->body->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody2D::IsSleeping() const { return state_ && !state_->body->IsAwake(); }
void Rigidbody2D::Sleep() {
    // Putting a Box2D body to sleep also zeroes its velocities and pending forces.
    if (state_) state_->body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (state_) state_->body->SetAwake(true);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().AddRigidbody(*this); }

void Rigidbody2D::OnDisable() {
    // Goes through the body's own world, since Current may already be a newer one.
    if (state_) state_->world->RemoveRigidbody(*this);
}

void Rigidbody2D::OnDestroy() {
    // Does nothing after OnDisable, as RemoveRigidbody has cleared state_.
    if (state_) state_->world->RemoveRigidbody(*this);
}

}  // namespace engine
