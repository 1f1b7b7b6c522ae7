/*
 * Declares an all-static front to the physics world, with no data members beyond constants, so
 * callers need no object to use it. The queries come in families by shape. Within a family the
 * overloads differ in what they hand back: a bool, a filled-in hit, a vector of results, or
 * results written to the caller's span. Every query ends in the same two filters, a layer bit mask
 * and a trigger choice, and the trigger choice falls back on a shared setting unless the caller
 * overrides it.
 */
#pragma once
// The game's view of the physics world: settings, the layer matrix and every query.
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders: the global setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The single-hit calls signal success through their bool result, so test that before reading these
// fields: distance starts at 0, which is also what an overlap at the start of a cast reports.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> transform;  // the body's object when there is a body, else the collider's
};

class Physics {
 public:
  // A mask with one bit per layer, not a layer number: layer 2 becomes 1 << 2 = 4.
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  // Inverting 4 gives -5, every bit set except bit 2, so queries left on the default mask pass
  // over that one layer.
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  // -1 has every bit set, so this also takes in the layer that the default mask leaves out.
  static constexpr int AllLayers = -1;
  static constexpr float kInfinity = Mathf::Infinity;
  using QTI = QueryTriggerInteraction;

  // Returned by value: setting y to 0 on the result changes nothing in the world until the vector
  // goes through SetGravity.
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  // Changes the outcome of queries whose q is UseGlobal, the default throughout this class; those
  // passing Ignore or Collide keep their own choice.
  static void SetQueriesHitTriggers(bool hit);
  // Pushes pending transform writes to physics now (queries and steps do it themselves).
  static void SyncTransforms();

  // Layer matrix (symmetric; every pair collides until told otherwise). Queries ignore it.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  // The matrix is symmetric, so (3, 5) and (5, 3) give the same answer.
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Until undone, or until either collider is disabled or deactivated.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  // The answer can go back to false without a call to IgnoreCollision, since disabling either
  // collider ends the exemption; code that enables it again has to ignore the pair again.
  static bool GetIgnoreCollision(Collider& a, Collider& b);

  // Rays: nearest hit. A ray starting inside a convex collider does not hit it.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  // The third argument is the distance, not the mask. An int mask passed there converts to float
  // and still compiles, so a mask of 8 would mean a reach of 8 on the default layers. Pass
  // kInfinity first when only the mask matters.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                      QTI q = QTI::UseGlobal);
  // The same applies one place earlier here: Raycast(ray, mask) takes the mask as a distance.
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                      QTI q = QTI::UseGlobal);
  // A miss is an empty vector. The result is a new vector on each call, so code that queries often
  // may prefer to reuse a buffer through the span form.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                            int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  // The span is the caller's memory and cannot grow, so hits beyond results.size() have nowhere to
  // go; size it for the most hits expected.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                             int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  // end is a point, not a direction, and it also sets the reach: (1,0,0) to (4,0,0) covers what
  // Raycast covers with direction (1,0,0) and maxDistance 3.
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                       QTI q = QTI::UseGlobal);
  // With no distance parameter the mask follows end directly, unlike in Raycast.
  static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                       QTI q = QTI::UseGlobal);

  // Sphere casts. The single-hit form skips colliders already overlapping the start sphere;
  // the all-hits forms report them with distance 0, point (0,0,0) and normal -direction.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  // The form without a hit takes a Ray only, so a caller holding an origin and a direction builds
  // one first.
  static bool SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                         QTI q = QTI::UseGlobal);
  // Can report more than the single-hit form: with the start sphere inside A and B 3 units ahead,
  // this gives A at 0 and B at 3, while the single-hit form gives B. Don't use the point of a
  // distance 0 entry as a real position.
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                               QTI q = QTI::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  // Start overlaps take up slots in results too, so leave room for them.
  static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance = kInfinity,
                                int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                QTI q = QTI::UseGlobal);

  // Box and capsule casts: start overlaps come first with distance 0, in every form.
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation = Quaternion::identity, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  // halfExtents runs from the centre to the faces: a box 1 wide and 2 tall has 0.5 and 1.
  // orientation precedes maxDistance, so limiting the reach of an unrotated box means spelling out
  // Quaternion::identity.
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation = Quaternion::identity, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation = Quaternion::identity,
                                            float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                            QTI q = QTI::UseGlobal);
  // results sits before orientation because a parameter without a default cannot follow one that
  // has a default.
  static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation = Quaternion::identity,
                             float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                             QTI q = QTI::UseGlobal);
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hit, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                          QTI q = QTI::UseGlobal);
  // True may come from a collider the capsule already overlaps at the start, which a single-hit
  // SphereCast would have skipped.
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance = kInfinity,
                                                int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                                 std::span<RaycastHit> results, float maxDistance = kInfinity,
                                 int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);

  // Overlaps, in collider creation order.
  static std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                                                  QTI q = QTI::UseGlobal);
  // Creation order says nothing about nearness, so the first entry need not be the closest
  // collider.
  static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation = Quaternion::identity,
                                               int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& orientation = Quaternion::identity, int layerMask = DefaultRaycastLayers,
                                QTI q = QTI::UseGlobal);
  static std::vector<Ref<Collider>> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                   int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
  static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Ref<Collider>> results, int layerMask = DefaultRaycastLayers,
                                    QTI q = QTI::UseGlobal);
  // The default mask applies although no ray is cast: a collider on layer 2 goes unseen unless the
  // mask has bit 2, as AllLayers does.
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                          QTI q = QTI::UseGlobal);
  static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation = Quaternion::identity, int layerMask = DefaultRaycastLayers,
                       QTI q = QTI::UseGlobal);
  static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask = DefaultRaycastLayers,
                           QTI q = QTI::UseGlobal);
};

}  // namespace engine
