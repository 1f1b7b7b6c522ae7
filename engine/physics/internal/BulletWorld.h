#pragma once
// Private to engine/physics: the Bullet world behind PhysicsWorld and the records that tie
// components to Bullet objects. Nothing outside engine/physics includes this.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/QueryTree.h"

namespace engine {

class Rigidbody;
class Joint;
class WheelCollider;
class Transform;
struct BodyNode;
struct Carrier;
struct BulletWorld;

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// How a carrier sits in Bullet: a static object, a body's rigid body, or a kinematic object that
// follows a body (its triggers, and meshes of kinematic bodies).
enum class CarrierKind { Static, Body, Satellite };

// Shape families the queries treat on their own.
enum class ShapeFamily { None, Box, Sphere, Capsule, Hull, Mesh, Terrain };

struct ColliderNode {
  // What queries read first, together; then what the contact pass reads of every touching pair
  // after every step, in the same cache line.
  ShapeFamily family = ShapeFamily::None;
  int layer = 0;
  bool trigger = false;
  bool wheel = false;
  int axis = 1;                          // capsule
  float radius = 0;                      // sphere, capsule
  float halfHeight = 0;                  // capsule: half the distance between the cap centres
  Vector3 halfExtents;                   // box
  int trackedPairs = 0;
  // Contact hook bits of the components that would hear this collider, as of creation
  // sequence `listenSeq` (a component added anywhere since means look again).
  std::uint32_t listenBits = 0;
  std::uint64_t listenSeq = ~0ull;
  const PhysicMaterial* material = nullptr;  // the collider's shared material, kept in step by it
  btTransform world;                     // statics: the collider frame in the world
  // Bullet shape in the collider frame (transform pose moved by the scaled centre), sizes scaled.
  btCollisionShape* shape = nullptr;
  Carrier* carrier = nullptr;
  BodyNode* body = nullptr;  // attached body, null when static
  std::uint64_t seq = 0;     // creation order of the collider component
  Collider* collider = nullptr;
  int childIndex = -1;       // in the carrier's compound
  btTransform rel;           // collider frame in the body transform's frame (attached colliders)
  std::uint32_t syncedVersion = 0;
  bool onBodyObject = false;  // on the same object as its body: shares the body's transform
  Vector3 centerOffset;                  // scaled centre, in the transform's rotation frame
  Vector3 scale = Vector3::one;          // lossy scale the shape was built for
  std::shared_ptr<void> shapeKeepAlive;  // shared mesh data the shape points into
  std::vector<btVector4> hullPlanes;     // convex hulls: outward planes (n, d), for inside tests
  std::shared_ptr<const CollisionMesh> mesh;  // meshes: for front-face checks
  std::vector<ColliderNode*> ignored;  // IgnoreCollision partners
  std::size_t slot = 0;                // in the world's node list
  BulletWorld* home = nullptr;         // the world it lives in, whichever engine is current

