#include "engine/physics/internal/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.005f;
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s

BulletWorld* WorldOfNode(const ColliderNode* n) { return n && n->collider ? WorldIfAny() : nullptr; }

// The collider node behind a wrapper: the leaf shape, or a parent's when the leaf is a triangle.
ColliderNode* NodeOfWrapper(const btCollisionObjectWrapper* w) {
  for (const btCollisionObjectWrapper* p = w; p; p = p->m_parent)
    if (ColliderNode* n = NodeOf(p->getCollisionShape())) return n;
  if (Carrier* c = CarrierOf(w->getCollisionObject()); c && c->colliders.size() == 1) return c->colliders[0];
  return nullptr;
}

const PhysicMaterial& MaterialOf(const ColliderNode* n) {
  static const PhysicMaterial defaults;
  return n && n->material ? *n->material : defaults;
}

bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                  int) {
  const PhysicMaterial& a = MaterialOf(NodeOfWrapper(w0));
  const PhysicMaterial& b = MaterialOf(NodeOfWrapper(w1));
  cp.m_combinedFriction = PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
  cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
  return true;
}

bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  ColliderNode* a = NodeOf(s0);
  ColliderNode* b = NodeOf(s1);
  if (!a || !b) return true;
  BulletWorld* w = WorldOfNode(a);
  return !w || w->PairAllowed(*a, *b);
}

struct CoarseFilter : btOverlapFilterCallback {
  BulletWorld* world;
  explicit CoarseFilter(BulletWorld* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    Carrier* a = CarrierOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Carrier* b = CarrierOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    return world->CarriersMayCollide(*a, *b);
  }
};

Vector3 AbsScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// Volume, centroid (collider frame) and inertia per unit mass (collider axes) of a solid.
struct MassShape {
  float volume = 0;
  Vector3 centroid;
  Vector3 inertia;
};

void HullProperties(const std::vector<btVector3>& points, MassShape& out, std::vector<btVector4>* planes) {
  btConvexHullComputer hull;
  if (points.size() < 4) return;
  hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
  if (hull.vertices.size() < 4) return;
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
    while (e->getTargetVertex() != e0->getSourceVertex()) {
      const btVector3& v1 = hull.vertices[e->getSourceVertex()];
      const btVector3& v2 = hull.vertices[e->getTargetVertex()];
      const btScalar v = (v0 - ref).dot((v1 - ref).cross(v2 - ref)) / 6.0f;
      vol += v;
      cen += v * (ref + v0 + v1 + v2) / 4.0f;
      normal += (v1 - v0).cross(v2 - v0);
      e = e->getNextEdgeOfFace();
    }
    if (planes && normal.length2() > 1e-20f) {
      normal.normalize();
      if (normal.dot(v0 - ref) < 0) normal = -normal;
      planes->push_back(btVector4(normal.x(), normal.y(), normal.z(), normal.dot(v0)));
    }
  }
  const double absVol = std::fabs(vol);
  out.volume = static_cast<float>(absVol);
  if (absVol > 1e-12) out.centroid = FromBt(cen / static_cast<btScalar>(vol));
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (int i = 0; i < hull.vertices.size(); ++i) {
    lo.setMin(hull.vertices[i]);
    hi.setMax(hull.vertices[i]);
  }
  const btVector3 h = (hi - lo) * 0.5f;
  out.inertia = Vector3(h.y() * h.y() + h.z() * h.z(), h.x() * h.x() + h.z() * h.z(), h.x() * h.x() + h.y() * h.y()) / 3.0f;
}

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

btMatrix3x3 Diag(const Vector3& d) { return btMatrix3x3(d.x, 0, 0, 0, d.y, 0, 0, 0, d.z); }

}  // namespace

// ---------------------------------------------------------------- world

BulletWorld::BulletWorld(PhysicsWorld& o) : owner(o) {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  // Filters are settled in the broadphase: every change that touches them renews the proxies.
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(btVector3(0, 0, 0));  // gravity, damping and forces are applied by us before each step
  world->setForceUpdateAllAabbs(false);
  filter = std::make_unique<CoarseFilter>(this);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  gContactAddedCallback = ContactAdded;
  gCompoundChildShapePairCallback = ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = ChildPairAllowed;

  matrix.fill(0xFFFFFFFFu);
  layerNames[0] = "Default";
  layerNames[1] = "TransparentFX";
  layerNames[2] = "Ignore Raycast";
  layerNames[4] = "Water";
  layerNames[5] = "UI";
}

