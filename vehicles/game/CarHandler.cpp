/*
 * Polls input on each frame for the tracks and the guns, and answers physics contacts for the
 * rest. Whether the hero is aboard comes from two shared singletons, the UI manager for cars and
 * the skins handler for bikes and game modes; either may be absent, so they are checked before
 * use. A collision can lead to Crush, which leaves an explosion and takes the traffic car away. A
 * trigger can end a ramp or parking round, or report a shark.
 */
#include "vehicles/game/CarHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/FinishPointHandler.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/rides/FishBehavior.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using com::tarvel::games::qvVWDeadExplosion;

void CarHandler::Reflect(TypeBuilder<CarHandler>& t) { t.Op("TyreMovement", &CarHandler::TyreMovement); }

void CarHandler::Start() {
  TankPosition = transform().position();
  TankRotation = transform().rotation();
  // A controller assigned beforehand is kept; the lookup only fills an empty reference.
  if (!carController) carController = GetComponent<kit::car::Controller>();
}

void CarHandler::Update() {
  if (Tanktyrebool) TyreMovement();
  FireGuns();
}

void CarHandler::TyreMovement() {
  if (!carController || !TankTyreMaterial) return;
  const float speed = carController->speed();
  if (speed <= 1) return;
  // The offset follows distance covered, not frames: at speed 20 and the default factor of 0.1 it
  // grows by 2 a second.
  currentOffset.y += speed * offsetSpeed * Time::deltaTime();
  if (auto m = TankTyreMaterial->material()) m->SetTextureOffset("_MainTex", currentOffset);
}

// Ancestry is tested instead of equality because this component may sit below the object the hero
// entered.
bool CarHandler::IsHerosVehicle() const {
  auto ui = RQ_HeroUIManager::instance;
  if (ui && ui->EnterCarBool && ui->CurrentCpcCar && transform().IsChildOf(ui->CurrentCpcCar->transform())) return true;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->MotorbikeBool && skins->MotorbikePrefab && transform().IsChildOf(skins->MotorbikePrefab->transform());
}

void CarHandler::FireGuns() {
  const bool down = kit::vin::GetButtonDown("Shoot"), held = kit::vin::GetButton("Shoot");
  if (!down && !held) return;
  // Every armed car hears "Shoot"; only the one the hero is in may answer it.
  if (!IsHerosVehicle()) return;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  auto ui = RQ_HeroUIManager::instance;
  const bool onBike = skins && skins->MotorbikeBool;
  const bool inWeaponCar = ui && ui->EnterCarBool && EnableWeapon;
  // A bike needs no EnableWeapon; a car does. The launcher is not bound by this flag.
  const bool gunsMayFire = !guns.empty() && (onBike || inWeaponCar);
  auto fireBoth = [&] {
    for (std::size_t i = 0; i < guns.size() && i < 2; ++i)
      if (guns[i])
        if (auto w = guns[i]->GetComponent<kit::chr::ShooterWeapon>()) w->Shoot(Ref<Transform>(transform()));
  };
  // The launcher answers the press alone and goes before the guns, while the guns are called again
  // on each frame the button is held.
  if (down) {
    if (weapon) weapon->Launch();
    else if (gunsMayFire) fireBoth();
  }
  if (held && gunsMayFire) fireBoth();
}

void CarHandler::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject.get();
  if (!other) return;
  // The push does not depend on EnableCollision. The direction is not normalised, so the impulse
  // grows with the gap between the two centres: 2 units apart gives 6000.
  if (other->CompareTag("Enemy")) {
    if (auto body = other->GetComponent<Rigidbody>())
      body->AddForce((other->transform().position() - transform().position()) * 3000.0f, ForceMode::Impulse);
  }
  if (!EnableCollision) return;
  if (!collision.transform || !collision.transform->CompareTag("TrafficCar")) return;
  Crush(collision.transform->gameObject());
}

