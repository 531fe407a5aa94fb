/*
 * Simulates particles and turns them into quads that face the camera. Playing a system rewinds its
 * cycle clock and puts it on the render system's live list, from which it is stepped once per Draw
 * until Step returns false. A step moves and ages the existing particles first, then emits what
 * the bursts and the steady rate owe for the same slice of time. Emission, motion and drawing
 * share particles_, whose positions are local or world by settings.simulationSpace, so all three
 * have to read that setting alike.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldQuad.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

float Pick(const ParticleSystem::Range& range) {
    return Random::Range(range.min, range.max);
}

// An even height z and an even angle cover the sphere's surface evenly, without crowding at the
// poles. The circle at height z has radius sqrt(1 - z * z): z = 0.6 gives 0.8.
Vector3 RandomUnitVector() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2.0f * Mathf::kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

void ParticleSystem::Awake() {
    particles_.reserve(MostAlive());  // room made with the system, not while it plays
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) PlaySelf();
}

// Clears at once rather than letting particles finish, because off the live list the render system
// no longer steps them. The lookup may find no render system, hence the null check.
void ParticleSystem::OnDisable() {
    StopSelf(true);
    playing_ = false;
    if (auto* system = scene().FindSystem<RenderSystem>()) system->Remove(*this);
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return PlaySelf();
    gameObject().VisitComponentsInChildren<ParticleSystem>(
        [](ParticleSystem* system) { system->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (!withChildren) return StopSelf(clear);
    gameObject().VisitComponentsInChildren<ParticleSystem>(
        [clear](ParticleSystem* system) { system->StopSelf(clear); }, true);
}

// Drops the living particles but leaves the emitting flag and the cycle clock alone, so a playing
// system carries on emitting.
void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    gameObject().VisitComponentsInChildren<ParticleSystem>(
        [](ParticleSystem* system) { system->particles_.clear(); }, true);
}

// Does nothing while already emitting, so a second call can't restart a cycle midway. After
// emission has ended it rewinds the clock but keeps the particles still alive, so those of two
// cycles can overlap.
void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled() || isEmitting()) return;
    playing_ = emitting_ = true;
    particles_.reserve(MostAlive());  // settings may have grown since Awake
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    WakeUp();
}

// With a lifetime of 2, a duration of 1, a rate of 10 and one burst of 5, the window is 2.1 s, the
// rate gives 21 + 1 = 22 and the burst 5 * (3 + 1) = 20, so room is made for 42, or for
// maxParticles if that is less.
size_t ParticleSystem::MostAlive() const {
    const auto cap = static_cast<size_t>(std::max(settings.maxParticles, 0));
    const float longest = std::max(settings.startLifetime.min, settings.startLifetime.max);
    const float duration = std::max(settings.duration, 1e-3f);
    // A particle outlives its lifetime by up to a step; a new cycle starts each duration, looping or played
    // again once the last has stopped emitting; the rate's rounding may add one.
    const float window = longest + 0.1f;
    const float cycles = std::ceil(window / duration) + 1.0f;
    float bursts = 0.0f;
    for (const Burst& burst : settings.bursts) bursts += static_cast<float>(std::max(burst.count, 0));
    const float rated =
        settings.rateOverTime > 0.0f ? std::ceil(settings.rateOverTime * window) + 1.0f : 0.0f;
    const float most = rated + bursts * cycles;
    return std::min(static_cast<size_t>(most), cap);
}

void ParticleSystem::StopSelf(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::WakeUp() {
    scene().System<RenderSystem>().SetLive(*this);
}

// Reads the transform once for the whole batch. It doesn't look at emitting_, which lets Simulate
// emit the last particles of a cycle that has just ended. Waking the system gets hand-emitted
// particles stepped and drawn.
void ParticleSystem::Emit(int count) {
    if (count <= 0 || !isActiveAndEnabled()) return;
    const Matrix4& toWorld = transform().localToWorldMatrix();
    const Quaternion rotation = transform().rotation();
    // Out of room (emitted by hand, as a blast's dust is), a system takes room for its cap at once rather
    // than again at each bigger emission.
    if (particles_.size() + static_cast<size_t>(count) > particles_.capacity())
        particles_.reserve(static_cast<size_t>(std::max(settings.maxParticles, 0)));
    for (int i = 0; i < count; ++i) EmitOne(toWorld, rotation);
    WakeUp();
}

void ParticleSystem::EmitOne(const Matrix4& toWorld, const Quaternion& worldRotation) {
    // The cap is enforced here, per particle, so a batch that overruns it is cut short and the
    // rest is dropped.
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    Vector3 position, direction;
    if (settings.shape == Shape::Sphere) {
        direction = RandomUnitVector();
        // The cube root keeps the density even through the ball: the inner half of the radius
        // holds an eighth of the volume, and a draw of 0.125 lands exactly at half the radius.
        position = direction * settings.radius * std::cbrt(Random::Value());
    } else {
        const Vector2 disc = Random::InsideUnitCircle();
        // The lean grows with the distance from the disc's middle: straight up at the centre, the
        // full cone angle at the rim. At 45 degrees the tangent is 1, so a rim point heads along
        // (1, 1, 0) normalised. The clamp stops short of 90, where the tangent runs off to
        // infinity.
        const float spread = std::tan(Mathf::Clamp(settings.coneAngle, 0.0f, 89.0f) * Mathf::kDeg2Rad);
        position = Vector3(disc.x, 0.0f, disc.y) * settings.radius;
        direction = glm::normalize(Vector3(disc.x * spread, 1.0f, disc.y * spread));
    }
    Particle p;
    const float speed = Pick(settings.startSpeed);
    if (settings.simulationSpace == Space::World) {
        p.position = Vector3(toWorld * Vector4(position, 1.0f));
        // Only the rotation is applied, so the transform's scale moves the starting point but
        // doesn't change the speed.
        p.velocity = worldRotation * direction * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // The floor keeps the lifetime above zero, since AppendQuads divides by it.
    p.lifetime = std::max(Pick(settings.startLifetime), 1e-3f);
    p.size = Pick(settings.startSize);
    p.rotation = Pick(settings.startRotation);
    p.angularVelocity = Pick(settings.angularVelocity);
    p.color = Color::Lerp(settings.startColor, settings.startColorAlternative, Random::Value());
    particles_.push_back(p);
}

// The range includes its start and excludes its end, so a burst on the border of two steps fires
// once: one at 0.5 is skipped by 0.4 to 0.5 and taken by 0.5 to 0.6.
void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& burst : settings.bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

bool ParticleSystem::Step() {
    Simulate(settings.useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
    return isEmitting() || !particles_.empty();
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    // Moving comes before emitting, so a new particle is first drawn at its starting point with
    // age 0.
    Advance(deltaTime);
    if (!isEmitting()) return;
    const float duration = std::max(settings.duration, 1e-3f);
    const float from = time_;
    time_ += deltaTime;
    const float cycleEnd = std::min(time_, duration);
    FireBursts(from, cycleEnd);
    emitDebt_ += settings.rateOverTime * (cycleEnd - from);
    if (time_ >= duration) {
        if (settings.looping) {
            // The step is split at the cycle's end. With a duration of 1, a step of 0.2 from 0.9
            // covers 0.9 to 1.0 above and then 0 to 0.1 here, so bursts early in the new cycle
            // aren't missed and the rate is owed for the full 0.2.
            time_ = std::fmod(time_ - duration, duration);
            FireBursts(0.0f, time_);
            emitDebt_ += settings.rateOverTime * time_;
        } else {
            time_ = duration;
            emitting_ = false;
        }
    }
    // The small allowance keeps steps that add up to whole particles from losing one to rounding.
    const int due = static_cast<int>(emitDebt_ + 1e-4f);
    // The fraction is carried over: at 25 a second, steps of 0.1 owe 2.5, so two come out now and
    // three on the next step.
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Advance(float dt) {
    const bool world = settings.simulationSpace == Space::World;
    Vector3 gravity(0.0f, -kGravity * settings.gravityModifier, 0.0f);
    Vector3 axis(0.0f, 1.0f, 0.0f), centre(0.0f);
    if (world) {
        axis = transform().up();
        centre = transform().position();
    } else {
        // Local velocities turn with the system, so gravity is brought into its frame to keep
        // pulling straight down in the world.
        gravity = glm::inverse(transform().rotation()) * gravity;
    }
    const Quaternion swirl = Rotation::AngleAxis(settings.orbitalSpeed * dt, axis);
    // Clamped so that a strong drag or a long step stops a particle instead of throwing it
    // backwards. A drag of 2 over 0.1 s keeps 0.8 of the velocity.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        if (settings.orbitalSpeed != 0.0f) {
            p.position = centre + swirl * (p.position - centre);
            // The velocity turns along with the position, so the particle's own motion bends with
            // the swirl.
            p.velocity = swirl * p.velocity;
        }
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removing the expired after the loop leaves each survivor's age below its lifetime, so the
    // curves are read at less than 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AppendQuads(std::vector<QuadVertex>& out, const Vector3& cameraRight,
                                 const Vector3& cameraUp) const {
    const bool local = settings.simulationSpace == Space::Local;
    const Matrix4& toWorld = transform().localToWorldMatrix();
    const bool sized = !settings.sizeOverLifetime.keys().empty();
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        // Half the width, since the corners are laid out from the centre. The transform's scale
        // isn't applied to it, even in local space.
        const float half = 0.5f * p.size * (sized ? settings.sizeOverLifetime.Evaluate(t) : 1.0f);
        if (half <= 0.0f) continue;
        const Vector3 c = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
        const float angle = p.rotation * Mathf::kDeg2Rad;
        // The camera's axes turned by the particle's angle within the picture plane: at 90 degrees
        // r points along the camera's up and u along its left.
        const Vector3 r = (std::cos(angle) * cameraRight + std::sin(angle) * cameraUp) * half;
        const Vector3 u = (std::cos(angle) * cameraUp - std::sin(angle) * cameraRight) * half;
        const Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        AppendWorldQuad(out, corners, {0, 0}, {1, 1}, p.color * settings.colorOverLifetime.Evaluate(t),
                        QuadStyle::Textured);
    }
}

// The system's own origin and not the middle of its particles, as the whole system is sorted as
// one item.
Vector3 ParticleSystem::worldCentre() const {
    return transform().position();
}

const std::shared_ptr<const Texture>& ParticleSystem::DefaultTexture() {
    static const std::shared_ptr<const Texture> dot = [] {
        constexpr int kSize = 64;
        auto texture = std::make_shared<Texture>(kSize, kSize, Color::White());
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Vector2 d = (Vector2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
                // Falls from 1 at the middle to 0 at the inscribed circle, then is smoothed so the
                // edge has no visible crease: halfway out, fade is 0.5 and so is the alpha.
                const float fade = Mathf::Clamp01(1.0f - glm::length(d));
                texture->SetPixel(x, y, {1, 1, 1, fade * fade * (3.0f - 2.0f * fade)});
            }
        return std::shared_ptr<const Texture>(std::move(texture));
    }();
    return dot;
}

}  // namespace engine
