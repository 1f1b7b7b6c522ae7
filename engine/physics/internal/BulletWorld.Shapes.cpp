// Bullet shapes for colliders, and the mass figures of a solid.
#include "engine/physics/internal/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.005f;

// Sizes must stay positive under a mirroring scale. Offsets and mesh points use the signed scale
// instead, which BuildShape keeps in n.scale.
Vector3 AbsScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// Splits the hull into tetrahedra around an inner point and sums their signed volumes. With fewer
// than four points, or a hull of fewer than four vertices, it returns with out and planes
// untouched.
void HullProperties(const std::vector<btVector3>& points, MassShape& out, std::vector<btVector4>* planes) {
  btConvexHullComputer hull;
  if (points.size() < 4) return;
  hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
  if (hull.vertices.size() < 4) return;
  // The mean of the vertices lies within the convex hull, so the tetrahedra of all consistently
  // wound faces share one sign and add up rather than cancel.
  btVector3 ref(0, 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i) ref += hull.vertices[i];
  ref /= static_cast<btScalar>(hull.vertices.size());
  double vol = 0;
  btVector3 cen(0, 0, 0);
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* e0 = &hull.edges[hull.faces[f]];
    const btVector3& v0 = hull.vertices[e0->getSourceVertex()];
    const btConvexHullComputer::Edge* e = e0->getNextEdgeOfFace();
    btVector3 normal(0, 0, 0);
    // Fans the face from v0: a four-cornered face gives (v0, v1, v2) and (v0, v2, v3). The walk
    // ends at the edge that leads back to v0.
    while (e->getTargetVertex() != e0->getSourceVertex()) {
      const btVector3& v1 = hull.vertices[e->getSourceVertex()];
      const btVector3& v2 = hull.vertices[e->getTargetVertex()];
      const btScalar v = (v0 - ref).dot((v1 - ref).cross(v2 - ref)) / 6.0f;
      vol += v;
      cen += v * (ref + v0 + v1 + v2) / 4.0f;
      normal += (v1 - v0).cross(v2 - v0);
      e = e->getNextEdgeOfFace();
    }
    // A face of almost no area has no usable direction and gives no plane. For the others, a point
    // p is on the inner side when dot(n, p) <= d.
    if (planes && normal.length2() > 1e-20f) {
      normal.normalize();
      if (normal.dot(v0 - ref) < 0) normal = -normal;
      planes->push_back(btVector4(normal.x(), normal.y(), normal.z(), normal.dot(v0)));
    }
  }
  // The sign of vol depends on the winding only. The volume drops it, while the centroid divides
  // by the signed value because cen carries the same sign. A flat hull keeps the centroid it came
  // with.
  const double absVol = std::fabs(vol);
  out.volume = static_cast<float>(absVol);
  if (absVol > 1e-12) out.centroid = FromBt(cen / static_cast<btScalar>(vol));
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (int i = 0; i < hull.vertices.size(); ++i) {
    lo.setMin(hull.vertices[i]);
    hi.setMax(hull.vertices[i]);
  }
  // The inertia is that of a solid box with the hull's extents, per unit mass: half extents 1, 2,
  // 3 give (4 + 9) / 3 = 4.33 about x.
  const btVector3 h = (hi - lo) * 0.5f;
  out.inertia = Vector3(h.y() * h.y() + h.z() * h.z(), h.x() * h.x() + h.z() * h.z(), h.x() * h.x() + h.y() * h.y()) / 3.0f;
}

// Member order matters: destruction runs backwards, so the tree goes before the index array it
// reads, and the array before the mesh whose buffers it points into.
struct MeshHolder {
  std::shared_ptr<const CollisionMesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

}  // namespace

void BulletWorld::FreeShape(ColliderNode& n) {
  // The shape goes first, since it may point into the data that shapeKeepAlive holds.
  delete n.shape;
  n.shape = nullptr;
  n.shapeKeepAlive.reset();
  n.hullPlanes.clear();
  n.mesh.reset();
}

