#pragma once
// ParticleSystem: many small short-lived pieces, for a win's confetti and for sparkles. Pieces
// are emitted continuously (`rate` per second while playing) and in bursts (`count` at `time`
// seconds into each cycle of `duration`), from a point, a circle, a box or in a cone, then fly
// with their own speed, spin and gravity, growing or shrinking, turning towards an end colour and
// fading over their life.
// Randomness comes from engine::Random, so a seeded run repeats exactly. Game time drives it
// (a paused game holds its confetti in the air).
//
// Pieces are squares (stretched by `aspect` into confetti strips), soft discs, or a picture.

#include <memory>
#include <vector>

#include "engine/content/assets.h"
#include "engine/render/draw.h"
#include "engine/render/picture.h"

namespace engine {

enum class ParticleShape { Point, Circle, Box, Cone };
enum class ParticleLook { Square, Disc, Sprite };

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::pair<const char*, ParticleShape> entries[] = {{"point", ParticleShape::Point},
                                                                        {"circle", ParticleShape::Circle},
                                                                        {"box", ParticleShape::Box},
                                                                        {"cone", ParticleShape::Cone}};
};
template <>
struct EnumNames<ParticleLook> {
    static constexpr std::pair<const char*, ParticleLook> entries[] = {
        {"square", ParticleLook::Square}, {"disc", ParticleLook::Disc}, {"sprite", ParticleLook::Sprite}};
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    static void Describe(Fields<ParticleBurst>& f) {
        f.Optional("time", &ParticleBurst::time);
        f.Optional("count", &ParticleBurst::count);
    }
};

class ParticleSystem : public Renderable {
public:
    bool playOnAwake = true;
    bool looping = false;
    float duration = 1;  // seconds of one cycle
    float rate = 0;      // pieces per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 400;

    ParticleShape shape = ParticleShape::Point;
    float radius = 0.5f;   // circle, and the cone's mouth
    Vec2 boxSize{1, 1};    // box
    float direction = 90;  // degrees from +x, for the cone and for point and box emission
    float spread = 360;    // degrees of the cone around `direction`

    Vec2 lifetime{1, 1.5f};  // seconds, from and to
    Vec2 speed{2, 4};        // units per second
    Vec2 gravity{0, -6};     // units per second squared
    float drag = 0;          // fraction of speed lost per second
    Vec2 startSize{0.1f, 0.2f};
    float endSize = 1;  // size at the end of life, times the start size
    Vec2 startRotation{0, 360};
    Vec2 spin{-360, 360};  // degrees per second
    Vec2 aspect{1, 1};     // width and height of a piece, times its size
    std::vector<Color> colors{Color{}};
    Color endColor;        // a piece's colour is tinted towards its own times this by its end
    float fadeOut = 0.3f;  // the last part of life over which a piece fades
    ParticleLook look = ParticleLook::Square;
    AssetPath sprite;
    bool additive = false;
    bool worldSpace = true;

    static void Describe(Fields<ParticleSystem>& f);

    void Play();
    /// Ends emission; pieces in flight live out their lives.
    void Stop();
    /// Stops and removes every piece.
    void Clear();
    /// Emits `count` pieces now.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    /// Playing, or pieces still in flight.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    void Start() override;
    void Update() override;
    void Draw(DrawList& list) override;
    void OnDestroy() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, rotation, spin;
        Color color;
    };
    void Spawn();
    void Step(float dt);
    const Texture* LookTexture();

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    AssetHandle<Picture> picture_;
    float time_ = 0;
    float owed_ = 0;  // fractional pieces of continuous emission
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
};

}  // namespace engine
