// Primitive mesh builders (cube, sphere, capsule, cylinder, plane, quad).
#include "engine/render/device/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::gfx {
namespace {

// Generates positions, normals, texture coordinates and triangle indices for the basic shapes.
// Each shape function fills a Builder, using Lathe for round sides, Disc for flat caps or Vertex
// and Quad directly, and then moves the mesh out. Triangles go through Triangle, which drops
// degenerate ones and reads positions back by index, so the vertices have to be added first.
// Segment, ring and cell counts are raised to a workable minimum before use, since they are
// divisors.
Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Builder {
  MeshData mesh;

  // The three arrays grow together, so the returned index addresses the same vertex in each of
  // them.
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uv0.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
  }

  // Skips triangles that collapse to a point or line (sphere poles).
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh.positions;
    Vec3 n = Cross(Sub(p[b], p[a]), Sub(p[c], p[a]));
    // The cross product is twice the triangle's area long, so this squared limit drops areas below
    // about 5e-8, including tiny triangles that are not fully collapsed.
    if (Dot(n, n) < 1e-14f) return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }

  // Corners as seen from outside: bottom-left, top-left, top-right, bottom-right.
  void Quad(uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
    Triangle(bl, tl, tr);
    Triangle(bl, tr, br);
  }

  // A surface of revolution around Y. Each profile point is (radius, y) with its normal's
  // (radial, y) components; rings go bottom to top.
  struct ProfilePoint {
    float radius, y, nr, ny, v;
  };
  void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (const ProfilePoint& pp : profile) {
      // Runs one past the last segment: the seam gets two vertices at the same place, with u = 0
      // and u = 1, so the texture does not run backwards across the last column. 20 segments make
      // 21 vertices per ring, which is the stride used below.
      for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / segments;
        float a = u * 2 * std::numbers::pi_v<float>;
        float s = std::sin(a), c = std::cos(a);
        Vertex({pp.radius * s, pp.y, pp.radius * c}, {pp.nr * s, pp.ny, pp.nr * c}, {u, pp.v});
      }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    // Written as j + 1 < size because size - 1 would wrap around for an empty profile.
    for (uint32_t j = 0; j + 1 < profile.size(); ++j) {
      for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        uint32_t lo = first + j * stride + i, hi = lo + stride;
        // Increasing angle runs to the viewer's left when seen from outside.
        Quad(lo + 1, hi + 1, hi, lo);
      }
    }
  }

  // Flat disc at height y facing up (+1) or down (-1).
  void Disc(float radius, float y, float facing, int segments) {
    Vec3 n{0, facing, 0};
    uint32_t centre = Vertex({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (int i = 0; i <= segments; ++i) {
      float a = static_cast<float>(i) / segments * 2 * std::numbers::pi_v<float>;
      float s = std::sin(a), c = std::cos(a);
      Vertex({radius * s, y, radius * c}, n, {0.5f + 0.5f * s, 0.5f + 0.5f * c});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
      // The order flips with the facing so that each disc winds clockwise when seen from the side
      // its normal points to.
      if (facing > 0)
        Triangle(centre, first + i, first + i + 1);
      else
        Triangle(centre, first + i + 1, first + i);
    }
  }
};

// Both halves are walked bottom to top, as Lathe needs: the lower from its pole to the equator,
// the upper from the equator to its pole. With 6 rings the lower half adds 7 points and the upper
// only 6. The v coordinate runs evenly from v0 to v1 with latitude.
void AddHemisphereRings(std::vector<Builder::ProfilePoint>& out, float radius, float centreY, int rings,
                        bool upper, float v0, float v1) {
  const float half = std::numbers::pi_v<float> * 0.5f;
  for (int j = 0; j <= rings; ++j) {
    float t = static_cast<float>(j) / rings;
    float lat = upper ? t * half : -half + t * half;
    float c = std::cos(lat), s = std::sin(lat);
    if (j == 0 && upper) continue;  // shares the equator ring with the part below
    out.push_back({radius * c, centreY + radius * s, c, s, v0 + (v1 - v0) * t});
  }
}

}  // namespace

MeshData Primitives::Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return Cube();
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return Quad();
  }
  // Reached only for a value outside the enumerators, which yields an empty mesh.
  return {};
}

