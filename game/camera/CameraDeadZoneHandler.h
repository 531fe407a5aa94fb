#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

/// A box the followed target may move in without moving the camera. It sits _zFocusPoint ahead of
/// this object (the follower's own), so it travels with the camera.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// the follower's own hook: SimpleCameraFollower passes its target through one found on its object.
class CameraDeadZoneHandler : public engine::Component {
public:
    /// The zone's centre while position is inside it; outside, the centre moved by how far position
    /// has left the zone.
    engine::Vector3 Modify(const engine::Vector3& position);

    /// Take the focus distance from the main camera's z (minus it) on every use.
    bool _takeCameraZ = false;
    /// Distance along world +z from this object to the zone's centre.
    float _zFocusPoint = 15.0f;
    /// Its size is configured; its centre is recomputed on every use.
    engine::Bounds _deadZoneBounds;
};
