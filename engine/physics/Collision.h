#pragma once
// What the contact hooks receive.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;          // towards the side receiving the hook
  float separation = 0;    // negative while penetrating
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// Seen from one side of the pair: everything about "the other" one.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> transform;    // the other body's object, else the other collider's
  Ref<GameObject> gameObject;  // the object of `transform`
  Vector3 relativeVelocity;    // own velocity minus the other's, before the step solved the contact
  Vector3 impulse;             // total impulse this side received in the step
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // IndexOutOfRange when i is not a contact.
  const ContactPoint& GetContact(int i) const;
};

}  // namespace engine
