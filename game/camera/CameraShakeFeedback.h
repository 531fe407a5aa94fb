#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "toolkit/utils/FloatRange.h"

class BallController;
class BasketController;
class PlayerController;
class ShakeableTransform;

/// Shakes the camera where a player feels a hit: a blast of bricks (the more bricks, the harder), a
/// character struck by a ball, a ball through the basket.
class CameraShakeFeedback : public engine::Component {
public:
    void Awake() override;

    /// The stress a blast of this many bricks adds; 0 for none.
    float BlastStress(int bricks) const;

    ShakeableTransform* _shakeableTransform = nullptr;
    std::vector<BallController*> _balls;
    std::vector<PlayerController*> _characters;
    /// Optional.
    BasketController* _basket = nullptr;
    /// Stress of a one-brick blast, and of a blast of _bigBlastBricks or more.
    FloatRange _blastStress{0.2f, 0.6f};
    int _bigBlastBricks = 14;
    float _characterHitStress = 0.5f;
    float _basketStress = 0.35f;
};
