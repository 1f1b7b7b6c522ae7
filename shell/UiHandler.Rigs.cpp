// The rig swaps and the prepared vehicles of the gameplay UI handler.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "hero/FollowTargetCamera.h"
#include "hero/PlayerDetection.h"
#include "kits/bike/BikeControl.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "shell/UiHandler.h"
#include "vehicles/game/BikeIndicationViaIndex.h"
#include "vehicles/game/CarCameraSettings.h"

using namespace engine;

namespace {

// Unset scene references are skipped, so a scene may leave out parts of a rig.
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void MoveTo(GameObject& who, const Transform& to) { who.transform().SetPositionAndRotation(to.position(), to.rotation()); }

// The detected car, or the line naming what is missing.
kit::car::Controller* DetectedCar(const char* op) {
  if (!PlayerDetection::instance) {
    Log::Error(std::string(op) + " failed: PlayerDetection.instance is NULL");
    return nullptr;
  }
  if (!PlayerDetection::instance->detectedCar) {
    Log::Error(std::string(op) + " failed: detectedCar is NULL");
    return nullptr;
  }
  return PlayerDetection::instance->detectedCar.get();
}

// A bad index and an empty slot both end in a warning and null, so callers need one check. The
// pointer is borrowed; the list keeps the reference.
template <class T>
T* At(std::vector<Ref<T>>& list, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
    Log::Warning(std::string("UiHandler: no ") + what + " " + std::to_string(index));
    return nullptr;
  }
  return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

// Hero and hero camera switch together, so every rig swap goes through here.
void UiHandler::ShowHeroRig(bool on) {
  Show(heroObject, on);
  Show(heroCamera, on);
}

// The car is looked up before anything else happens, so a failed entry shows no advert and leaves
// the hero rig as it was.
void UiHandler::CarIn() {
  kit::car::Controller* car = DetectedCar("CarIn");
  if (!car) return;
  ShowInterstitialAd();
  car->SetEnabled(true);
  car->SetCanControl(true);
  car->StartEngine();
  // Lifts the position freeze that CarOut sets; with it still on, the car could not drive off.
  if (auto body = car->GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::None);
  if (auto settings = car->GetComponent<CarCameraSettings>(); settings && settings->particle)
    settings->particle->SetActive(false);
  ShowHeroRig(false);
  Show(carObject, true);
  Show(carCamera, true);
  // One camera serves whichever car was detected, so its target is set again on each entry.
  if (carCamera)
    if (auto follow = carCamera->GetComponent<kit::car::Camera>()) follow->SetTarget(car->gameObject());
}

// Control is taken from the car first. The exit point and the hero are checked before the rigs are
// swapped, so the hero is not shown without a place to stand.
void UiHandler::CarOut() {
  kit::car::Controller* car = DetectedCar("CarOut");
  if (!car) return;
  car->SetCanControl(false);
  car->SetEnabled(false);
  // Holds the parked car in place until CarIn clears the constraint.
  if (auto body = car->GetComponent<Rigidbody>())
    body->SetConstraints(RigidbodyConstraints::FreezePosition);
  else
    Log::Warning("CarOut: Rigidbody not found on detectedCar");
  auto settings = car->GetComponent<CarCameraSettings>();
  if (!settings) {
    Log::Error("CarOut failed: CarCameraSettings not found on detectedCar");
    return;
  }
  if (!settings->exitPosition) {
    Log::Error("CarOut failed: exitPosition is NULL");
    return;
  }
  if (!heroPlayer) {
    Log::Error("CarOut failed: heroPlayer is NULL");
    return;
  }
  // The car's camera goes first, so one listener hears at a time.
  Show(carObject, false);
  Show(carCamera, false);
  ShowHeroRig(true);
  MoveTo(*heroPlayer, *settings->exitPosition);
}

// The detected bike is a placeholder whose BikeIndicationViaIndex leads to the bike that is
// ridden. That bike takes over the placeholder's position and rotation, and the placeholder is
// switched off.
void UiHandler::BikeIn() {
  if (!PlayerDetection::instance) {
    Log::Error("BikeIn failed: PlayerDetection.instance is NULL");
    return;
  }
  const Ref<GameObject> placeholder = PlayerDetection::instance->detectedBike;
  if (!placeholder) {
    Log::Error("BikeIn failed: detectedBike is NULL");
    return;
  }
  auto link = placeholder->GetComponent<BikeIndicationViaIndex>();
  if (!link || !link->realBikeObject) {
    Log::Error("BikeIn failed: realBikeObject is NULL");
    return;
  }
  ShowInterstitialAd();
  // Remembered because BikeOut works from this reference and does not ask the detection again.
  bike = link->realBikeObject;
  // Placed before it is switched on, so it first appears where the placeholder stood.
  MoveTo(*bike, placeholder->transform());
  bike->SetActive(true);
  placeholder->SetActive(false);
  ShowHeroRig(false);
  Show(bikeObject, true);
}

// Works without a remembered bike too: the rigs are still swapped, and the hero is moved only if
// an exit point is known.
void UiHandler::BikeOut() {
  Show(bikeObject, false);
  ShowHeroRig(true);
  if (bike) {
    // Without a BikeControl, exitPos keeps the value it had before.
    if (auto control = bike->GetComponent<BikeControl>()) exitPos = control->exitPosition;
    bike->SetActive(false);
  }
  if (heroPlayer && exitPos) MoveTo(*heroPlayer, *exitPos);
}

void UiHandler::GetHeli(int index) {
  GameObject* heli = At(helis, index, "helicopter");
  if (!heli) return;
  ShowInterstitialAd();
  ShowHeroRig(false);
  Show(heliObject, true);
  heli->SetActive(true);
  // With a start point set, each flight begins there and not where the helicopter was last left.
  if (heliPosition) MoveTo(*heli, *heliPosition);
  if (heliCamera) heliCamera->Target = Ref<Transform>(heli->transform());
}

// Switches off the whole list because GetHeli does not record which one it chose. The hero is not
// moved here.
void UiHandler::ExitHeli() {
  Show(heliObject, false);
  for (const Ref<GameObject>& heli : helis) Show(heli, false);
  ShowHeroRig(true);
}

// Prepares a car in two delayed steps: AssignTransform pins it to the spawn point, then
// DisableKinematic lets it go. The index is stored because Invoke calls them by name, without
// arguments.
void UiHandler::GetCar(int index) {
  GameObject* car = At(cars, index, "car");
  if (!car) return;
  carIndex = index;
  car->SetActive(true);
  Invoke("AssignTransform", kAssignDelay);
  Invoke("DisableKinematic", kReleaseDelay);
}

void UiHandler::AssignTransform() {
  GameObject* car = At(cars, carIndex, "car");
  if (!car) return;
  // Keeps physics from moving the car while it hangs on the spawn point.
  if (auto body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  Ref<PlayerDetection> detection = FindObjectOfType<PlayerDetection>(true);
  if (!detection || !detection->objectSpawnPosition) return;
  car->transform().SetParent(detection->objectSpawnPosition.get(), false);
  // A zero local position and identity rotation put the car exactly on its new parent.
  car->transform().SetLocalPosition(Vector3::zero);
  car->transform().SetLocalRotation(Quaternion::identity);
}

void UiHandler::DisableKinematic() {
  GameObject* car = At(cars, carIndex, "car");
  if (!car) return;
  // Taken off the spawn point before physics resumes; otherwise the car would go on moving with
  // that point.
  car->transform().SetParent(&transform(), true);
  if (auto body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
}

// Needs no delayed steps: the motorcycle is switched on and moved at once, or stays where it is
// when no spawn position is set. The hero rig is untouched.
void UiHandler::GetBike(int index) {
  GameObject* b = At(bikes, index, "motorcycle");
  if (!b) return;
  b->SetActive(true);
  if (bikeAndCarSpawnPosition) MoveTo(*b, *bikeAndCarSpawnPosition);
}