BulletWorld::~BulletWorld() {
  // Components that outlive the world (engine teardown) just lose their records.
  for (JointNode* j : joints) {
    FreeConstraint(*j);
    if (j->joint) j->joint->node_ = nullptr;
    delete j;
  }
  joints.clear();
  for (ColliderNode* n : nodes) {
    if (n->collider) n->collider->node_ = nullptr;
    n->collider = nullptr;
  }
  for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i) {
    btCollisionObject* co = world->getCollisionObjectArray()[i];
    world->removeCollisionObject(co);
    if (Carrier* c = CarrierOf(co)) {
      delete c->compound;
      delete c->empty;
      delete c;
    }
    delete co;
  }
  for (ColliderNode* n : nodes) {
    FreeShape(*n);
    delete n;
  }
  for (BodyNode* b : bodies) {
    if (b->rb) b->rb->node_ = nullptr;
    delete b;
  }
}

// ---------------------------------------------------------------- filters

bool BulletWorld::Ignored(const ColliderNode& a, const ColliderNode& b) const {
  const auto& list = a.ignored.size() <= b.ignored.size() ? a.ignored : b.ignored;
  const ColliderNode* other = a.ignored.size() <= b.ignored.size() ? &b : &a;
  return std::find(list.begin(), list.end(), other) != list.end();
}

bool BulletWorld::PairAllowed(const ColliderNode& a, const ColliderNode& b) const {
  if (!a.body && !b.body) return false;
  if (a.body == b.body) return false;
  if (!LayersCollide(a.layer, b.layer)) return false;
  if (Ignored(a, b)) return false;
  if (!a.trigger && !b.trigger) {
    const bool dynamicA = a.body && !a.body->kinematic, dynamicB = b.body && !b.body->kinematic;
    if (!dynamicA && !dynamicB) return false;
  }
  return true;
}

bool BulletWorld::CarriersMayCollide(const Carrier& a, const Carrier& b) const {
  if (!a.body && !b.body) return false;
  if (a.body == b.body) return false;
  if (a.colliders.empty() || b.colliders.empty()) return false;
  if (!(a.layerBits & b.collidesWith)) return false;
  if (!a.anyTrigger && !b.anyTrigger) {
    const bool dynamicA = a.kind == CarrierKind::Body && !a.body->kinematic;
    const bool dynamicB = b.kind == CarrierKind::Body && !b.body->kinematic;
    if (!dynamicA && !dynamicB) return false;
  }
  if (a.colliders.size() == 1 && b.colliders.size() == 1) return PairAllowed(*a.colliders[0], *b.colliders[0]);
  return true;
}

void BulletWorld::RecomputeCarrierLayers(Carrier& c) {
  c.layerBits = 0;
  c.collidesWith = 0;
  c.anyTrigger = false;
  for (ColliderNode* n : c.colliders) {
    c.layerBits |= 1u << n->layer;
    c.collidesWith |= matrix[n->layer];
    c.anyTrigger |= n->trigger;
  }
}

void BulletWorld::RefreshFilter(Carrier& c) {
  // A new proxy is filtered afresh; old pairs and what they remember go with the old one.
  if (c.co && c.co->getBroadphaseHandle()) world->refreshBroadphaseProxy(c.co);
  WakeAround(*c.co);
}

void BulletWorld::RefreshAllFilters() {
  for (BodyNode* b : bodies) {
    RecomputeCarrierLayers(*b->carrier);
    for (ColliderNode* n : b->colliders)
      if (n->carrier && n->carrier != b->carrier) RecomputeCarrierLayers(*n->carrier);
    RefreshFilter(*b->carrier);
    for (ColliderNode* n : b->colliders)
      if (n->carrier && n->carrier != b->carrier) RefreshFilter(*n->carrier);
  }
  for (int i = 0; i < world->getNumCollisionObjects(); ++i)
    if (Carrier* c = CarrierOf(world->getCollisionObjectArray()[i]); c && c->kind == CarrierKind::Static)
      RecomputeCarrierLayers(*c);
}

// ---------------------------------------------------------------- tracking

// Transforms stay watched once seen: a stale report costs one look at the components, and the
// watch is what tells us when a transform in the dirty list is freed.
void BulletWorld::Track(Transform& t) { t.SetWatched(kWatchPhysics); }


void BulletWorld::WakeAround(const btVector3& lo, const btVector3& hi) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      auto* co = static_cast<btCollisionObject*>(p->m_clientObject);
      if (Carrier* c = CarrierOf(co); c && c->kind == CarrierKind::Body && !c->body->kinematic) co->activate(true);
      return true;
    }
  } waker;
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  broadphase->aabbTest(lo - pad, hi + pad, waker);
}

void BulletWorld::WakeAround(const btCollisionObject& co) {
  if (!co.getBroadphaseHandle()) return;
  WakeAround(co.getBroadphaseHandle()->m_aabbMin, co.getBroadphaseHandle()->m_aabbMax);
}

// ---------------------------------------------------------------- shapes

void BulletWorld::FreeShape(ColliderNode& n) {
  delete n.shape;
  n.shape = nullptr;
  n.shapeKeepAlive.reset();
  n.hullPlanes.clear();
  n.mesh.reset();
}