  bool solid() const { return !trigger && shape != nullptr; }
};

struct Carrier {
  CarrierKind kind = CarrierKind::Static;
  btCollisionObject* co = nullptr;  // a btRigidBody for bodies and satellites
  BodyNode* body = nullptr;
  std::vector<ColliderNode*> colliders;  // body: its solids; otherwise exactly one
  btCompoundShape* compound = nullptr;   // body shape when it is not a single direct shape
  btCollisionShape* empty = nullptr;     // body without solids
  std::uint32_t layerBits = 0;           // union of its colliders' layers
  std::uint32_t collidesWith = 0;        // union of their matrix rows
  bool anyTrigger = false;
  int treeSlot = -1;    // place in its query tree (statics: the static one), -1 when not in it
  bool loose = false;   // statics: waiting in the loose list for the next tree build
  std::uint64_t movedMark = 0;  // bodies: the tree epoch it was last listed as moved in
  bool boxPending = false;      // bodies: moved since the broadphase last saw its box
};

struct BodyNode {
  Rigidbody* rb = nullptr;
  Transform* tf = nullptr;  // the body's transform, read after every step
  BulletWorld* home = nullptr;  // the world it lives in
  Carrier* carrier = nullptr;
  btRigidBody* rbt = nullptr;
  std::vector<ColliderNode*> colliders;  // every attached collider (solids, satellites, wheels)
  std::vector<WheelCollider*> wheels;
  std::vector<Joint*> joints;  // joints on this body or connected to it
  Vector3 com;                 // centre of mass in the transform frame (metres, unscaled)
  Vector3 inertia = Vector3::one;
  float invMass = 1;
  bool kinematic = false;
  // Gathered forces, applied at the next step.
  Vector3 force, accel, impulse, velChange;
  Vector3 torque, angAccel, angImpulse, angVelChange;
  bool pending = false;
  bool hasMovePos = false, hasMoveRot = false;
  Vector3 movePos;
  Quaternion moveRot;
  Vector3 kinVelocity, kinAngular;  // kinematic: speed of the last move
  Vector3 preStepVelocity;           // contact relative velocities
  btTransform prevPose, curPose;     // Bullet poses of the last two steps (interpolation)
  std::uint32_t syncedVersion = 0;
  bool interpolated = false;
};

// A force at a world point, gathered for the next step (joint springs, tyres). Kinematic bodies
// take none.
inline void AddForceAt(BodyNode& b, const Vector3& f, const Vector3& point) {
  if (b.kinematic) return;
  b.force += f;
  b.torque += Vector3::Cross(point - FromBt(b.rbt->getWorldTransform().getOrigin()), f);
  b.pending = true;
  b.rbt->activate(true);
}

// The world velocity of a point moving with the body.
inline Vector3 PointVelocity(const BodyNode& b, const Vector3& p) {
  if (b.kinematic) return b.kinVelocity;
  const btVector3 rel = ToBt(p) - b.rbt->getWorldTransform().getOrigin();
  return FromBt(b.rbt->getLinearVelocity() + b.rbt->getAngularVelocity().cross(rel));
}

struct JointNode {
  Joint* joint = nullptr;
  BulletWorld* home = nullptr;  // the world it lives in
  BodyNode* a = nullptr;
  BodyNode* b = nullptr;  // null: the world
  btTypedConstraint* constraint = nullptr;
  btJointFeedback feedback;
  bool dirty = true;
  bool broken = false;
};

// Key of a contact pair: the collider created first comes first.
struct PairKey {
  ColliderNode* a;
  ColliderNode* b;
  bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
    return std::hash<std::uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ (y + 0x632BE59BD9B4E019ull));
  }
};

struct ContactPair {
  PairKey key;
  bool trigger = false;
  bool alive = true;
  std::uint64_t enteredStep = 0;
  std::uint64_t seenStep = 0;
};

// A contact point of this step and the pair it belongs to.
struct PairPoint {
  std::size_t pair;
  ContactPointReport p;
};

// One hit of a query before it becomes a RaycastHit.
struct QueryHit {
  ColliderNode* node;
  float distance;
  Vector3 point, normal;
  bool startOverlap;
};

// What a sweep keeps: every hit, or only the nearest (counting start overlaps or not).
enum class SweepMode { All, Nearest, NearestPastOverlaps };

// Query shape for sweeps and overlaps.
struct QueryShape {
  ShapeFamily family = ShapeFamily::Sphere;  // Sphere, Box or Capsule
  Vector3 center;              // sphere/box centre, capsule midpoint
  Quaternion rotation;         // box orientation, capsule: +Y along the segment
  Vector3 halfExtents;         // box
  float radius = 0;            // sphere, capsule
  float halfHeight = 0;        // capsule
  Vector3 p0, p1;              // capsule segment ends
};

struct BulletWorld {
  explicit BulletWorld(PhysicsWorld& owner);
  ~BulletWorld();

  PhysicsWorld& owner;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  // Settings.
  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  std::array<std::string, 32> layerNames;
  std::array<std::uint32_t, 32> matrix;  // bit j of row i: layers i and j collide

  // Registered components.
  std::vector<BodyNode*> bodies;
  std::vector<ColliderNode*> nodes;  // every registered collider
  std::vector<JointNode*> joints;
  std::vector<Transform*> dirty;
  std::vector<Transform*> syncSpare;  // a buffer SyncTransforms swaps with the dirty list
  std::vector<Carrier*> pendingBoxes;  // BroadphaseBoxLater
  bool batching = false;  // attaching several colliders: rebuild the body once at the end

