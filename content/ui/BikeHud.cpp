#include "content/ui/BikeHud.h"

#include "content/ui/MenuWidgets.h"
#include "kits/vin/OnScreenControls.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/motorcycle/qvMotorcycleRiderShooter.h"

namespace content::ui {

using namespace engine;
using namespace com::tarvel::games;

namespace {

GameObject& BikeButton(Transform& parent, const char* object, const char* label, const char* name, Vector2 position,
                       float size, const Color& colour) {
  RectTransform& rect = Rect(parent, object, {1, 0}, position, {size, size});
  Panel(rect, colour, "Knob");
  Text& text = Label(rect, "Label", label, static_cast<int>(size * 0.2f), {0.5f, 0.5f}, {0, 0}, {size, size});
  text.fontStyle = FontStyle::Bold;
  rect.gameObject().AddComponent<kit::vin::Button>().name = name;
  return rect.gameObject();
}

void Name(kit::chr::InputBinding& binding, const char* mobile) {
  if (binding.mobile.empty()) binding.mobile = mobile;
}

}  // namespace

BikeHud BuildBikeHud(Canvas& canvas) {
  BikeHud hud;
  Transform& root = canvas.transform();
  const Color drive{0.2f, 0.25f, 0.35f, 0.8f}, arms{0.55f, 0.15f, 0.12f, 0.85f};
  // Beside the vehicle GET IN button; with no bike in reach it does nothing.
  hud.getOn = &BikeButton(root, "BikeGetOnButton", "GET ON", "EnterBike", {-830, 70}, 130, drive);
  // In the places the ride frees and clear of the power row, which stays: boost and jump
  // between the speedometer and the power row, the brake where CLIMB would be, the get-off
  // where GET IN was, the bike's weapons in a row above the power buttons.
  hud.riding = {
      &BikeButton(root, "BikeBoostButton", "BOOST", "BikeBoost", {-100, 345}, 100, drive),
      &BikeButton(root, "BikeJumpButton", "JUMP", "BikeJump", {-250, 345}, 100, drive),
      &BikeButton(root, "BikeHandbrakeButton", "BRAKE", "Handbrake", {-490, 240}, 120, drive),
      &BikeButton(root, "BikeGetOffButton", "GET OFF", "ExitBike", {-670, 70}, 130, drive),
      &BikeButton(root, "BikeWeaponModeButton", "ARMS", "BikeWeaponMode", {-300, 625}, 120, arms),
      &BikeButton(root, "BikeGunButton", "GUN", "BikeGun", {-440, 625}, 120, arms),
      &BikeButton(root, "BikeRocketsButton", "ROCKET", "BikeRockets", {-580, 625}, 120, arms),
  };
  // The on-foot buttons the ride has no use for (the shoot button stays: he fires from the hip).
  for (const char* name : {"JumpButton", "SprintButton", "CrouchButton", "LazerEyeButton", "VehicleEnterButton"})
    if (Ref<Transform> t = root.Find(name)) hud.onFoot.push_back(&t->gameObject());
  for (GameObject* go : hud.riding) go->SetActive(false);
  return hud;
}

void WireBikeHud(const BikeHud& hud, qvMotorcycle& bike) {
  for (GameObject* go : hud.riding) {
    bike.OnStartAction.Bind(Ref<Object>(*go), "SetActive", true);
    bike.OnFinishAction.Bind(Ref<Object>(*go), "SetActive", false);
  }
  std::vector<GameObject*> onFoot = hud.onFoot;
  if (hud.getOn) onFoot.push_back(hud.getOn);
  for (GameObject* go : onFoot) {
    bike.OnStartAction.Bind(Ref<Object>(*go), "SetActive", false);
    bike.OnFinishAction.Bind(Ref<Object>(*go), "SetActive", true);
  }
  if (auto input = bike.GetComponent<qvMotorcycleInput>()) {
    Name(input->boostInput, "BikeBoost");
    Name(input->handBrakeInput, "Handbrake");
    Name(input->jumpInput, "BikeJump");
  }
}

void WireBikeRider(qvMotorcycleRider& rider) {
  Name(rider.enterInput, "EnterBike");
  Name(rider.exitInput, "ExitBike");
  if (auto* shooter = dynamic_cast<qvMotorcycleRiderShooter*>(&rider)) {
    Name(shooter->toggleWeaponInput, "BikeWeaponMode");
    Name(shooter->gunInput, "BikeGun");
    Name(shooter->rocketInput, "BikeRockets");
  }
}

}  // namespace content::ui
