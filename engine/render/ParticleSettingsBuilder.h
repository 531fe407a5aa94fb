#pragma once

#include <utility>
#include <vector>

#include "engine/render/ParticleSystem.h"

namespace engine {

/// Particle settings step by named step, from ParticleSystem::Settings' defaults; what a step
/// does not name keeps its default:
///   system.settings = ParticleSettingsBuilder().InWorld().Burst(0.5f, 12).Lifetime(0.2f, 0.4f).Build();
class ParticleSettingsBuilder {
public:
    using Settings = ParticleSystem::Settings;
    using Range = ParticleSystem::Range;

    /// Simulated in world space: a moving emitter leaves its particles where they flew.
    ParticleSettingsBuilder& InWorld() {
        return Set(settings_.simulationSpace, ParticleSystem::Space::World);
    }
    ParticleSettingsBuilder& InLocal() {
        return Set(settings_.simulationSpace, ParticleSystem::Space::Local);
    }
    ParticleSettingsBuilder& PlayOnAwake() { return Set(settings_.playOnAwake, true); }
    /// Runs on real time, slow motion or not.
    ParticleSettingsBuilder& OnRealTime() { return Set(settings_.useUnscaledTime, true); }
    ParticleSettingsBuilder& MaxParticles(int count) { return Set(settings_.maxParticles, count); }

    /// A cycle of duration seconds that emits count particles at its start.
    ParticleSettingsBuilder& Burst(float duration, int count) { return Bursts(duration, {{0.0f, count}}); }
    ParticleSettingsBuilder& Bursts(float duration, std::vector<ParticleSystem::Burst> bursts) {
        settings_.duration = duration;
        settings_.bursts = std::move(bursts);
        return *this;
    }

    ParticleSettingsBuilder& Emitter(ParticleSystem::Shape shape, float radius) {
        settings_.shape = shape;
        settings_.radius = radius;
        return *this;
    }
    /// Degrees from the system's up axis, for a cone.
    ParticleSettingsBuilder& ConeAngle(float degrees) { return Set(settings_.coneAngle, degrees); }

    /// Seconds.
    ParticleSettingsBuilder& Lifetime(float least, float most) {
        return Set(settings_.startLifetime, Range{least, most});
    }
    /// Units per second.
    ParticleSettingsBuilder& Speed(float least, float most) {
        return Set(settings_.startSpeed, Range{least, most});
    }
    ParticleSettingsBuilder& Size(float least, float most) {
        return Set(settings_.startSize, Range{least, most});
    }
    /// Start angle and turn, in degrees and degrees per second.
    ParticleSettingsBuilder& Spin(Range startRotation, Range angularVelocity) {
        settings_.startRotation = startRotation;
        settings_.angularVelocity = angularVelocity;
        return *this;
    }
    /// Each particle starts in a random mix of the two.
    ParticleSettingsBuilder& Colors(Color color, Color alternative) {
        settings_.startColor = color;
        settings_.startColorAlternative = alternative;
        return *this;
    }
    /// Times 9.81 downward.
    ParticleSettingsBuilder& Gravity(float modifier) { return Set(settings_.gravityModifier, modifier); }
    /// Fraction of speed lost per second.
    ParticleSettingsBuilder& Drag(float drag) { return Set(settings_.drag, drag); }
    /// Degrees per second about the system's up axis.
    ParticleSettingsBuilder& Orbit(float degreesPerSecond) {
        return Set(settings_.orbitalSpeed, degreesPerSecond);
    }
    ParticleSettingsBuilder& SizeOverLifetime(AnimationCurve curve) {
        return Set(settings_.sizeOverLifetime, std::move(curve));
    }
    ParticleSettingsBuilder& ColorOverLifetime(Gradient gradient) {
        return Set(settings_.colorOverLifetime, std::move(gradient));
    }

    Settings Build() const { return settings_; }

private:
    template <class T, class V>
    ParticleSettingsBuilder& Set(T& field, V&& value) {
        field = std::forward<V>(value);
        return *this;
    }

    Settings settings_;
};

}  // namespace engine
