#pragma once

#include "engine/base/math.h"

namespace wm {

/// The squared distance between two points, whatever their heights.
inline float SqrGroundDistance(Vec3 a, Vec3 b) {
    const Vec2 offset(a.x - b.x, a.z - b.z);
    return glm::dot(offset, offset);
}

/// The position in a record with the fields x, y and z.
template <class T>
Vec3 PositionOf(const T& record) {
    return {record.x, record.y, record.z};
}

template <class T>
void WritePosition(T& record, Vec3 position) {
    record.x = position.x;
    record.y = position.y;
    record.z = position.z;
}

}  // namespace wm