MeshData Primitives::Cube(Vec3 size) {
  Builder b;
  const Vec3 h{size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
  struct Face {
    Vec3 n, up;
  };
  const Face faces[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}},
                        {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, -1}}};
  for (const Face& f : faces) {
    // Seen from outside, "right" is cross(n, up) in this left-handed space.
    Vec3 r = Cross(f.n, f.up);
    // Normal, right and up are perpendicular unit axes, so each component is 1 or -1 before
    // scaling. The first face's bottom-left corner is (-1, -1, -1), or (-0.5, -0.5, -0.5) at the
    // default size.
    auto corner = [&](float sr, float su) {
      return Vec3{(f.n.x + sr * r.x + su * f.up.x) * h.x, (f.n.y + sr * r.y + su * f.up.y) * h.y,
                  (f.n.z + sr * r.z + su * f.up.z) * h.z};
    };
    uint32_t bl = b.Vertex(corner(-1, -1), f.n, {0, 0});
    uint32_t tl = b.Vertex(corner(-1, 1), f.n, {0, 1});
    uint32_t tr = b.Vertex(corner(1, 1), f.n, {1, 1});
    uint32_t br = b.Vertex(corner(1, -1), f.n, {1, 0});
    b.Quad(bl, tl, tr, br);
  }
  // A member is not moved implicitly on return; without std::move the arrays would be copied.
  return std::move(b.mesh);
}

MeshData Primitives::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<Builder::ProfilePoint> profile;
  for (int j = 0; j <= rings; ++j) {
    float t = static_cast<float>(j) / rings;
    float lat = (t - 0.5f) * std::numbers::pi_v<float>;
    float c = std::cos(lat), s = std::sin(lat);
    profile.push_back({radius * c, radius * s, c, s, t});
  }
  Builder b;
  b.Lathe(profile, segments);
  return std::move(b.mesh);
}

MeshData Primitives::Capsule(float height, float radius, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  // Keeps c from going below zero, where the caps would pass through each other.
  height = std::max(height, 2 * radius);
  const float c = height * 0.5f - radius;  // centre height of each cap
  std::vector<Builder::ProfilePoint> profile;
  // Each cap takes the share of v that it has of the height: height 2 and radius 0.5 give 0.25,
  // leaving 0.25 to 0.75 for the straight side. The test avoids dividing zero by zero.
  const float vCap = height > 0 ? radius / height : 0.5f;
  AddHemisphereRings(profile, radius, -c, capRings, false, 0, vCap);
  // Adds the upper equator that AddHemisphereRings leaves out. At c = 0 it would coincide with the
  // lower equator, so the ring is left out and the shape becomes a sphere.
  if (c > 0) profile.push_back({radius, c, 1, 0, 1 - vCap});
  AddHemisphereRings(profile, radius, c, capRings, true, 1 - vCap, 1);
  Builder b;
  b.Lathe(profile, segments);
  return std::move(b.mesh);
}

MeshData Primitives::Cylinder(float height, float radius, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  Builder b;
  // The side and the caps have separate rim vertices, because the side needs horizontal normals
  // there and the caps vertical ones.
  b.Lathe({{radius, -h, 1, 0, 0}, {radius, h, 1, 0, 1}}, segments);
  b.Disc(radius, h, 1, segments);
  b.Disc(radius, -h, -1, segments);
  return std::move(b.mesh);
}

MeshData Primitives::Plane(float size, int cells) {
  cells = std::max(cells, 1);
  Builder b;
  const float h = size * 0.5f;
  const uint32_t stride = static_cast<uint32_t>(cells + 1);
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
      b.Vertex({-h + u * size, 0, -h + v * size}, {0, 1, 0}, {u, v});
    }
  }
  // Seen from above: +X is right, +Z is up.
  for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
      uint32_t bl = j * stride + i;
      // Vertices are stored row by row along X, so adding stride moves one cell towards +Z. With
      // 10 cells the first quad is 0, 11, 12, 1.
      b.Quad(bl, bl + stride, bl + stride + 1, bl + 1);
    }
  }
  return std::move(b.mesh);
}

MeshData Primitives::Quad(float size) {
  Builder b;
  const float h = size * 0.5f;
  // Same normal and corner order as the cube's first face, but lying at z = 0.
  const Vec3 n{0, 0, -1};
  uint32_t bl = b.Vertex({-h, -h, 0}, n, {0, 0});
  uint32_t tl = b.Vertex({-h, h, 0}, n, {0, 1});
  uint32_t tr = b.Vertex({h, h, 0}, n, {1, 1});
  uint32_t br = b.Vertex({h, -h, 0}, n, {1, 0});
  b.Quad(bl, tl, tr, br);
  return std::move(b.mesh);
}

}  // namespace engine::gfx