  // Query trees: statics in one, rebuilt when enough of them came or moved (those wait in the
  // loose list meanwhile); bodies and their followers in another, refitted after each step and
  // rebuilt every few steps and when they come or go. A body moved between steps is refitted in
  // place before the next query, so a crowd of bodies each moving and then looking around costs
  // each only its own refit. Body boxes come from their shapes where they are: the broadphase's
  // boxes lag a step behind and are Bullet's own business.
  QueryTree staticTree;
  std::vector<Carrier*> looseStatics;
  QueryTree bodyTree;
  bool bodyTreeDirty = true;            // rebuild before the next query
  bool bodyBoxesStale = false;          // a step moved the bodies: refit them all
  int refitsSinceBuild = 0;
  std::vector<Carrier*> movedCarriers;  // refit before the next query (unless rebuilt)
  std::uint64_t treeEpoch = 1;          // a rebuild starts a new one: the moved list empties
  bool queried = false;                 // a query came since the last step
  std::vector<QueryTree::Item> treeScratch;
  void LoosenStatic(Carrier& c);     // BulletWorld.Colliders.cpp
  void ForgetStatic(Carrier& c);
  void CarrierMoved(Carrier& c);     // a body's or follower's box changed between steps
  void EnsureQueryTrees();           // what a query calls first
  void RefreshQueryTrees();
  void RefreshStaticTree();
  void RefreshBodyTree();
  std::uint64_t stepIndex = 0;

  // Contacts.
  std::vector<ContactPair> pairs;  // creation order
  std::unordered_map<PairKey, std::size_t, PairKeyHash> pairIndex;
  std::vector<PairPoint> stepPoints;
  std::vector<ContactReport> reports;  // of the last step, for PhysicsWorld to deliver
  std::vector<ContactPointReport> reportPoints;
  // Whether any collider has contact hooks to call, as of a creation sequence (AnyoneListens).
  static constexpr std::uint64_t kNotLooked = ~std::uint64_t{0};
  std::uint64_t listenersLookedAt = kNotLooked;
  bool anyoneListens = true;
  ColliderNode* lastListener = nullptr;  // asked first at the next look

  // Shared triangle meshes, one BVH per mesh asset.
  struct MeshEntry {
    std::weak_ptr<void> holder;
  };
  std::unordered_map<const CollisionMesh*, MeshEntry> meshCache;

  // ---- colliders (BulletWorld.Colliders.cpp)
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void RebuildCollider(ColliderNode& n);  // shape values or trigger flag changed
  void ColliderLayerChanged(ColliderNode& n);
  BodyNode* FindBodyFor(Collider& c) const;
  void Attach(ColliderNode& n, BodyNode* body);
  void Detach(ColliderNode& n);
  void AddCarrierToWorld(Carrier& c);
  void RemoveCarrierFromWorld(Carrier& c);
  void ForgetPairsOf(ColliderNode& n);
  void ForgetIgnoresOf(ColliderNode& n);

  // ---- shapes (BulletWorld.Shapes.cpp)
  void BuildShape(ColliderNode& n);
  void FreeShape(ColliderNode& n);

  // ---- bodies (BulletWorld.Bodies.cpp)
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void BodyTypeChanged(BodyNode& b);       // kinematic flag
  void BodySettingsChanged(BodyNode& b);   // constraints, detection mode
  void MassChanged(BodyNode& b);
  void RebuildBodyShape(BodyNode& b);
  void UpdateMassProperties(BodyNode& b);

  // ---- filters and waking (BulletWorld.Filters.cpp)
  bool PairAllowed(const ColliderNode& a, const ColliderNode& b) const;
  bool CarriersMayCollide(const Carrier& a, const Carrier& b) const;
  bool LayersCollide(int a, int b) const { return (matrix[a] >> b) & 1u; }
  bool Ignored(const ColliderNode& a, const ColliderNode& b) const;
  void RefreshFilter(Carrier& c);
  void RefreshAllFilters();
  void RecomputeCarrierLayers(Carrier& c);
  void RefreshMaterialCallback(Carrier& c);  // after its colliders or their materials changed
  void MaterialChanged(ColliderNode& n);
  void Track(Transform& t);
  void WakeAround(const btVector3& aabbMin, const btVector3& aabbMax);
  void WakeAround(const btCollisionObject& co);

  // ---- poses (BulletWorld.Poses.cpp)
  void SyncTransforms();
  void SyncBody(BodyNode& b);
  void SyncCollider(ColliderNode& n);
  btTransform ColliderFrame(const ColliderNode& n, const Transform& t) const;  // from the transform
  btTransform WorldFrame(const ColliderNode& n) const;                         // from physics
  btTransform BodyPoseFromTransform(const BodyNode& b) const;
  void TeleportBody(BodyNode& b, const btTransform& bulletPose, bool keepVelocity);
  void UpdateSatellites(BodyNode& b, bool teleport);
  void RecordVersions(BodyNode& b);
  // Moved between steps: the broadphase hears of it as the next step starts, once, not at
  // every write (nothing reads a moving body's broadphase box before then).
  void BroadphaseBoxLater(Carrier& c);
  void UpdatePendingBoxes();
  Vector3 BodyPosition(const BodyNode& b) const;
  Quaternion BodyRotation(const BodyNode& b) const;

