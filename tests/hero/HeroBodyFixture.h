/*
 * Builds the floor and the body that hero tests start from; the two functions are independent, and
 * the caller adds the controllers it wants to test.
 */
#pragma once
// A bare hero body on flat ground: capsule, rigid body and the toolkit's chains.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "support/TestEngine.h"

namespace herotest {

inline engine::GameObject& Ground(float y = 0) {
  engine::GameObject& g = engine::GameObject::Create("Ground");
  g.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
  // The box is 1 thick and centred, so lowering it by 0.5 puts its top at y.
  g.transform().SetPosition({0, y - 0.5f, 0});
  return g;
}

inline engine::GameObject& BareHero(const engine::Vector3& at = {}) {
  engine::GameObject& h = engine::GameObject::Create("Hero");
  h.SetTag("Player");
  h.SetLayer(8);
  h.transform().SetPosition(at);
  h.AddComponent<engine::Rigidbody>().SetMass(70);
  auto& capsule = h.AddComponent<engine::CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  // Half the height of 1.8, so the capsule's bottom is at the object's origin.
  capsule.SetCenter({0, 0.9f, 0});
  return h;
}

}  // namespace herotest
