/*
 * Builds ready-made colliders and bodies for the physics tests and records the contact hooks an
 * object receives. The helpers create a game object, place it, add its components and return a
 * reference to the one a test works with, from which gameObject() and transform() lead to the
 * rest. They need a running TestEngine, which the tests create first. Sizes go to the collider and
 * not to the transform's scale, so local points in the tests stay in world units.
 */
#pragma once
// Small scenes for the physics tests: a ground slab, boxes, spheres and listeners that count hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

namespace physics_test {

using namespace engine;

// Top face at y = 0.
inline BoxCollider& Ground(float size = 200.0f) {
  GameObject& go = GameObject::Create("Ground");
  go.transform().SetPosition({0, -0.5f, 0});
  auto& box = go.AddComponent<BoxCollider>();
  box.SetSize({size, 1, size});
  return box;
}

// Static because it gets no Rigidbody: nothing in a step moves it, though a test may still write
// its transform.
inline BoxCollider& StaticBox(const std::string& name, const Vector3& pos, const Vector3& size,
                              const Quaternion& rot = Quaternion::identity) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPositionAndRotation(pos, rot);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetSize(size);
  return box;
}

inline Rigidbody& DynamicBox(const std::string& name, const Vector3& pos, const Vector3& size = Vector3::one,
                             float mass = 1.0f) {
  GameObject& go = GameObject::Create(name);
  // Placed before the components are added, so collider and body start out at their final
  // position.
  go.transform().SetPosition(pos);
  go.AddComponent<BoxCollider>().SetSize(size);
  auto& rb = go.AddComponent<Rigidbody>();
  rb.SetMass(mass);
  return rb;
}

inline Rigidbody& DynamicSphere(const std::string& name, const Vector3& pos, float radius = 0.5f, float mass = 1.0f) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(pos);
  go.AddComponent<SphereCollider>().SetRadius(radius);
  auto& rb = go.AddComponent<Rigidbody>();
  rb.SetMass(mass);
  return rb;
}

// Counts every contact hook it hears, with the other side's name.
class ContactLog : public Behaviour {
  ENGINE_COMPONENT(ContactLog, Behaviour)
 public:
  // One string per hook, kind first and then the other object's name, in order of arrival. The
  // name is copied, so the log can still be read after that object is gone.
  std::vector<std::string> events;
  // Filled by OnCollisionEnter alone, so entry i belongs to the i-th CollisionEnter event and not
  // to events[i].
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& c) override { events.push_back("TriggerEnter " + c.gameObject().name()); }
  void OnTriggerStay(Collider& c) override { events.push_back("TriggerStay " + c.gameObject().name()); }
  void OnTriggerExit(Collider& c) override { events.push_back("TriggerExit " + c.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter " + c.collider->gameObject().name());
    collisions.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { events.push_back("CollisionStay " + c.collider->gameObject().name()); }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit " + c.collider->gameObject().name()); }
  // Tests whether an event starts with the prefix: "Collision" counts enter, stay and exit
  // together, "TriggerEnter box" also counts an object named "box2", and an empty prefix counts
  // everything.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (auto& e : events)
      if (e.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

}  // namespace physics_test
