#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

class BotJoystickController;

/// The drag both throw routines play on the bot's joystick, as a human would: after a wait the
/// tap (the character takes its ball), after a wait the aim and a move, after a wait the release
/// (the character throws), then a pause and the end. Every wait is drawn as the sequence is built,
/// each uniform in [kMinWait, kMaxWait]; the closing pause is endPause plus a uniform [0, 1]. It
/// runs on game time, so slow motion stretches it, and it dies with the joystick's object.
struct BotDragSequence {
    static constexpr float kMinWait = 0.2f;
    static constexpr float kMaxWait = 0.5f;

    /// releaseArrow gives the arrow factor at the release; beforeRelease (may be empty) runs between
    /// setting it and releasing; finish (may be empty) runs at the end. Killing the handle without
    /// completing it runs nothing further.
    static engine::SequenceHandle Play(BotJoystickController& joystick, const glm::vec3& aimArrow,
                                       std::function<glm::vec3()> releaseArrow,
                                       engine::TweenCallback beforeRelease, float endPause,
                                       engine::TweenCallback finish);
};