namespace {
struct MeshHolder {
  std::shared_ptr<const CollisionMesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};
}  // namespace

void BulletWorld::BuildShape(ColliderNode& n) {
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
      box->setMargin(std::min(kBoxMargin, smallest * 0.2f));
      n.shape = box;
      break;
    }
    case ColliderShapeKind::Sphere:
      n.family = ShapeFamily::Sphere;
      n.radius = std::fabs(info.radius) * std::max({s.x, s.y, s.z});
      n.shape = new btSphereShape(n.radius);
      break;
    case ColliderShapeKind::Capsule: {
      n.family = ShapeFamily::Capsule;
      n.axis = std::clamp(info.direction, 0, 2);
      const int a = n.axis, b = (a + 1) % 3, d = (a + 2) % 3;
      n.radius = std::fabs(info.radius) * std::max(s[b], s[d]);
      const float height = std::fabs(info.height) * s[a];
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
        for (const Vector3& v : info.mesh->vertices) pts.push_back(ToBt(Vector3::Scale(v, n.scale)));
        auto* hull = new btConvexHullShape(&pts[0].x(), static_cast<int>(pts.size()), sizeof(btVector3));
        hull->setMargin(kHullMargin);
        hull->optimizeConvexHull();
        n.shape = hull;
        n.family = ShapeFamily::Hull;
        MassShape unused;
        HullProperties(pts, unused, &n.hullPlanes);
      } else {
        std::shared_ptr<MeshHolder> holder;
        auto it = meshCache.find(info.mesh.get());
        if (it != meshCache.end()) holder = std::static_pointer_cast<MeshHolder>(it->second.holder.lock());
        if (!holder) {
          holder = std::make_shared<MeshHolder>();
          holder->mesh = info.mesh;
          btIndexedMesh im;
          im.m_numTriangles = static_cast<int>(info.mesh->triangles.size() / 3);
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
        n.shape = new btScaledBvhTriangleMeshShape(holder->bvh.get(), ToBt(n.scale));
        n.family = ShapeFamily::Mesh;
      }
      break;
    }
    case ColliderShapeKind::Terrain: {
      const TerrainData* td = info.terrain.get();
      if (!td || td->resolution < 2) return;
      auto data = info.terrain;
      float lo = 0, hi = 0;
      for (float h : td->heights) {
        lo = std::min(lo, h);
        hi = std::max(hi, h);
      }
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
  if (n.shape) n.shape->setUserPointer(&n);
}

// ---------------------------------------------------------------- frames

btTransform BulletWorld::ColliderFrame(const ColliderNode& n, const Transform& t) const {
  const Quaternion q = t.rotation();
  return Pose(t.position() + q * n.centerOffset, q);
}

btTransform BulletWorld::BodyPoseFromTransform(const BodyNode& b) const {
  const Transform& t = b.rb->transform();
  const Quaternion q = t.rotation();
  return Pose(t.position() + q * b.com, q);
}

btTransform BulletWorld::WorldFrame(const ColliderNode& n) const {
  if (!n.carrier) {
    if (n.body) return n.body->rbt->getWorldTransform() * Pose(-n.body->com, Quaternion::identity) * n.rel;
    return ColliderFrame(n, n.collider->transform());
  }
  if (n.carrier->kind == CarrierKind::Static) return n.world;
  if (n.carrier->kind != CarrierKind::Body) return n.carrier->co->getWorldTransform();
  const btTransform& bt = n.carrier->co->getWorldTransform();
  if (n.childIndex < 0 || !n.carrier->compound) return bt;
  return bt * n.carrier->compound->getChildTransform(n.childIndex);
}

Vector3 BulletWorld::BodyPosition(const BodyNode& b) const {
  const btTransform& p = b.rbt->getWorldTransform();
  return FromBt(p.getOrigin()) - FromBt(p.getRotation()) * b.com;
}

Quaternion BulletWorld::BodyRotation(const BodyNode& b) const { return FromBt(b.rbt->getWorldTransform().getRotation()); }

// ---------------------------------------------------------------- colliders

BodyNode* BulletWorld::FindBodyFor(Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parentRaw())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->node_) return rb->node_;
  return nullptr;
}

void BulletWorld::AddCarrierToWorld(Carrier& c) {
  RecomputeCarrierLayers(c);
  if (c.kind == CarrierKind::Static) {
    world->addCollisionObject(c.co, -1, -1);
    c.co->setActivationState(ISLAND_SLEEPING);
    LoosenStatic(c);
    world->updateSingleAabb(c.co);
  } else {
    world->addRigidBody(static_cast<btRigidBody*>(c.co), -1, -1);
    if (c.kind == CarrierKind::Satellite || c.body->kinematic) c.co->setActivationState(DISABLE_DEACTIVATION);
    bodyTreeDirty = true;
  }
  WakeAround(*c.co);
}

