#pragma once

#include "engine/physics/PhysicsTypes.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace engine {

// Between the engine's math types and Bullet's (single precision both).
btVector3 ToBullet(const Vector3& v);
Vector3 FromBullet(const btVector3& v);
btQuaternion ToBullet(const Quaternion& q);
Quaternion FromBullet(const btQuaternion& q);
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& t);

}  // namespace engine
