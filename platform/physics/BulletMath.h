/*
 * Copies vectors, rotations and poses between the two libraries component by component, with no
 * change of axes or units.
 */
#pragma once

// Conversions between the engine's GLM values and Bullet's.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

inline btVector3 toBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(glm::vec3 position, glm::quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The glm::quat constructor takes w first, btQuaternion's takes it last.
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