void BulletWorld::RemoveCarrierFromWorld(Carrier& c) {
  if (!c.co->getBroadphaseHandle()) return;
  WakeAround(*c.co);
  if (c.kind == CarrierKind::Static) {
    ForgetStatic(c);
    world->removeCollisionObject(c.co);
  } else {
    world->removeRigidBody(static_cast<btRigidBody*>(c.co));
    bodyTreeDirty = true;
  }
}

void BulletWorld::LoosenStatic(Carrier& c) {
  c.colliders[0]->world = c.co->getWorldTransform();
  if (c.treeSlot >= 0) {
    staticTree.items()[static_cast<std::size_t>(c.treeSlot)].ptr = nullptr;
    c.treeSlot = -1;
  }
  if (!c.loose) {
    c.loose = true;
    looseStatics.push_back(&c);
  }
}

void BulletWorld::ForgetStatic(Carrier& c) {
  if (c.treeSlot >= 0) {
    staticTree.items()[static_cast<std::size_t>(c.treeSlot)].ptr = nullptr;
    c.treeSlot = -1;
  }
  if (c.loose) {
    looseStatics.erase(std::remove(looseStatics.begin(), looseStatics.end(), &c), looseStatics.end());
    c.loose = false;
  }
}

void BulletWorld::EnsureQueryTrees() {
  EnsureAabbs();
  auto item = [](Carrier* c, void* filed) {
    const btBroadphaseProxy* p = c->co->getBroadphaseHandle();
    return QueryTree::Item{{p->m_aabbMin.x(), p->m_aabbMin.y(), p->m_aabbMin.z()},
                           {p->m_aabbMax.x(), p->m_aabbMax.y(), p->m_aabbMax.z()},
                           filed};
  };
  // Statics are filed by their one collider node, so a query touches nothing else of theirs.
  if (looseStatics.size() > std::max<std::size_t>(32, staticTree.size() / 8)) {
    treeScratch.clear();
    for (QueryTree::Item& it : staticTree.items())
      if (it.ptr) treeScratch.push_back(it);
    for (Carrier* c : looseStatics) {
      c->loose = false;
      treeScratch.push_back(item(c, c->colliders[0]));
    }
    looseStatics.clear();
    staticTree.Build(treeScratch);
    auto& items = staticTree.items();
    for (std::size_t i = 0; i < items.size(); ++i)
      static_cast<ColliderNode*>(items[i].ptr)->carrier->treeSlot = static_cast<int>(i);
  }
  if (bodyTreeDirty) {
    bodyTreeDirty = false;
    treeScratch.clear();
    for (BodyNode* b : bodies) {
      if (!b->carrier->colliders.empty() && b->rbt->getBroadphaseHandle()) treeScratch.push_back(item(b->carrier, b->carrier));
      for (ColliderNode* n : b->colliders)
        if (n->carrier && n->carrier != b->carrier && n->carrier->co->getBroadphaseHandle())
          treeScratch.push_back(item(n->carrier, n->carrier));
    }
    bodyTree.Build(treeScratch);
  }
}

void BulletWorld::AddCollider(Collider& c) {
  if (c.node_) return;
  auto* n = new ColliderNode();
  n->collider = &c;
  n->seq = c.creationSequence();
  n->layer = c.gameObject().layer();
  n->trigger = c.isTrigger();
  n->wheel = dynamic_cast<WheelCollider*>(&c) != nullptr;
  n->material = c.sharedMaterial().get();
  c.node_ = n;
  n->slot = nodes.size();
  nodes.push_back(n);
  Track(c.transform());
  BodyNode* body = FindBodyFor(c);
  n->body = body;  // shape choice depends on the body kind
  BuildShape(*n);
  n->body = nullptr;
  Attach(*n, body);
  n->syncedVersion = c.transform().poseVersion();
}

void BulletWorld::RemoveCollider(Collider& c) {
  ColliderNode* n = c.node_;
  if (!n) return;
  ForgetPairsOf(*n);
  ForgetIgnoresOf(*n);
  Detach(*n);
  FreeShape(*n);
  c.node_ = nullptr;
  nodes[n->slot] = nodes.back();
  nodes[n->slot]->slot = n->slot;
  nodes.pop_back();
  delete n;
}

void BulletWorld::RebuildCollider(ColliderNode& n) {
  BodyNode* body = n.body;
  Detach(n);
  n.trigger = n.collider->isTrigger();
  n.body = body;
  BuildShape(n);
  n.body = nullptr;
  Attach(n, body);
  n.syncedVersion = n.collider->transform().poseVersion();
}

void BulletWorld::ColliderLayerChanged(ColliderNode& n) {
  n.layer = n.collider->gameObject().layer();
  if (!n.carrier) return;
  RecomputeCarrierLayers(*n.carrier);
  RefreshFilter(*n.carrier);
}

