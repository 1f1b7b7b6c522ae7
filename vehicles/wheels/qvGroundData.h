#pragma once
// Per-ground tyre behaviour. A wheel's ground index is a position in `groundFrictions`; the
// ground is recognised by its collider's shared physics material (compared by identity).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "shell/toolkit/qvScriptableObject.h"

namespace com::tarvel::games {

class qvSkidmark;

class qvGroundData : public qvScriptableObject {
 public:
  struct GroundFrictions {
    std::shared_ptr<engine::PhysicMaterial> physicsMaterial;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    float slip = 0.25f;  // above it the wheel leaves marks
    float wheelDampingRate = 1;
    float volume = 0.5f;  // skid sound
    engine::Ref<engine::GameObject> slipSmokePrefab;  // wheel smoke template
    engine::AudioClipPtr acSkid;
    engine::Ref<qvSkidmark> skidmark;  // template of this ground's marks
  };
  std::vector<GroundFrictions> groundFrictions;
};

}  // namespace com::tarvel::games
