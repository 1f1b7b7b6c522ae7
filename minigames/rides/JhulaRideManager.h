#pragma once
// The one manager of the fairground's rides: knows them by type, keeps the ride the hero last
// walked into (or was sent to) as the active one, serves the enter, exit and camera buttons, and
// the rides menu that sends the hero to a ride.
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/rides/JhulaRide.h"

class JhulaRideManager : public engine::Behaviour {
  ENGINE_COMPONENT(JhulaRideManager, engine::Behaviour)
 public:
  static engine::Ref<JhulaRideManager> Instance;

  std::vector<engine::Ref<JhulaRide>> jhulaRides;
  std::map<JhulaType, engine::Ref<JhulaRide>> allJhulas;  // the first ride of each type
  engine::Ref<JhulaRide> activeJhula;

  void Awake() override;
  void Start() override;

  void EnterJhulaWithoutTrigger(JhulaType type);
  void SetActiveJhula(const engine::Ref<JhulaRide>& ride);
  // The menu's teleport: the hero to the ride's exit point.
  void JhulaPosition(JhulaType type);
  void ClearActiveJhula();

  void OnEnterRide();
  void OnExitRide();
  void OnSwitchCamera();

  // The rides menu, one handler a ride.
  void RollerCooster();
  void Tram();
  void FerrisWheel();
  void CircularJhula();
  void Octopus();
  void FreeFall();
  void SkyDrop();
  void Scambler();
  void CupJhula();
  void WaterSlide();
  void ChairCable();

  static void Reflect(engine::TypeBuilder<JhulaRideManager>& t);

 private:
  engine::Ref<JhulaRide> FirstOfType(JhulaType type) const;
  void MenuTeleport(JhulaType type, const char* event);
};