void BulletWorld::Attach(ColliderNode& n, BodyNode* body) {
  n.body = body;
  n.childIndex = -1;
  n.listenSeq = ~0ull;  // the body's object hears it too
  n.onBodyObject = body && &body->rb->gameObject() == &n.collider->gameObject();
  Transform& t = n.collider->transform();
  if (body) {
    body->colliders.push_back(&n);
    if (n.wheel) body->wheels.push_back(static_cast<WheelCollider*>(n.collider));
    const Transform& bt = body->rb->transform();
    n.rel = Pose(bt.position(), bt.rotation()).inverse() * ColliderFrame(n, t);
  }
  if (!n.shape) return;
  const bool satellite = body && (n.trigger || n.family == ShapeFamily::Mesh || n.family == ShapeFamily::Terrain);
  if (body && !satellite) {
    n.carrier = body->carrier;
    body->carrier->colliders.push_back(&n);
    if (!batching) RebuildBodyShape(*body);
    return;
  }
  auto* c = new Carrier();
  c->colliders.push_back(&n);
  c->body = body;
  n.carrier = c;
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (satellite) {
    c->kind = CarrierKind::Satellite;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, n.shape);
    auto* rb = new btRigidBody(info);
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    const btTransform w = body->rbt->getWorldTransform() * Pose(-body->com, Quaternion::identity) * n.rel;
    rb->setWorldTransform(w);
    rb->setInterpolationWorldTransform(w);
    c->co = rb;
  } else {
    c->kind = CarrierKind::Static;
    auto* co = new btCollisionObject();
    co->setCollisionShape(n.shape);
    co->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    co->setWorldTransform(ColliderFrame(n, t));
    const PhysicMaterial& m = MaterialOf(&n);
    co->setFriction(m.dynamicFriction);
    c->co = co;
  }
  c->co->setUserPointer(c);
  AddCarrierToWorld(*c);
}

void BulletWorld::Detach(ColliderNode& n) {
  BodyNode* body = n.body;
  if (body) {
    auto& v = body->colliders;
    v.erase(std::remove(v.begin(), v.end(), &n), v.end());
    if (n.wheel) {
      auto& w = body->wheels;
      w.erase(std::remove(w.begin(), w.end(), static_cast<WheelCollider*>(n.collider)), w.end());
    }
  }
  if (Carrier* c = n.carrier) {
    if (c->kind == CarrierKind::Body) {
      auto& v = c->colliders;
      v.erase(std::remove(v.begin(), v.end(), &n), v.end());
      n.carrier = nullptr;
      n.childIndex = -1;
      RebuildBodyShape(*body);
    } else {
      RemoveCarrierFromWorld(*c);
      delete c->co;
      delete c;
      n.carrier = nullptr;
    }
  }
  n.body = nullptr;
}

void BulletWorld::ForgetIgnoresOf(ColliderNode& n) {
  for (ColliderNode* other : n.ignored) {
    auto& v = other->ignored;
    v.erase(std::remove(v.begin(), v.end(), &n), v.end());
  }
  n.ignored.clear();
}

void BulletWorld::ForgetPairsOf(ColliderNode& n) {
  if (n.trackedPairs == 0) return;
  for (auto& p : pairs)
    if (p.alive && (p.key.a == &n || p.key.b == &n)) {
      p.alive = false;
      pairIndex.erase(p.key);
      p.key.a->trackedPairs--;
      p.key.b->trackedPairs--;
    }
}

// ---------------------------------------------------------------- bodies

void BulletWorld::AddBody(Rigidbody& rb) {
  if (rb.node_) return;
  auto* b = new BodyNode();
  b->rb = &rb;
  b->kinematic = rb.isKinematic_;
  rb.node_ = b;
  Track(rb.transform());
  auto* c = new Carrier();
  c->kind = CarrierKind::Body;
  c->body = b;
  b->carrier = c;
  c->empty = new btEmptyShape();
  btRigidBody::btRigidBodyConstructionInfo info(b->kinematic ? 0 : std::max(rb.mass_, kMinMass), nullptr, c->empty);
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  b->rbt = new btRigidBody(info);
  b->rbt->setUserPointer(c);
  b->rbt->setSleepingThresholds(kSleepLinear, kSleepAngular);
  int flags = b->rbt->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (b->kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b->rbt->setCollisionFlags(flags);
  c->co = b->rbt;
  bodies.push_back(b);

  // Take over the colliders below that have no nearer body.
  std::vector<ColliderNode*> mine;
  std::vector<const Transform*> stack{&rb.transform()};
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    bool nearerBody = false;
    if (t != &rb.transform())
      for (auto& comp : t->gameObject().components())
        if (auto* other = dynamic_cast<Rigidbody*>(comp.get()); other && other->node_) nearerBody = true;
    if (nearerBody) continue;
    for (auto& comp : t->gameObject().components())
      if (auto* col = dynamic_cast<Collider*>(comp.get()); col && col->node_) mine.push_back(col->node_);
    for (const Transform* ch : t->childrenRaw()) stack.push_back(ch);
  }
  std::sort(mine.begin(), mine.end(), [](ColliderNode* x, ColliderNode* y) { return x->seq < y->seq; });
  b->com = Vector3::zero;
  TeleportBody(*b, BodyPoseFromTransform(*b), false);
  world->addRigidBody(b->rbt, -1, -1);
  if (b->kinematic) b->rbt->setActivationState(DISABLE_DEACTIVATION);
  batching = true;
  for (ColliderNode* n : mine) {
    Detach(*n);
    n->body = b;
    BuildShape(*n);
    n->body = nullptr;
    Attach(*n, b);
  }
  batching = false;
  RebuildBodyShape(*b);
  BodySettingsChanged(*b);
  b->rbt->setLinearVelocity(ToBt(rb.velocity_));
  b->rbt->setAngularVelocity(ToBt(rb.angularVelocity_));
  b->curPose = b->prevPose = b->rbt->getWorldTransform();
  b->syncedVersion = rb.transform().poseVersion();
  b->interpolated = rb.interpolation_ != RigidbodyInterpolation::None;
  JointsNeedRebuild(rb);
}

