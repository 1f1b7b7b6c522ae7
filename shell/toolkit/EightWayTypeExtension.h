/*
 * Names the eight directions and offers the same two operations for flat and for 3D input.
 */
#pragma once
// Eight-way direction of a stick input.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace com::tarvel::games {

// Numbered clockwise from north-east, with 0 kept for no direction.
enum class qv8WayType { None = 0, NorthEast = 1, East = 2, SouthEast = 3, South = 4, SouthWest = 5, West = 6, NorthWest = 7, North = 8 };

struct EightWayTypeExtension {
  static qv8WayType Get8WayType(const engine::Vector2& v);
  // Uses x and z as the stick's two axes; y is ignored.
  static qv8WayType Get8WayType(const engine::Vector3& v) { return Get8WayType(engine::Vector2(v.x, v.z)); }
  static engine::Vector2 ClampInput(const engine::Vector2& v);
  static engine::Vector2 ClampInput(const engine::Vector3& v) { return ClampInput(engine::Vector2(v.x, v.z)); }
};

}  // namespace com::tarvel::games
