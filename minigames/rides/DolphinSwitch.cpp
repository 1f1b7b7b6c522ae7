/*
 * Shows one dolphin of the list at a time and hands it to the follow camera. Awake records where
 * each child stands, Start makes the first choice, and every later enabling restores the children
 * before choosing the same dolphin again.
 */
#include "minigames/rides/DolphinSwitch.h"

#include "engine/physics/Rigidbody.h"
#include "minigames/rides/DolphinController.h"
#include "minigames/rides/DolphineCameraFollow.h"

using namespace engine;

void DolphinSwitch::Reflect(TypeBuilder<DolphinSwitch>& t) {
  t.Op("CurrentDolphinActive", &DolphinSwitch::CurrentDolphinActive);
  t.Op("NextDolphin", &DolphinSwitch::NextDolphin);
  t.Op("PreviousDolphin", &DolphinSwitch::PreviousDolphin);
}

void DolphinSwitch::Awake() {
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    Transform& child = *t.Child(i);
    homes_.push_back({Ref<Transform>(child), child.localPosition(), child.localRotation()});
  }
}

void DolphinSwitch::OnEnable() {
  // The first enabling comes before Start, which makes that first choice itself.
  if (!started_) return;
  for (const Home& h : homes_) {
    if (!h.child) continue;
    h.child->SetLocalPosition(h.position);
    h.child->SetLocalRotation(h.rotation);
    // Speed left from the last ride would carry a restored dolphin away from its place.
    if (auto body = h.child->GetComponent<Rigidbody>(); body && !body->isKinematic()) {
      body->SetVelocity(Vector3::zero);
      body->SetAngularVelocity(Vector3::zero);
    }
  }
  CurrentDolphinActive(dolphinCount);
}

void DolphinSwitch::Start() {
  started_ = true;
  CurrentDolphinActive(dolphinCount);
}

void DolphinSwitch::CurrentDolphinActive(int current) {
  for (const auto& dolphin : Dolphins) {
    if (!dolphin) continue;
    dolphin->SetActive(false);
    if (auto ctl = dolphin->GetComponent<DolphinController>()) ctl->SetEnabled(false);
  }
  // By now all are hidden, so a bad index or an empty slot leaves none shown and keeps
  // dolphinCount as it was.
  if (current < 0 || current >= static_cast<int>(Dolphins.size())) return;
  const auto& chosen = Dolphins[static_cast<std::size_t>(current)];
  if (!chosen) return;
  dolphinCount = current;
  chosen->SetActive(true);
  if (auto ctl = chosen->GetComponent<DolphinController>()) ctl->SetEnabled(true);
  if (MyCamera)
    if (auto follow = MyCamera->GetComponent<DolphineCameraFollow>()) follow->target = Ref<Transform>(chosen->transform());
}

void DolphinSwitch::NextDolphin() {
  const int n = static_cast<int>(Dolphins.size());
  if (n == 0) return;
  CurrentDolphinActive((dolphinCount + 1) % n);
}

void DolphinSwitch::PreviousDolphin() {
  const int n = static_cast<int>(Dolphins.size());
  if (n == 0) return;
  // Adding n keeps the remainder from going negative: with 3 dolphins, 0 steps back to (0 - 1 + 3)
  // % 3 = 2.
  CurrentDolphinActive((dolphinCount - 1 + n) % n);
}