void BulletWorld::RemoveBody(Rigidbody& rb) {
  BodyNode* b = rb.node_;
  if (!b) return;
  rb.velocity_ = FromBt(b->rbt->getLinearVelocity());
  rb.angularVelocity_ = FromBt(b->rbt->getAngularVelocity());
  if (b->kinematic) rb.velocity_ = rb.angularVelocity_ = Vector3::zero;
  InvalidateJointsOf(*b);
  // Its colliders go to the next body up, or become static.
  std::vector<ColliderNode*> attached = b->colliders;
  rb.node_ = nullptr;  // so FindBodyFor skips this body
  for (ColliderNode* n : attached) Detach(*n);
  RemoveCarrierFromWorld(*b->carrier);
  for (ColliderNode* n : attached) {
    BodyNode* next = FindBodyFor(*n->collider);
    n->body = next;
    BuildShape(*n);
    n->body = nullptr;
    Attach(*n, next);
    n->syncedVersion = n->collider->transform().poseVersion();
  }
  bodies.erase(std::remove(bodies.begin(), bodies.end(), b), bodies.end());
  delete b->carrier->compound;
  delete b->carrier->empty;
  delete b->carrier;
  delete b->rbt;
  delete b;
}

void BulletWorld::RebuildBodyShape(BodyNode& b) {
  Carrier& c = *b.carrier;
  const bool inWorld = b.rbt->getBroadphaseHandle() != nullptr;
  // Keep the physics pose of the body's transform frame across the centre-of-mass change.
  const btTransform bodyFrame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
  const Vector3 oldCom = b.com;
  if (inWorld) world->removeRigidBody(b.rbt);
  UpdateMassProperties(b);
  btCompoundShape* old = c.compound;
  c.compound = nullptr;
  auto& solids = c.colliders;
  std::sort(solids.begin(), solids.end(), [](ColliderNode* x, ColliderNode* y) { return x->seq < y->seq; });
  const Rigidbody& rb = *b.rb;
  bool direct = false;
  if (solids.size() == 1 && !rb.comSet_) {
    const ColliderNode& n = *solids[0];
    const btQuaternion r = n.rel.getRotation();
    direct = (n.family == ShapeFamily::Box || n.family == ShapeFamily::Sphere || n.family == ShapeFamily::Capsule) &&
             std::fabs(std::fabs(r.w()) - 1.0f) < 1e-6f;
  }
  if (solids.empty()) {
    b.rbt->setCollisionShape(c.empty);
  } else if (direct) {
    solids[0]->childIndex = -1;
    b.rbt->setCollisionShape(solids[0]->shape);
  } else {
    c.compound = new btCompoundShape(solids.size() > 8);
    for (std::size_t i = 0; i < solids.size(); ++i) {
      solids[i]->childIndex = static_cast<int>(i);
      c.compound->addChildShape(Pose(-b.com, Quaternion::identity) * solids[i]->rel, solids[i]->shape);
    }
    b.rbt->setCollisionShape(c.compound);
  }
  delete old;
  RecomputeCarrierLayers(c);
  const btTransform pose = bodyFrame * Pose(b.com, Quaternion::identity);
  // The centre moved inside the body: its velocity picks up the spin about the old centre.
  const btVector3 w = b.rbt->getAngularVelocity();
  const btVector3 shift = pose.getOrigin() - b.rbt->getWorldTransform().getOrigin();
  b.rbt->setLinearVelocity(b.rbt->getLinearVelocity() + w.cross(shift));
  b.rbt->setWorldTransform(pose);
  b.rbt->setInterpolationWorldTransform(pose);
  b.rbt->updateInertiaTensor();
  if (inWorld) {
    world->addRigidBody(b.rbt, -1, -1);
    if (b.kinematic) b.rbt->setActivationState(DISABLE_DEACTIVATION);
    b.rbt->activate(true);
  }
  b.curPose = b.prevPose = pose;
  UpdateSatellites(b, true);
  if (oldCom != b.com) InvalidateJointsOf(b);  // joint frames sit in the centre-of-mass frame
}

