#pragma once

#include "engine/core/Component.h"

/// One ball icon of the basket score: pops in when lit, hidden when not.
class UIBallVisibilityHandler : public engine::Component {
public:
    /// Shown: from scale zero to full over 0.5 s of real time with an overshoot. Hidden: at scale zero.
    void Enable(bool isEnabled);

    engine::Transform* _ballTransform = nullptr;

    static constexpr float kPopDuration = 0.5f;
};