void BulletWorld::BuildShape(ColliderNode& n) {
  // Starting from nothing means that each early return below leaves a null shape and family None.
  FreeShape(n);
  Collider& c = *n.collider;
  const ColliderShapeInfo info = c.ShapeInfo();
  const Vector3 s = AbsScale(c.transform().lossyScale());
  n.scale = c.transform().lossyScale();
  n.centerOffset = Vector3::Scale(info.center, n.scale);
  n.family = ShapeFamily::None;
  switch (info.kind) {
    case ColliderShapeKind::None:
      return;
    case ColliderShapeKind::Box: {
      n.family = ShapeFamily::Box;
      n.halfExtents = Vector3(std::fabs(info.size.x) * s.x, std::fabs(info.size.y) * s.y, std::fabs(info.size.z) * s.z) * 0.5f;
      const float smallest = std::min({n.halfExtents.x, n.halfExtents.y, n.halfExtents.z});
      auto* box = new btBoxShape(ToBt(n.halfExtents));
      // Bullet takes a box's margin out of its half extents, so thin boxes need a smaller one: a
      // smallest half extent of 0.5 gives 0.04, one of 0.05 gives 0.01.
      box->setMargin(std::min(kBoxMargin, smallest * 0.2f));
      n.shape = box;
      break;
    }
    case ColliderShapeKind::Sphere:
      n.family = ShapeFamily::Sphere;
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 2, 3)
      // becomes 1.5.
      n.radius = std::fabs(info.radius) * std::max({s.x, s.y, s.z});
      n.shape = new btSphereShape(n.radius);
      break;
    case ColliderShapeKind::Capsule: {
      n.family = ShapeFamily::Capsule;
      n.axis = std::clamp(info.direction, 0, 2);
      const int a = n.axis, b = (a + 1) % 3, d = (a + 2) % 3;
      n.radius = std::fabs(info.radius) * std::max(s[b], s[d]);
      const float height = std::fabs(info.height) * s[a];
      // The collider's height includes the caps, Bullet's does not. Radius 0.5 and height 2 leave
      // a half height of 0.5; a height of 0.8 clamps to 0 and gives a sphere.
      n.halfHeight = std::max(0.0f, height * 0.5f - n.radius);
      if (a == 0) n.shape = new btCapsuleShapeX(n.radius, 2 * n.halfHeight);
      else if (a == 1) n.shape = new btCapsuleShape(n.radius, 2 * n.halfHeight);
      else n.shape = new btCapsuleShapeZ(n.radius, 2 * n.halfHeight);
      break;
    }
    case ColliderShapeKind::Mesh: {
      if (!info.mesh || info.mesh->triangles.empty()) return;
      n.mesh = info.mesh;
      const bool dynamicBody = n.body && !n.body->kinematic;
      if (info.convex || dynamicBody) {
        if (!info.convex)
          Log::Warning("MeshCollider '" + c.gameObject().name() + "': a moving body uses the mesh's convex hull", &c);
        std::vector<btVector3> pts;
        pts.reserve(info.mesh->vertices.size());
        // The signed scale is baked into the points and the shape gets no scaling of its own.
        // MassOf relies on that when it reads the unscaled points back.
        for (const Vector3& v : info.mesh->vertices) pts.push_back(ToBt(Vector3::Scale(v, n.scale)));
        auto* hull = new btConvexHullShape(&pts[0].x(), static_cast<int>(pts.size()), sizeof(btVector3));
        hull->setMargin(kHullMargin);
        hull->optimizeConvexHull();
        n.shape = hull;
        n.family = ShapeFamily::Hull;
        MassShape unused;
        // Called for the planes alone; mass figures come from MassOf.
        HullProperties(pts, unused, &n.hullPlanes);
      } else {
        std::shared_ptr<MeshHolder> holder;
        auto it = meshCache.find(info.mesh.get());
        // The cache holds weak references, so a tree dies with its last collider and an expired
        // entry is replaced below. A live holder also keeps its mesh alive, so the address used as
        // key cannot be reused meanwhile.
        if (it != meshCache.end()) holder = std::static_pointer_cast<MeshHolder>(it->second.holder.lock());
        if (!holder) {
          holder = std::make_shared<MeshHolder>();
          holder->mesh = info.mesh;
          btIndexedMesh im;
          im.m_numTriangles = static_cast<int>(info.mesh->triangles.size() / 3);
          // Bullet reads indices and vertices straight from the mesh's buffers, without a copy.
          im.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(info.mesh->triangles.data());
          im.m_triangleIndexStride = 3 * sizeof(int);
          im.m_numVertices = static_cast<int>(info.mesh->vertices.size());
          im.m_vertexBase = reinterpret_cast<const unsigned char*>(info.mesh->vertices.data());
          im.m_vertexStride = sizeof(Vector3);
          holder->array = std::make_unique<btTriangleIndexVertexArray>();
          holder->array->addIndexedMesh(im, PHY_INTEGER);
          holder->bvh = std::make_unique<btBvhTriangleMeshShape>(holder->array.get(), true);
          meshCache[info.mesh.get()].holder = holder;
        }
        n.shapeKeepAlive = holder;
        // The shared tree stays unscaled; each collider wraps it with its own scale, and FreeShape
        // deletes just this wrapper.
        n.shape = new btScaledBvhTriangleMeshShape(holder->bvh.get(), ToBt(n.scale));
        n.family = ShapeFamily::Mesh;
      }
      break;
    }
    case ColliderShapeKind::Terrain: {
      const TerrainData* td = info.terrain.get();
      if (!td || td->resolution < 2) return;
      auto data = info.terrain;
      // Starting at 0 keeps 0 inside the range: heights from 0.2 to 0.7 give 0 to 0.7. The centre
      // offset below must use this same range.
      float lo = 0, hi = 0;
      for (float h : td->heights) {
        lo = std::min(lo, h);
        hi = std::max(hi, h);
      }
      // There is one cell fewer than samples: 5 samples over a size of 100 make cells of 25 at
      // scale 1.
      const float cellX = td->size.x / static_cast<float>(td->resolution - 1) * s.x;
      const float cellZ = td->size.z / static_cast<float>(td->resolution - 1) * s.z;
      auto* hf = new btHeightfieldTerrainShape(td->resolution, td->resolution, td->heights.data(), td->size.y * s.y, lo, hi, 1,
                                               PHY_FLOAT, false);
      hf->setLocalScaling(btVector3(cellX, td->size.y * s.y, cellZ));
      n.shape = hf;
      n.shapeKeepAlive = std::const_pointer_cast<TerrainData>(data);
      n.family = ShapeFamily::Terrain;
      // Bullet centres the field on its box; the collider frame sits at that centre.
      const float width = cellX * static_cast<float>(td->resolution - 1), depth = cellZ * static_cast<float>(td->resolution - 1);
      const float midY = (lo + hi) * 0.5f * td->size.y * s.y;
      n.centerOffset = Vector3(width * 0.5f, midY, depth * 0.5f);
      break;
    }
  }
  // NodeOf reads this pointer, so the node must stay at its address while the shape lives.
  if (n.shape) n.shape->setUserPointer(&n);
}

