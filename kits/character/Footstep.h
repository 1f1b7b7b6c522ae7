#pragma once
// Footstep sounds: each foot carries a FootstepTrigger on its bone; when a foot comes down on
// the ground a step sound plays at `volume`. Swimming turns the volume to 0 and back.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

// Marks a foot bone; down while the foot is within `radius` of the ground.
class FootstepTrigger : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::FootstepTrigger";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<FootstepTrigger>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float radius = 0.12f;
  bool isDown = false;
};

class Footstep : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::Footstep";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Footstep>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float volume = 1;
  engine::Ref<FootstepTrigger> leftFootTrigger, rightFootTrigger;
  int groundLayer = 1;
  std::vector<engine::AudioClipPtr> stepClips;
  engine::Ref<engine::AudioSource> audioSource;
  float minStepInterval = 0.18f;  // the same foot cannot step twice sooner
  int steps = 0;                  // steps heard so far

  void Update() override;

 private:
  void StepFoot(FootstepTrigger& foot, float& sinceLast);
  float leftSince_ = 1, rightSince_ = 1;
};

}  // namespace kit::chr
