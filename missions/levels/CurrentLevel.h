#pragma once
// One story level, made from a template by the levels manager: its cut-scene, ambulance, patient,
// trigger points and texts, and the ambulance's door and stretcher moves the step buttons run.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class PlayableDirector;
}
class CutScene;

class CurrentLevel : public engine::Behaviour {
  ENGINE_COMPONENT(CurrentLevel, engine::Behaviour)
 public:
  engine::Ref<CutScene> cutScene;
  std::vector<std::string> instructionTexts;  // shown when trigger point i becomes the target
  std::string levelStartInstruction;
  engine::Ref<engine::Transform> playerStartPos, vehicleTrans, patientPosInHand;
  std::vector<engine::Ref<engine::GameObject>> triggers;  // the points in visiting order
  engine::Ref<engine::GameObject> patient;
  engine::Ref<engine::PlayableDirector> playableDirector;
  engine::Ref<engine::Transform> leftDoor, rightDoor, stretcher;
  std::vector<engine::Ref<engine::GameObject>> patients;  // the ambulance's patient per level number
  int index = 0;                                          // the current target point

  static constexpr float kMoveTime = 0.8f;

  // Next trigger point (staying on the last), its instruction typed, the arrow on it.
  void TriggerEnable();
  // Each ends by setting `obj` active to `isActive` (the next step's button).
  void OpenAmbulanceDoors(engine::Ref<engine::GameObject> obj, bool isActive);
  void StretcherOut(engine::Ref<engine::GameObject> obj, bool isActive);
  void PlacedPatientOnStrecher(engine::Ref<engine::GameObject> obj, bool isActive);
  void StretcherIn(engine::Ref<engine::GameObject> obj, bool isActive);
  void CloseAmbulanceDoors(engine::Ref<engine::GameObject> obj, bool isActive);

 private:
  engine::Routine TurnDoors(engine::Vector3 left, engine::Vector3 right, engine::Ref<engine::GameObject> obj,
                            bool isActive);
  engine::Routine MoveStretcher(float z, engine::Ref<engine::GameObject> obj, bool isActive);
};