  // ---- stepping (BulletWorld.Step.cpp)
  void Step(float dt);
  void ApplyForces(float dt);
  void WriteBack(float dt);
  void Interpolate();

  // ---- contacts (BulletWorld.Contacts.cpp): the step's reports, in pair order
  void ProcessContacts();
  bool AnyoneListens(std::uint64_t sequence);
  void GatherContacts();                      // points of the step; pairs met for the first time added
  void OrderNewPairs(std::size_t existing);   // the new ones (from `existing` on) by creation order
  void ReportPairs();                         // enter, stay or exit; ended pairs dropped
  std::size_t PairFor(ColliderNode* x, ColliderNode* y, bool& swapped, std::uint64_t sequence);

  // ---- joints and wheels (BulletWorld.Joints.cpp, BulletWorld.Wheels.cpp)
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);
  void InvalidateJointsOf(BodyNode& b);   // its constraints go; rebuilt before the next step
  void JointsNeedRebuild(Rigidbody& rb);  // a body the joints may use came into physics
  void BuildJoint(JointNode& j);
  void FreeConstraint(JointNode& j);
  void StepJoints(float dt);
  void CheckJointBreaks(float dt);
  void StepWheels(float dt);
  void StepWheel(WheelCollider& w, ColliderNode& n, float dt);

  // ---- queries (BulletWorld.Queries.cpp)
  bool Accept(const ColliderNode& n, int mask, QueryTriggerInteraction q) const;
  template <class F>
  void GatherAlong(const Vector3& origin, const Vector3& unitDir, float length, const Vector3& halfSize, const float& limit,
                   F&& onNode);
  template <class F>
  void GatherBox(const Vector3& lo, const Vector3& hi, F&& onNode);
  void RayAll(const Vector3& origin, const Vector3& dir, float maxDistance, int mask, QueryTriggerInteraction q,
              std::vector<QueryHit>& out, bool nearestOnly);
  void SweepAll(const QueryShape& shape, const Vector3& dir, float maxDistance, int mask, QueryTriggerInteraction q,
                std::vector<QueryHit>& out, const BodyNode* skipBody = nullptr, SweepMode mode = SweepMode::All);
  void OverlapAll(const QueryShape& shape, int mask, QueryTriggerInteraction q, std::vector<ColliderNode*>& out);
  bool RayNode(const ColliderNode& n, const Vector3& origin, const Vector3& dir, float maxDistance, QueryHit& hit);
  bool SweepNode(const ColliderNode& n, const QueryShape& s, const Vector3& dir, float maxDistance, QueryHit& hit);
  bool OverlapNode(const ColliderNode& n, const QueryShape& s);
  Vector3 ClosestPointOn(const ColliderNode& n, const Vector3& p);
  void AabbOf(const ColliderNode& n, btVector3& lo, btVector3& hi) const;
  RaycastHit ToHit(const QueryHit& h) const;
  std::vector<QueryHit> hitScratch;
  std::vector<ColliderNode*> nodeScratch;
};

// The component as a T when it is one, by the engine's type chain: cheaper than a dynamic_cast
// on the paths that look through the components of every moved object.
template <class T>
T* PartAs(Component* c) {
  return c->GetType().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
}

// A carrier whose colliders changed has its contact gate looked at again (BulletWorld.Contacts.cpp).
constexpr int kContactGateUnknown = -1;
inline void ForgetContactGate(Carrier& c) { c.co->setUserIndex3(kContactGateUnknown); }

// Bullet shapes point back to their collider node through the user pointer.
inline ColliderNode* NodeOf(const btCollisionShape* s) { return s ? static_cast<ColliderNode*>(s->getUserPointer()) : nullptr; }
inline Carrier* CarrierOf(const btCollisionObject* o) { return o ? static_cast<Carrier*>(o->getUserPointer()) : nullptr; }

// The collider's shared material, or the defaults.
inline const PhysicMaterial& MaterialOf(const ColliderNode* n) {
  static const PhysicMaterial defaults;
  return n && n->material ? *n->material : defaults;
}

// Volume, centroid (collider frame) and inertia per unit mass (collider axes) of a solid.
struct MassShape {
  float volume = 0;
  Vector3 centroid;
  Vector3 inertia;
};
MassShape MassOf(const ColliderNode& n);

BulletWorld& World();        // the current engine's (added on first use)
BulletWorld* WorldIfAny();   // null when the engine has none

}  // namespace engine
