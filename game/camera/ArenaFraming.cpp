#include "game/camera/ArenaFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/camera/SimpleCameraFollower.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

engine::Vector3 FrameBox(const FramingInput& input) {
    const float tanHalf = std::tan(glm::radians(input.fieldOfViewDegrees) * 0.5f);
    const engine::Vector3 min = input.box.min(), max = input.box.max();
    // In clip units (-1..1) of the screen's height: where the band lies.
    const float low = 2.0f * input.bandBottom - 1.0f;
    const float high = 2.0f * input.bandTop - 1.0f;
    const float usableWidth = std::max(1e-3f, 1.0f - 2.0f * input.sideMargin);
    const float byHeight = (max.y - min.y) / (tanHalf * std::max(1e-3f, high - low));
    const float byWidth = 0.5f * (max.x - min.x) / (tanHalf * input.aspect * usableWidth);
    const float distance = std::max(byHeight, byWidth);
    const float y = 0.5f * (min.y + max.y) - distance * tanHalf * 0.5f * (low + high);
    // Measured to the box's near face, where its edges spread farthest on the screen.
    return {0.5f * (min.x + max.x), y, min.z - distance};
}

void FreeBand(const ScreenInsets& insets, engine::Vector2 reference, float aspect, float& bottom,
              float& top) {
    // The overlay fits its reference rectangle whole: screen pixels per reference pixel over the
    // screen's height depends on the aspect alone.
    const float scaleOverHeight = std::min(aspect / reference.x, 1.0f / reference.y);
    bottom = insets.bottom * scaleOverHeight;
    top = 1.0f - insets.top * scaleOverHeight;
}

void ArenaFraming::Awake() {
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->LevelLoadedEvent.Subscribe(this, &ArenaFraming::OnLevelLoaded);
        levels->NextLevelLoadedEvent.Subscribe(this, &ArenaFraming::ToMenu);
    }
    if (GameManager* game = GameManager::Instance()) {
        game->LevelStartEvent.Subscribe(this, &ArenaFraming::ToPlay);
        game->LevelRestartEvent.Subscribe(this, &ArenaFraming::ToMenu);
        game->LevelReplayEvent.Subscribe(this, &ArenaFraming::ToMenu);
    }
    Frame();
    if (_follower) _follower->UpdatePositionImmediately();
}

// Only a change of the screen's shape moves the spots between level events.
void ArenaFraming::Update() {
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (camera && camera->aspect() != _framedAspect) Frame();
}

void ArenaFraming::Frame() {
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return;
    _framedAspect = camera->aspect();
    FramingInput input;
    input.fieldOfViewDegrees = camera->fieldOfView();
    input.aspect = _framedAspect;
    input.sideMargin = _sideMargin;

    engine::Bounds content = _levelContent ? _levelContent() : _playReach;
    input.box = content;
    FreeBand(_menuInsets, _referenceResolution, _framedAspect, input.bandBottom, input.bandTop);
    _menuSpot = FrameBox(input);

    content.Encapsulate(_playReach);
    input.box = content;
    FreeBand(_playInsets, _referenceResolution, _framedAspect, input.bandBottom, input.bandTop);
    _playSpot = FrameBox(input);
    Apply();
}

void ArenaFraming::Apply() {
    if (!_follower) return;
    _follower->_menuOffset = _menuSpot;
    _follower->_playOffset = _playSpot;
    _follower->_offset = _inPlay ? _playSpot : _menuSpot;
}

// The follower snaps to its menu spot on a load, whichever of us hears the load first.
void ArenaFraming::OnLevelLoaded(int levelIndex) {
    ToMenu(levelIndex);
    if (_follower) _follower->UpdatePositionImmediately();
}

void ArenaFraming::ToMenu(int) {
    _inPlay = false;
    Frame();
}

void ArenaFraming::ToPlay(int) {
    _inPlay = true;
    Frame();
}
