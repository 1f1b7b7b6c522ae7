#pragma once
// The ship rescue: walk to the boat, take the player's boat out to the waving girl, who then
// sits on it, and on to the final spot, where the closing cut-scene ends the mission.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class PlayableDirector;
class Material;
class MeshRenderer;
}  // namespace engine

class RescueShipGirl : public engine::Behaviour {
  ENGINE_COMPONENT(RescueShipGirl, engine::Behaviour)
 public:
  engine::Ref<engine::PlayableDirector> firstCutScene, secondCutScene;
  engine::Ref<engine::Transform> girlPosOnBike;       // the girl's local pose on the boat
  engine::Ref<engine::Transform> playerStartingPos;   // local position
  engine::Ref<engine::Transform> boatPosNearGirl;     // local position and rotation
  engine::Ref<engine::Transform> boatPosAtFinalSpot;  // local position
  engine::Ref<engine::GameObject> dummyBoat;
  engine::Ref<engine::GameObject> enterBoatTrigger, detectionPointNearGirl, finalDetectionPoint;
  engine::Ref<engine::GameObject> girlForWaving, girlForSitOnBike;
  engine::Ref<engine::MeshRenderer> jetMeshRenderer;
  std::shared_ptr<engine::Material> afterDestroyMaterial, originalMaterial;
  std::string missionStartInstruction;
  std::string onBikeBoolName = "OnBike";  // not read
  bool isFirstCutSceneIsSkip = false, isLastCutSceneCompl = false;
  engine::Ref<engine::Transform> player;

  static constexpr int kBoat = 13;
  static constexpr int kBoatGrant = 16;

  void Start() override;
  void Update() override;

  void ShowStartPanel();
  void StartMission();
  void TryEnterInBoat();
  void PlayerIsNearGirl();
  void PlayerAtFinalSpot();
  void ShowFadeEffect();
  void SetOriginalMaterial();
  void SetDestroyMaterial();
  void PlayDotweenAnimation();
  static void Reflect(engine::TypeBuilder<RescueShipGirl>& t);

 private:
  void Complete();
  engine::Transform* Boat() const;
};
