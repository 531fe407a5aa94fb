/*
 * Copies vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component.
 */
#include "engine/physics/BulletConvert.h"

#include <LinearMath/btTransform.h>

namespace engine {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion FromBullet(const btQuaternion& q) {
    // The engine's quaternion takes w first, Bullet's takes it last; mixing the orders would still
    // compile but give another rotation.
    return {q.w(), q.x(), q.y(), q.z()};
}

btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

}  // namespace engine
