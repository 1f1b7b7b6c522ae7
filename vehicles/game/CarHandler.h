#pragma once
// On the game's drivable cars, tanks and boats: fires the car's weapons on "Shoot" while the
// hero drives it, scrolls a tank's tracks, rams enemies, crushes traffic once a tank is entered,
// and answers the finish and fail triggers of the ramp and parking games.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "kits/carphysics/Controller.h"
#include "kits/launcher/Launcher.h"

class CarHandler : public engine::Behaviour {
  ENGINE_COMPONENT(CarHandler, engine::Behaviour)
 public:
  engine::Vector3 TankPosition;
  engine::Quaternion TankRotation;
  bool TankBool = false;
  engine::Ref<engine::Renderer> TankTyreMaterial;  // carries the track texture
  bool Tanktyrebool = false;
  bool BoatBool = false;
  engine::Ref<engine::GameObject> BoatParticle;  // switched on by the hero code on entry
  bool EnableWeapon = false;                      // the car's guns may fire
  float offsetSpeed = 0.1f;
  engine::Vector2 currentOffset;
  engine::Ref<kit::car::Controller> carController;  // taken at start
  engine::Ref<kit::launcher::Launcher> weapon;      // the cannon (tanks); "Shoot" launches it
  engine::Ref<engine::GameObject> SpeedParticle;
  std::vector<engine::Ref<engine::GameObject>> guns;  // shooter weapons; the first two are used
  engine::Ref<engine::GameObject> heldVehicle;         // the last explosion effect made
  engine::Ref<engine::Rigidbody> vehicleRigidbody;
  bool EnableCollision = false;  // traffic cars hit are destroyed (a tank the hero entered)

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void TyreMovement();
  // The hero drives this car, or rides this bike: only then does "Shoot" fire it.
  bool IsHerosVehicle() const;

  static void Reflect(engine::TypeBuilder<CarHandler>& t);

 private:
  void FireGuns();
  void Crush(engine::GameObject& traffic);
  void ReportShark(engine::GameObject& shark);
};
