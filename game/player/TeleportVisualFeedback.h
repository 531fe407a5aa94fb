#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"

/// Stages a character's jump to its ball: a flash where it leaves, the character hidden for a
/// moment, a flash where it arrives. All on real time, so the slow motion of aiming does not
/// stretch it.
class TeleportVisualFeedback : public engine::Component {
public:
    /// A teleport began (the departure flash shows).
    engine::Event<> TeleportStartedEvent;

    void Awake() override;

    /// Hides player, and after the jump places the arrival flash at teleportPosition() (asked then,
    /// so a rolling ball is met where it is), shows player, ends the teleport and only then runs
    /// teleportFinishCallback. Ignored while a teleport runs: its callback never runs.
    void Teleport(engine::GameObject& player, std::function<glm::vec3()> teleportPosition,
                  std::function<void()> teleportFinishCallback);
    bool IsTeleporting() const { return _isTeleporting; }

    engine::Transform* _startTransform = nullptr;
    engine::Transform* _endTransform = nullptr;
    float _startAppearDuration = 0.1f;
    float _endAppearDuration = 0.1f;
    float _delayBeforePlayerHide = 0.05f;
    float _delayBeforePlayerMove = 0.15f;
    float _endDisappearDuration = 0.5f;

private:
    void PlayDeparture(const glm::vec3& position);

    engine::SequenceHandle _startTransformSequence;
    engine::SequenceHandle _endTransformSequence;
    bool _isTeleporting = false;
};