void BulletWorld::UpdateMassProperties(BodyNode& b) {
  const Rigidbody& rb = *b.rb;
  const float mass = std::max(rb.mass_, kMinMass);
  float total = 0;
  Vector3 weighted;
  struct Part {
    MassShape m;
    const ColliderNode* n;
    Vector3 c;
  };
  std::vector<Part> parts;
  for (const ColliderNode* n : b.carrier->colliders) {
    MassShape m = MassOf(*n);
    if (m.volume <= 0) continue;
    const Vector3 c = FromBt(n->rel * ToBt(m.centroid));
    parts.push_back({m, n, c});
    total += m.volume;
    weighted += c * m.volume;
  }
  b.com = rb.comSet_ ? rb.com_ : (total > 0 ? weighted / total : Vector3::zero);
  Vector3 inertia = Vector3::one;
  if (total > 0) {
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Part& p : parts) {
      const float m = mass * p.m.volume / total;
      const btMatrix3x3 R(p.n->rel.getBasis());
      btMatrix3x3 local = R * Diag(p.m.inertia * m) * R.transpose();
      const Vector3 d = p.c - b.com;
      const float d2 = d.sqrMagnitude();
      local += btMatrix3x3(m * (d2 - d.x * d.x), -m * d.x * d.y, -m * d.x * d.z, -m * d.y * d.x, m * (d2 - d.y * d.y),
                           -m * d.y * d.z, -m * d.z * d.x, -m * d.z * d.y, m * (d2 - d.z * d.z));
      sum += local;
    }
    inertia = Vector3(sum[0][0], sum[1][1], sum[2][2]);
  }
  const float floor = 1e-6f * mass;
  inertia = Vector3(std::max(inertia.x, floor), std::max(inertia.y, floor), std::max(inertia.z, floor));
  b.inertia = inertia;
  b.invMass = 1.0f / mass;
  if (b.kinematic) b.rbt->setMassProps(0, btVector3(0, 0, 0));
  else b.rbt->setMassProps(mass, ToBt(inertia));
  b.rbt->updateInertiaTensor();
}

void BulletWorld::MassChanged(BodyNode& b) {
  const btVector3 v = b.rbt->getLinearVelocity(), w = b.rbt->getAngularVelocity();
  RebuildBodyShape(b);
  b.rbt->setLinearVelocity(v);
  b.rbt->setAngularVelocity(w);
}

void BulletWorld::BodyTypeChanged(BodyNode& b) {
  const bool kinematic = b.rb->isKinematic_;
  if (kinematic == b.kinematic) return;
  world->removeRigidBody(b.rbt);
  b.kinematic = kinematic;
  int flags = b.rbt->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.rbt->setCollisionFlags(flags);
  b.rbt->setLinearVelocity(btVector3(0, 0, 0));
  b.rbt->setAngularVelocity(btVector3(0, 0, 0));
  b.force = b.accel = b.impulse = b.velChange = Vector3::zero;
  b.torque = b.angAccel = b.angImpulse = b.angVelChange = Vector3::zero;
  b.pending = false;
  b.hasMovePos = b.hasMoveRot = false;
  b.kinVelocity = b.kinAngular = Vector3::zero;
  world->addRigidBody(b.rbt, -1, -1);
  b.rbt->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  b.rbt->activate(true);
  // Meshes switch between triangle soups and hulls; filters see the new kind.
  std::vector<ColliderNode*> attached = b.colliders;
  for (ColliderNode* n : attached)
    if (n->mesh) RebuildCollider(*n);
  RebuildBodyShape(b);
  BodySettingsChanged(b);
  RefreshFilter(*b.carrier);
  for (ColliderNode* n : b.colliders)
    if (n->carrier && n->carrier != b.carrier) RefreshFilter(*n->carrier);
}

void BulletWorld::BodySettingsChanged(BodyNode& b) {
  const Rigidbody& rb = *b.rb;
  const int c = static_cast<int>(rb.constraints_);
  b.rbt->setLinearFactor(btVector3((c & 2) ? 0 : 1, (c & 4) ? 0 : 1, (c & 8) ? 0 : 1));
  b.rbt->setAngularFactor(btVector3((c & 16) ? 0 : 1, (c & 32) ? 0 : 1, (c & 64) ? 0 : 1));
  if (rb.detection_ != CollisionDetectionMode::Discrete && !b.carrier->colliders.empty()) {
    btVector3 lo, hi;
    b.rbt->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 ext = (hi - lo) * 0.5f;
    const float smallest = std::min({ext.x(), ext.y(), ext.z()});
    b.rbt->setCcdMotionThreshold(smallest * 0.5f);
    b.rbt->setCcdSweptSphereRadius(smallest * 0.5f);
  } else {
    b.rbt->setCcdMotionThreshold(0);
    b.rbt->setCcdSweptSphereRadius(0);
  }
  b.interpolated = rb.interpolation_ != RigidbodyInterpolation::None;
}

