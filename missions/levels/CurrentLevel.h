#pragma once
// One ambulance level, made from a template by the levels manager: its cut-scene, ambulance,
// patient, trigger points in visiting order with their instructions, the kind of point expected
// next, and the ambulance's door and stretcher moves the step buttons run.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "missions/levels/LevelInteraction.h"

namespace engine {
class PlayableDirector;
}
class AmbulanceManager;
class CutScene;

class CurrentLevel : public engine::Behaviour {
  ENGINE_COMPONENT(CurrentLevel, engine::Behaviour)
 public:
  engine::Ref<CutScene> cutScene;
  std::vector<std::string> instructionTexts;  // shown when trigger point i becomes the target
  std::string levelStartInstruction;
  engine::Ref<engine::Transform> playerStartPos;
  engine::Ref<engine::Transform> playerPosNearPatient;     // the hero's pose beside the patient (local)
  engine::Ref<engine::Transform> vehiclePosAtPickedPoint;  // the ambulance's spot at the accident (local x, z)
  engine::Ref<engine::Transform> vehicleTrans;             // the level's ambulance
  engine::Ref<engine::Transform> patientPosInHand;
  std::vector<engine::Ref<engine::GameObject>> triggers;  // the points in visiting order
  engine::Ref<LevelInteraction> vehicleLevelInteraction;
  InteractionType interactionType = InteractionType::Start;  // the kind of point expected next
  engine::Ref<engine::GameObject> patient;
  engine::Ref<engine::PlayableDirector> playableDirector;
  engine::Ref<engine::Transform> leftDoor, rightDoor, stretcher;
  engine::Ref<AmbulanceManager> ambulanceManager;  // its patients: one model per level number
  int index = 0;                                   // the current target point

  static constexpr float kMoveTime = 0.8f;
  static constexpr float kStretcherOutZ = -3;

  // Next trigger point (staying on the last), its instruction typed, the arrow on it.
  void TriggerEnable();
  // Each ends by setting `obj` active to `isActive` (the next step's button), when there is one.
  void OpenAmbulanceDoors(engine::Ref<engine::GameObject> obj, bool isActive);
  void StretcherOut(engine::Ref<engine::GameObject> obj, bool isActive);
  void PlacedPatientOnStrecher(engine::Ref<engine::GameObject> obj, bool isActive);
  void StretcherIn(engine::Ref<engine::GameObject> obj, bool isActive);
  void CloseAmbulanceDoors(engine::Ref<engine::GameObject> obj, bool isActive);

  // The trigger point at `i`, or null.
  engine::GameObject* Trigger(std::size_t i) const;

 private:
  void TurnDoors(const engine::Vector3& left, const engine::Vector3& right, engine::Ref<engine::GameObject> obj,
                 bool isActive);
  void MoveStretcher(float z, engine::Ref<engine::GameObject> obj, bool isActive);
};