// Inertia is per unit mass, about the solid's centre. Families without a case here, such as Mesh
// and Terrain, return zero volume.
MassShape MassOf(const ColliderNode& n) {
  MassShape m;
  switch (n.family) {
    case ShapeFamily::Box: {
      const Vector3 h = n.halfExtents;
      m.volume = 8 * h.x * h.y * h.z;
      m.inertia = Vector3(h.y * h.y + h.z * h.z, h.x * h.x + h.z * h.z, h.x * h.x + h.y * h.y) / 3.0f;
      break;
    }
    case ShapeFamily::Sphere:
      m.volume = 4.0f / 3.0f * Mathf::PI * n.radius * n.radius * n.radius;
      m.inertia = Vector3::one * (0.4f * n.radius * n.radius);
      break;
    case ShapeFamily::Capsule: {
      const float r = n.radius, h = n.halfHeight;
      const float vc = Mathf::PI * r * r * 2 * h, vs = 4.0f / 3.0f * Mathf::PI * r * r * r, v = vc + vs;
      m.volume = v;
      const float along = (vc * 0.5f * r * r + vs * 0.4f * r * r) / v;
      // The caps' centres of mass lie off the middle, hence h * h + 0.75 * h * r on top of the
      // sphere's term. With r = h = 1 this gives about 1.21; with h = 0 it falls back to the
      // sphere's 0.4 * r * r.
      const float across = (vc * (r * r / 4 + h * h / 3) + vs * (0.4f * r * r + h * h + 0.75f * h * r)) / v;
      m.inertia = Vector3::one * across;
      m.inertia[n.axis] = along;
      break;
    }
    case ShapeFamily::Hull: {
      std::vector<btVector3> pts;
      if (auto* hull = dynamic_cast<const btConvexHullShape*>(n.shape))
        for (int i = 0; i < hull->getNumPoints(); ++i) pts.push_back(hull->getUnscaledPoints()[i]);
      HullProperties(pts, m, nullptr);
      break;
    }
    default:
      break;
  }
  return m;
}

}  // namespace engine
