#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Gradient.h"

namespace engine {

class Texture;
struct QuadVertex;

struct Particle {
    Vector3 position{0.0f};  // local or world, as the system simulates
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees, in the picture plane
    float angularVelocity = 0.0f;
    Color color = Color::White();
};

/// Camera-facing particles: bursts and a steady rate, random start values, size and colour over
/// their life, gravity, a swirl about the system's up axis, emitted from a sphere or an upward cone.
/// Only a playing system or one with particles left costs anything per frame; the render system
/// steps it after LateUpdate.
class ParticleSystem final : public Component {
public:
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };
    enum class Shape : uint8_t { Sphere, Cone };
    enum class Space : uint8_t { Local, World };

    struct Settings {
        float duration = 1.0f;
        bool looping = false;
        bool playOnAwake = false;
        bool useUnscaledTime = false;
        Space simulationSpace = Space::Local;
        int maxParticles = 1000;

        Range startLifetime{1.0f, 1.0f};
        Range startSpeed{2.0f, 2.0f};
        Range startSize{0.1f, 0.1f};
        Range startRotation{0.0f, 0.0f};    // degrees
        Range angularVelocity{0.0f, 0.0f};  // degrees per second
        Color startColor = Color::White();
        Color startColorAlternative = Color::White();  // each particle picks a random mix of the two
        float gravityModifier = 0.0f;                  // times 9.81 downward
        float drag = 0.0f;                             // fraction of speed lost per second

        float rateOverTime = 0.0f;  // particles per second while emitting
        std::vector<Burst> bursts;

        Shape shape = Shape::Cone;
        float radius = 0.1f;
        float coneAngle = 25.0f;  // degrees from the system's up axis

        AnimationCurve sizeOverLifetime;  // multiplies the start size by normalised age; no keys: 1
        Gradient colorOverLifetime;       // multiplies the start colour by normalised age
        float orbitalSpeed = 0.0f;        // degrees per second about the system's up axis

        std::shared_ptr<const Texture> texture;  // null: a soft round dot
        int sortingOrder = 0;
    };

    Settings settings;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts from the top of its cycle unless it is already emitting; with children, every
    /// particle system below plays too.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles alive finish their lives unless clear is set.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Emits count particles at once, playing or not.
    void Emit(int count);

    /// Emitting, or stopped by the end of its cycle with particles still alive.
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float cycleTime() const { return time_; }

    /// Advances by the scene's step (scaled or not, as set). False once nothing is left to do.
    bool Step();
    void Simulate(float deltaTime);
    /// Camera-facing quads in world space.
    void AppendQuads(std::vector<QuadVertex>& out, const Vector3& cameraRight, const Vector3& cameraUp) const;
    /// The position the sorted pass measures from.
    Vector3 worldCentre() const;

    static const std::shared_ptr<const Texture>& DefaultTexture();

private:
    friend class RenderSystem;

    void PlaySelf();
    void StopSelf(bool clear);
    /// The most particles its rate and bursts have alive at once: what they emit within the longest lifetime,
    /// a cycle's bursts for each cycle that starts in it, up to maxParticles.
    size_t MostAlive() const;
    void EmitOne(const Matrix4& toWorld, const Quaternion& worldRotation);
    void FireBursts(float from, float to);
    void Advance(float deltaTime);
    void WakeUp();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    uint32_t slot_ = UINT32_MAX;  // in the render system's live list
};

}  // namespace engine
