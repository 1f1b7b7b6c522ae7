/*
 * Fills the manager's two weapon slots by searching under the hand bones of the animated body,
 * then gives both guns the manager's list of ignored tags.
 */
#include "abilities/ai/qvAIShooterManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "kits/character/ShooterWeapon.h"

namespace com::tarvel::games {

void qvAIShooterManager::Init() {
  if (auto a = GetComponent<engine::Animator>()) {
    const auto held = [&](engine::HumanBodyBones bone) {
      engine::Ref<engine::Transform> hand = a->GetBoneTransform(bone);
      // An inactive gun is found too; a missing bone gives an empty slot.
      return hand ? hand->GetComponentInChildren<kit::chr::ShooterWeapon>(true) : engine::Ref<kit::chr::ShooterWeapon>();
    };
    SetRightWeapon(held(engine::HumanBodyBones::RightHand));
    SetLeftWeapon(held(engine::HumanBodyBones::LeftHand));
  }
  const std::string& own = gameObject().tag();
  // The search keeps a second Init from adding the tag twice.
  if (std::find(ignoreTags.begin(), ignoreTags.end(), own) == ignoreTags.end()) ignoreTags.push_back(own);
  // The guns ignore what the manager ignores, own tag included.
  if (rWeapon) rWeapon->ignoreTags = ignoreTags;
  if (lWeapon) lWeapon->ignoreTags = ignoreTags;
}

}  // namespace com::tarvel::games