// The effect comes from the hit object itself in the tank mission, if it has its own explosion,
// and otherwise from the dummy car named by the vehicle's spawner. On that second path a missing
// link returns early and leaves the traffic car as it was.
void CarHandler::Crush(GameObject& car) {
  // The hit object may be a part of the vehicle, so the search goes up to the whole; with no
  // vehicle above it, the object stands for itself.
  auto vehicle = car.GetComponentInParent<kit::traffic::Vehicle>(true);
  GameObject& root = vehicle ? vehicle->gameObject() : car;
  Ref<GameObject> effect;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  auto own = car.GetComponent<qvVWDeadExplosion>();
  if (own && skins && skins->TankMissionBool) {
    effect = own->explosionFx;
  } else {
    if (!vehicle) return;
    auto spawner = root.GetComponent<TrafficCarSpawner>();
    if (!spawner || !spawner->DummyCar) return;
    auto dead = spawner->DummyCar->GetComponent<qvVWDeadExplosion>();
    if (!dead || !dead->explosionFx) return;
    effect = dead->explosionFx;
  }
  if (effect) {
    GameObject& fx = Instantiate(*effect, root.transform().position(), root.transform().rotation());
    heldVehicle = Ref<GameObject>(fx);
    // The copied effect may come from an inactive template, so it is switched on here.
    fx.SetActive(true);
  }
  // Through the traffic system even in the tank mission, or it keeps driving a dead vehicle.
  auto traffic = FindObjectOfType<kit::traffic::System>();
  // A traffic vehicle goes through RemoveVehicle; only an object that belongs to no vehicle is
  // destroyed directly.
  if (vehicle && traffic) traffic->RemoveVehicle(root);
  else if (!vehicle) Destroy(root);
}

void CarHandler::OnTriggerEnter(Collider& other) {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  GameObject& go = other.gameObject();
  if (go.CompareTag("FinishPoint")) {
    if (carController) {
      carController->throttleInput = 0;
      carController->brakeInput = 1;
      carController->steerInput = 1;
    }
    if (!skins) return;
    auto finish = go.GetComponent<FinishPointHandler>();
    if (skins->MegaRampBool) {
      // The count runs 0 to 4 and wraps: from 4, 4 + 1 reaches 5 and gives 0. It is stored before
      // FinishPoint is called, so the new value already stands by then.
      skins->MegaRampCount = skins->MegaRampCount + 1 >= 5 ? 0 : skins->MegaRampCount + 1;
      if (finish) finish->FinishPoint();
      Log::Info("FinishPoint", this);
    }
    if (skins->CarParkingBool) {
      // The same with six steps: 5 goes back to 0.
      skins->CarParkingCount = skins->CarParkingCount + 1 >= 6 ? 0 : skins->CarParkingCount + 1;
      if (finish) finish->FinishPointCarParking();
      Log::Info("FinishPoint CarParkingBool", this);
    }
    return;
  }
  if (go.CompareTag("Fail")) {
    if (skins && skins->MegaRampBool) {
      if (skins->MegaRampFailPannel) skins->MegaRampFailPannel->SetActive(true);
      skins->gameObject().SendMessage("ShowAdd");
    }
    if (skins && skins->CarParkingBool) {
      if (skins->CarParkingFailPannel) skins->CarParkingFailPannel->SetActive(true);
      skins->gameObject().SendMessage("ShowAdd");
    }
    // Runs in whichever mode the game is, and then goes on to the shark check, which the finish
    // branch skips by returning.
    if (auto ui = RQ_HeroUIManager::instance; ui && ui->CPC_Canvas) ui->CPC_Canvas->SetActive(false);
  }
  ReportShark(go);
}

// The boat running into a shark: its catch goes to the shark's own boat mode.
void CarHandler::ReportShark(GameObject& shark) {
  // Objects without a FishBehavior, or with no boat mode set on it, are ignored, so other triggers
  // can be passed in freely.
  if (auto fish = shark.GetComponent<FishBehavior>(); fish && fish->boatModeController)
    fish->boatModeController->OnBoatTriggered(shark);
}
