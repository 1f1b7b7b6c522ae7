#pragma once
// Humanoid bones of primitive-built characters: the avatar names the child transform that
// plays each bone.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class HumanBodyBones {
  Hips = 0,
  LeftUpperLeg = 1,
  RightUpperLeg = 2,
  LeftLowerLeg = 3,
  RightLowerLeg = 4,
  LeftFoot = 5,
  RightFoot = 6,
  Spine = 7,
  Chest = 8,
  Neck = 9,
  Head = 10,
  LeftShoulder = 11,
  RightShoulder = 12,
  LeftUpperArm = 13,
  RightUpperArm = 14,
  LeftLowerArm = 15,
  RightLowerArm = 16,
  LeftHand = 17,
  RightHand = 18,
  LeftToes = 19,
  RightToes = 20,
  LeftEye = 21,
  RightEye = 22,
  Jaw = 23,
  UpperChest = 54,
  LastBone = 55,
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarTarget { Root = 0, Body = 1, LeftFoot = 2, RightFoot = 3, LeftHand = 4, RightHand = 5 };

struct MatchTargetWeightMask {
  Vector3 positionXYZWeight = Vector3::one;
  float rotationWeight = 1;
  MatchTargetWeightMask() = default;
  MatchTargetWeightMask(const Vector3& positionWeight, float rotationWeight)
      : positionXYZWeight(positionWeight), rotationWeight(rotationWeight) {}
};

// Bone → path of the child transform below the animator's object ("Hips/Spine/Head").
struct Avatar {
  std::string name;
  bool isHuman = true;
  std::vector<std::pair<HumanBodyBones, std::string>> bones;
};

}  // namespace engine
