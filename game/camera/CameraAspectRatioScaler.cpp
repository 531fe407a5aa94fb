/*
 * Compares the main camera's aspect each frame with the last one handled and, when it differs,
 * places the object afresh from its creation position, so successive corrections don't add up.
 */
#include "game/camera/CameraAspectRatioScaler.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

void CameraAspectRatioScaler::Awake() {
    _originPosition = transform().localPosition();
    Apply();
}

void CameraAspectRatioScaler::Update() {
    Apply();
}

float CameraAspectRatioScaler::Correction(float cameraAspect) const {
    if (_referenceResolution.x == 0.0f || _referenceResolution.y == 0.0f || !(cameraAspect > 0.0f))
        return 0.0f;
    // With a 1080 x 1920 reference (0.5625), a camera aspect of 0.45 gives 1 - 1.25 = -0.25, and
    // 0.75 gives 1 - 0.75 = 0.25.
    return 1.0f - (_referenceResolution.x / _referenceResolution.y) / cameraAspect;
}

void CameraAspectRatioScaler::Apply() {
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera || _referenceResolution.x == 0.0f || _referenceResolution.y == 0.0f) return;
    const float aspect = camera->aspect();
    // _appliedAspect starts at 0, so the first positive aspect gets through, even one equal to the
    // reference.
    if (aspect == _appliedAspect) return;
    _appliedAspect = aspect;
    // The axes as the parent sees them, since they move a local position.
    engine::Transform& node = transform();
    const engine::Quaternion& rotation = node.localRotation();
    const engine::Vector3 move = _zoomFactor.x * (rotation * engine::Vector3(1, 0, 0)) +
                                 _zoomFactor.y * (rotation * engine::Vector3(0, 1, 0)) +
                                 _zoomFactor.z * (rotation * engine::Vector3(0, 0, 1));
    node.SetLocalPosition(_originPosition + Correction(aspect) * move);
}
