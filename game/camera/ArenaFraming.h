#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"

class SimpleCameraFollower;

/// What the interface keeps for itself along the screen's top and bottom edges, in the overlay's
/// reference pixels (1080 × 1920 fitted whole, so a taller phone keeps these bands at the same
/// pixel height and a wider screen scales them with its height).
struct ScreenInsets {
    float top = 0.0f;
    float bottom = 0.0f;
};

/// A camera spot that frames a box (about the play plane) for a camera looking along +z.
struct FramingInput {
    engine::Bounds box;
    float fieldOfViewDegrees = 60.0f;
    float aspect = 1.0f;
    /// Screen fractions from the bottom between which the box must lie.
    float bandBottom = 0.0f;
    float bandTop = 1.0f;
    /// Fraction of the screen's width kept clear at each side.
    float sideMargin = 0.0f;
};
/// The nearest camera position that shows the whole box inside the band and the side margins:
/// whichever of height and width is tighter sets the distance, and the box sits in the middle of
/// the band's spare height.
engine::Vector3 FrameBox(const FramingInput& input);
/// The band the insets leave free on a screen of this aspect, as screen fractions from the bottom.
void FreeBand(const ScreenInsets& insets, engine::Vector2 referenceResolution, float aspect, float& bottom,
              float& top);

/// Derives the camera's menu and play spots from what must be seen and what the interface covers,
/// so that at every screen shape the level (and in play the whole reach of the arena) stays in view
/// and clear of the overlay. It sets the follower's offsets (its target stands at the origin) when
/// a level loads, when the phase changes and when the screen's shape changes.
class ArenaFraming : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// Re-frames for the current level and screen; the follower takes the spot of its phase.
    void Frame();
    const engine::Vector3& MenuSpot() const { return _menuSpot; }
    const engine::Vector3& PlaySpot() const { return _playSpot; }

    SimpleCameraFollower* _follower = nullptr;
    /// The level's own content as it stands now (wall, basket, characters); framed in the menu and in play.
    std::function<engine::Bounds()> _levelContent;
    /// Every place a ball or a character can reach during play, beyond the level's content.
    engine::Bounds _playReach;
    ScreenInsets _menuInsets;
    ScreenInsets _playInsets;
    engine::Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _sideMargin = 0.02f;

private:
    void OnLevelLoaded(int levelIndex);
    void ToMenu(int levelIndex);
    void ToPlay(int levelIndex);
    void Apply();

    engine::Vector3 _menuSpot{0.0f};
    engine::Vector3 _playSpot{0.0f};
    float _framedAspect = 0.0f;
    bool _inPlay = false;
};
