#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/ScoreType.h"

namespace engine {
class UiLabel;
}

/// A HUD counter: a number beside an icon. Every new text pulses the number; a pulse still running
/// starts over.
class ScoreUIController : public engine::Component {
public:
    void SetText(std::string scoreText);
    /// Where items flying into this counter aim.
    engine::Transform* ImageTransform() const { return _imageTransform; }

    glm::vec3 InitialScale{1.0f};
    glm::vec3 TargetScale{1.25f};
    ScoreType type = ScoreType::Coin;
    engine::Transform* _imageTransform = nullptr;
    engine::UiLabel* _scoreText = nullptr;

    /// Game seconds to the top of the pulse; it comes back as long.
    static constexpr float kPulseDuration = 0.2f;

private:
    engine::TweenHandle _scaleTween;
};
