/*
 * Simulates short-lived pieces on the CPU and draws them as one batch of textured quads. Update
 * passes the frame's time to Step, which emits what is due through Emit and Spawn, then moves and
 * ages the pieces and drops those whose life is over. Play resets the cycle's clock and sorts the
 * bursts, an order Step relies on because it walks them with a single index. Stopping ends
 * emission only, since the pieces are moved whether or not the system plays. Draw reads the pieces
 * without changing them and refills its mesh buffers each time.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {
// Sorts the two ends first, so a range written backwards, such as {4, 2}, works like {2, 4}.
float Between(Vec2 range) { return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }
Vec2 Direction(float degrees) {
    float r = degrees * kPi / 180.0f;
    return {std::cos(r), std::sin(r)};
}
}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Inherit<Renderable>();
    f.Optional("playOnAwake", &ParticleSystem::playOnAwake);
    f.Optional("looping", &ParticleSystem::looping);
    f.Optional("duration", &ParticleSystem::duration);
    f.Optional("rate", &ParticleSystem::rate);
    f.Optional("bursts", &ParticleSystem::bursts);
    f.Optional("maxParticles", &ParticleSystem::maxParticles);
    f.Optional("shape", &ParticleSystem::shape);
    f.Optional("radius", &ParticleSystem::radius);
    f.Optional("boxSize", &ParticleSystem::boxSize);
    f.Optional("direction", &ParticleSystem::direction);
    f.Optional("spread", &ParticleSystem::spread);
    f.Optional("lifetime", &ParticleSystem::lifetime);
    f.Optional("speed", &ParticleSystem::speed);
    f.Optional("gravity", &ParticleSystem::gravity);
    f.Optional("drag", &ParticleSystem::drag);
    f.Optional("startSize", &ParticleSystem::startSize);
    f.Optional("endSize", &ParticleSystem::endSize);
    f.Optional("startRotation", &ParticleSystem::startRotation);
    f.Optional("spin", &ParticleSystem::spin);
    f.Optional("aspect", &ParticleSystem::aspect);
    f.Optional("colors", &ParticleSystem::colors);
    f.Optional("endColor", &ParticleSystem::endColor);
    f.Optional("fadeOut", &ParticleSystem::fadeOut);
    f.Optional("look", &ParticleSystem::look);
    f.Optional("sprite", &ParticleSystem::sprite);
    f.Optional("additive", &ParticleSystem::additive);
    f.Optional("worldSpace", &ParticleSystem::worldSpace);
    f.Method("Play", &ParticleSystem::Play);
    f.Method("Stop", &ParticleSystem::Stop);
    f.Method("Clear", &ParticleSystem::Clear);
    f.Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Start() {
    // The picture is requested only here, so look and sprite must be set before Start. Without a
    // renderer the density falls back to kPixelsPerUnit, which makes the scale 1.
    if (look == ParticleLook::Sprite && !sprite.Empty() && !picture_.IsValid()) {
        float density = Renderer::Current() ? Renderer::Current()->Density() : kPixelsPerUnit;
        picture_ = Assets::Load<Picture>(Picture::Address(sprite.address, density / kPixelsPerUnit));
    }
    if (playOnAwake) Play();
}

void ParticleSystem::OnDestroy() {
    if (picture_.IsValid()) Assets::Release(picture_);
    picture_ = {};
}

// Restarts the cycle from zero but leaves pieces in flight alone. The public bursts list is
// reordered in place; a burst added while playing is not sorted in until the next Play.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    owed_ = 0;
    nextBurst_ = 0;
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // What does not fit under maxParticles is dropped, not kept for later: with 390 pieces of 400,
    // Emit(25) adds 10. It works whether or not the system is playing.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Particle p{};
    Vec2 offset{0};
    Vec2 dir = Direction(direction);
    switch (shape) {
        case ParticleShape::Point:
            dir = Direction(direction + Random::Range(-spread, spread) * 0.5f);
            break;
        case ParticleShape::Circle: {
            Vec2 d = Direction(Random::Range(0.0f, 360.0f));
            // The square root spreads pieces evenly over the area; a plain random radius would
            // crowd the centre. A value of 0.25 lands at half the radius, the circle that holds a
            // quarter of the area.
            offset = d * radius * std::sqrt(Random::Value());
            dir = d;
            break;
        }
        case ParticleShape::Box:
            offset = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y};
            dir = Direction(direction + Random::Range(-spread, spread) * 0.5f);
            break;
        case ParticleShape::Cone:
            dir = Direction(direction + Random::Range(-spread, spread) * 0.5f);
            // The offset runs across the piece's own direction, to either side by up to radius, so
            // the mouth is a line of width 2 * radius.
            offset = Vec2{-dir.y, dir.x} * Random::Range(-radius, radius);
            break;
    }
    if (worldSpace) {
        // The position is taken to world space once, at birth, so pieces stay on their own path
        // when the object moves on.
        Vec3 w = GetObject().TransformPoint({offset.x, offset.y, 0});
        p.position = {w.x, w.y};
    } else {
        p.position = offset;
    }
    p.velocity = dir * Between(speed);
    // Draw divides by life, so it must stay above zero.
    p.life = std::max(0.01f, Between(lifetime));
    p.size = Between(startSize);
    p.rotation = Between(startRotation);
    p.spin = Between(spin);
    p.color =
        colors.empty() ? Color{} : colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    particles_.push_back(p);
}

void ParticleSystem::Update() { Step(Time::DeltaTime()); }

void ParticleSystem::Step(float dt) {
    // A paused game has no time step, so nothing is emitted, moved or aged.
    if (dt <= 0) return;
    if (playing_) {
        float before = time_;
        time_ += dt;
        // A loop, because one long step can pass several bursts; the index moves on past each of
        // them.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
            if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // Carries the fraction over between frames. At rate 30 and steps of 0.016 s, owed_ goes
        // 0.48, 0.96, 1.44: the third step emits one piece and keeps 0.44. Truncating without the
        // carry would emit nothing at such a rate.
        owed_ += rate * dt;
        int whole = static_cast<int>(owed_);
        owed_ -= whole;
        Emit(whole);
        if (time_ >= duration) {
            if (looping) {
                // The remainder copes with a step longer than a cycle: 2.25 in a cycle of 1
                // becomes 0.25. The floor on the divisor avoids a remainder by zero, which is not
                // a number.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                nextBurst_ = 0;
                while (nextBurst_ < bursts.size() && bursts[nextBurst_].time < time_) ++nextBurst_;
            } else {
                playing_ = false;
            }
        }
    }
    // With drag 2 and a step of 0.1 s, 0.8 of the speed is kept. The floor at 0 stops a large drag
    // or a long step from turning pieces backwards.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removing pieces at the end of the step means Draw sees only ages below life, so its t stays
    // under 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

const Texture* ParticleSystem::LookTexture() {
    switch (look) {
        case ParticleLook::Disc:
            return &Shapes::Disc();
        case ParticleLook::Sprite:
            // Until the picture has a result there is no texture, and Draw skips the frame while
            // the simulation runs on.
            if (auto pic = picture_.Result()) return pic->texture.get();
            return nullptr;
        case ParticleLook::Square:
            break;
    }
    return &Shapes::Square();
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles_.empty()) return;
    const Texture* texture = LookTexture();
    if (!texture) return;
    vertices_.clear();
    indices_.clear();
    const Mat4* local = worldSpace ? nullptr : &GetObject().LocalToWorld();
    // An endColor left at the default Color means no tint.
    const bool tinted = !(endColor == Color{});
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        // Goes from 1 times the start size to endSize times it: size 0.2 and endSize 0.5 give 0.15
        // at half life.
        float size = p.size * (1 + (endSize - 1) * t);
        Color c = tinted ? Lerp(p.color, p.color * endColor, t) : p.color;
        // With fadeOut 0.3 a piece at t 0.85 has 0.15 / 0.3, half its opacity, left. Testing
        // fadeOut first avoids dividing by zero.
        if (fadeOut > 0 && t > 1 - fadeOut) c.a *= (1 - t) / fadeOut;
        Vec2 at = p.position;
        if (local) {
            Vec4 w = *local * Vec4(at.x, at.y, 0, 1);
            at = {w.x, w.y};
        }
        float r = p.rotation * kPi / 180.0f;
        // ax and ay are the quad's half width and half height, turned by the piece's rotation; the
        // four corners are sums and differences of them.
        Vec2 ax = Vec2{std::cos(r), std::sin(r)} * (size * aspect.x * 0.5f);
        Vec2 ay = Vec2{-std::sin(r), std::cos(r)} * (size * aspect.y * 0.5f);
        int base = static_cast<int>(vertices_.size());
        // The lower corners take v = 1 because a picture's rows run from the top down.
        vertices_.push_back({at - ax - ay, c, {0, 1}});
        vertices_.push_back({at + ax - ay, c, {1, 1}});
        vertices_.push_back({at + ax + ay, c, {1, 0}});
        vertices_.push_back({at - ax + ay, c, {0, 0}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    list.Triangles(texture, vertices_, indices_, additive ? Blend::Additive : Blend::Alpha);
}

}  // namespace engine
