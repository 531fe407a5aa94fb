#include "game/camera/SimpleCameraFollower.h"

#include "engine/core/GameObject.h"
#include "game/camera/CameraDeadZoneHandler.h"
#include "game/camera/IPositionModifier.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

void SimpleCameraFollower::Awake() {
    // A scene without the level cycle (a viewer, a test bench) just follows.
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->LevelLoadedEvent.Subscribe(this, &SimpleCameraFollower::OnLevelLoaded);
        levels->NextLevelLoadedEvent.Subscribe(this, &SimpleCameraFollower::ToMenu);
    }
    if (GameManager* game = GameManager::Instance()) {
        game->LevelStartEvent.Subscribe(this, &SimpleCameraFollower::ToPlay);
        game->LevelRestartEvent.Subscribe(this, &SimpleCameraFollower::ToMenu);
        game->LevelReplayEvent.Subscribe(this, &SimpleCameraFollower::ToMenu);
    }
    _cameraDeadZoneHandler = gameObject().GetComponent<CameraDeadZoneHandler>();
    _positionModifier = gameObject().GetComponent<IPositionModifier>();
    UpdateGoal();
}

void SimpleCameraFollower::Update() {
    if (_shouldFollow) UpdateGoal();
    if (!AtRest()) Glide();
}

// A load always comes with the menu: the camera is put on its menu spot at once, so the new
// level never shows the camera travelling from where the last one ended.
void SimpleCameraFollower::OnLevelLoaded(int levelIndex) {
    ToMenu(levelIndex);
    UpdatePositionImmediately();
}

void SimpleCameraFollower::ToMenu(int) {
    _offset = _menuOffset;
}

void SimpleCameraFollower::ToPlay(int) {
    _offset = _playOffset;
}

void SimpleCameraFollower::UpdateGoal() {
    engine::Vector3 follow = FollowedPosition();
    if (_cameraDeadZoneHandler) follow = _cameraDeadZoneHandler->Modify(follow);
    if (_positionModifier) follow = _positionModifier->Modify(follow);
    _moveToPosition = follow + _offset;
}