// ---------------------------------------------------------------- poses

void BulletWorld::TeleportBody(BodyNode& b, const btTransform& pose, bool) {
  bodyTreeDirty = true;
  b.rbt->setWorldTransform(pose);
  b.rbt->setInterpolationWorldTransform(pose);
  b.rbt->updateInertiaTensor();
  b.curPose = b.prevPose = pose;
  if (b.rbt->getBroadphaseHandle()) {
    world->updateSingleAabb(b.rbt);
    if (!b.kinematic) b.rbt->activate(true);
    WakeAround(*b.rbt);
  }
  UpdateSatellites(b, true);
}

void BulletWorld::UpdateSatellites(BodyNode& b, bool teleport) {
  const btTransform frame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
  for (ColliderNode* n : b.colliders) {
    if (!n->carrier || n->carrier->kind != CarrierKind::Satellite) continue;
    auto* co = static_cast<btRigidBody*>(n->carrier->co);
    const btTransform w = frame * n->rel;
    co->setWorldTransform(w);
    if (teleport) co->setInterpolationWorldTransform(w);
    if (co->getBroadphaseHandle()) world->updateSingleAabb(co);
  }
}

void BulletWorld::RecordVersions(BodyNode& b) {
  b.syncedVersion = b.rb->transform().poseVersion();
  for (ColliderNode* n : b.colliders)
    n->syncedVersion = n->onBodyObject ? b.syncedVersion : n->collider->transform().poseVersion();
}

void BulletWorld::SyncTransforms() {
  while (!dirty.empty()) {
    std::vector<Transform*> list;
    list.swap(dirty);
    // Bodies first, so their colliders see where they are.
    for (Transform* t : list) t->ClearReported(kWatchPhysics);
    for (Transform* t : list)
      for (auto& comp : t->gameObject().components())
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->node_) SyncBody(*rb->node_);
    for (Transform* t : list)
      for (auto& comp : t->gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->node_) SyncCollider(*c->node_);
  }
}

void BulletWorld::SyncBody(BodyNode& b) {
  const Transform& t = b.rb->transform();
  if (t.poseVersion() == b.syncedVersion) return;
  b.syncedVersion = t.poseVersion();
  TeleportBody(b, BodyPoseFromTransform(b), true);
  b.hasMovePos = b.hasMoveRot = false;
}

void BulletWorld::SyncCollider(ColliderNode& n) {
  Transform& t = n.collider->transform();
  if (t.poseVersion() == n.syncedVersion) return;
  n.syncedVersion = t.poseVersion();
  BodyNode* want = FindBodyFor(*n.collider);
  if (want != n.body || t.lossyScale() != n.scale) {
    // Moved under another body, or resized by a scale change.
    Detach(n);
    n.body = want;
    BuildShape(n);
    n.body = nullptr;
    Attach(n, want);
    n.syncedVersion = t.poseVersion();
    return;
  }
  if (!n.shape) {
    if (n.body) {
      const Transform& bt = n.body->rb->transform();
      n.rel = Pose(bt.position(), bt.rotation()).inverse() * ColliderFrame(n, t);
    }
    return;
  }
  if (!n.body) {
    const btTransform w = ColliderFrame(n, t);
    btCollisionObject* co = n.carrier->co;
    WakeAround(*co);
    co->setWorldTransform(w);
    world->updateSingleAabb(co);
    WakeAround(*co);
    LoosenStatic(*n.carrier);
    return;
  }
  const Transform& bt = n.body->rb->transform();
  const btTransform rel = Pose(bt.position(), bt.rotation()).inverse() * ColliderFrame(n, t);
  const bool same = (rel.getOrigin() - n.rel.getOrigin()).length2() < 1e-12f &&
                    std::fabs(std::fabs(rel.getRotation().dot(n.rel.getRotation())) - 1.0f) < 1e-7f;
  if (same) return;
  n.rel = rel;
  if (n.carrier->kind == CarrierKind::Satellite) UpdateSatellites(*n.body, true);
  else RebuildBodyShape(*n.body);
}

void BulletWorld::EnsureAabbs() {
  if (!aabbsStale) return;
  aabbsStale = false;
  bodyTreeDirty = true;
  for (BodyNode* b : bodies) {
    if (!b->rbt->isActive()) continue;
    world->updateSingleAabb(b->rbt);
    for (ColliderNode* n : b->colliders)
      if (n->carrier && n->carrier != b->carrier) world->updateSingleAabb(n->carrier->co);
  }
}

}  // namespace engine
