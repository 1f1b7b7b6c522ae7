#pragma once
// Builders for the built-in primitive meshes, in the game's left-handed Y-up Z-forward space,
// sized like the primitives the game's content was made with. Front faces wind clockwise as
// seen from outside (cross(b - a, c - a) points out of the surface).
#include "engine/render/device/MeshData.h"

namespace engine::gfx {

enum class PrimitiveType : uint8_t { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Primitives {
 public:
  // Segment counts are kept modest: the game draws thousands of these on software GL.
  static constexpr int kRoundSegments = 20;
  static constexpr int kSphereRings = 12;

  static MeshData Build(PrimitiveType type);
  // Axis-aligned box centred on the origin; 1 m by default.
  static MeshData Cube(Vec3 size = {1, 1, 1});
  // Diameter 1 by default.
  static MeshData Sphere(float radius = 0.5f, int segments = kRoundSegments, int rings = kSphereRings);
  // Along Y, total height including the caps (clamped to at least 2 * radius).
  static MeshData Capsule(float height = 2, float radius = 0.5f, int segments = kRoundSegments,
                          int capRings = kSphereRings / 2);
  // Along Y with flat caps.
  static MeshData Cylinder(float height = 2, float radius = 0.5f, int segments = kRoundSegments);
  // 10 x 10 m in XZ facing +Y, 10 x 10 cells.
  static MeshData Plane(float size = 10, int cells = 10);
  // 1 x 1 m in XY facing -Z (towards a camera looking along +Z).
  static MeshData Quad(float size = 1);
};

}  // namespace engine::gfx
