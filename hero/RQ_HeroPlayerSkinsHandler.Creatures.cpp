// The robot, dino, bull and gorilla: summons, their camera and particle steps, and the despawns.
// Robot, dino and bull are copies attached at the hero controller's RobotPosition; the gorilla is
// a body of the scene that becomes the player character. Each summon checks everything it needs
// before it puts anything away or hides the hero, so a failed one leaves him as he was.
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvShooterWeapon.h"
#include "hero/qvThirdPersonController.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/ItemManager.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "missions/world/PedestrianManager.h"
#include "missions/world/RobotController.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "vehicles/game/VehicleSpawner.h"
#include "vehicles/seated/qvVehicleRider.h"

using namespace engine;
using namespace com::tarvel::games;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// Measured from the summon: the particle shows at 0, the camera step runs at 0.5, and at 2 the
// particle goes off and the creature's canvas comes up. SpawnBull queues no camera step.
constexpr float kCameraDelay = 0.5f;
constexpr float kParticleDelay = 2;
constexpr float kBikeButtonDelay = 3;

// Tolerates an empty handle, so callers can pass optional scene references without testing them
// first.
void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

// Parked: the creature's model stands in the scene, free to be offered again.
void Park(const Self::GO& parked) {
  // Undoes Take. The two must stay mirror images: active goes with PickedUp false, inactive with
  // PickedUp true.
  if (!parked) return;
  parked->SetActive(true);
  if (auto dummy = parked->GetComponent<DummyRobots>()) dummy->PickedUp = false;
}

// Called once a summon has succeeded, so that the standing model and the summoned creature are not
// both in view.
void Take(const Self::GO& parked) {
  if (!parked) return;
  parked->SetActive(false);
  if (auto dummy = parked->GetComponent<DummyRobots>()) dummy->PickedUp = true;
}

// Does nothing when there is no analytics instance, so a summon never depends on it.
void DesignEvent(const std::string& name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

// The range tests come before the subscript and short-circuit it. With 3 templates, index 3 fails
// 3 < 3 and index -1 fails the first test, before the cast could turn it into a huge unsigned
// value. An empty slot inside the range also gives false.
bool Has(const std::vector<Self::GO>& templates, int index) {
  return index >= 0 && index < static_cast<int>(templates.size()) && templates[static_cast<std::size_t>(index)];
}

// Returns void so that a void method can log and leave in one statement, `return Fail(...)`.
void Fail(const std::string& line) { Log::Error(line); }


// Everything of the hero's stack the handler drives, taken from the body that is the player.
void TakeBody(Self& s, GameObject& body) {
  // After this call the helpers that go through _SuperHeroController (SummonParticle, HeroBody,
  // DropGun) act on the new body. Anything still to be done to the old body has to come before it.
  s._SuperHeroController = body.GetComponent<RQ_CharacterController>();
  s._qvThirdPersonMotor = body.GetComponent<qvThirdPersonMotor>();
  s._MotorController = body.GetComponent<qvThirdPersonController>();
  s._MotorAnimator = body.GetComponent<qvThirdPersonAnimator>();
  s.cc = body.GetComponent<qvThirdPersonInput>();
  s._GenericAction = body.GetComponent<kit::chr::GenericAnimationAction>();
  s._rigidbody = body.GetComponent<Rigidbody>();
  s._qvVehicleRider = body.GetComponent<qvVehicleRider>();
  // A body without one (the gorilla) leaves the hero's guns behind with the hero.
  s.itemManager = body.GetComponent<kit::chr::ItemManager>();
  // _EquippedItemCheck keeps its own itemManager reference, which has to change together with the
  // handler's or the two would name different bodies.
  if (s._EquippedItemCheck) s._EquippedItemCheck->itemManager = s.itemManager;
}

// Points the world systems that track the player at a new transform. With `traffic` false,
// TrafficComponenet keeps the player it had, and a caller that wants it changed does so itself.
void Followers(Self& s, const Ref<Transform>& body, bool traffic) {
  if (s._PedestrianManager) s._PedestrianManager->player = body;
  if (s._CheckDistance) s._CheckDistance->player = body;
  if (s._VehicleSpawner) s._VehicleSpawner->player = body;
  if (traffic && s.TrafficComponenet) s.TrafficComponenet->player = body;
}

// Acts on whichever body _SuperHeroController names at the time of the call, not on a remembered
// one. The delayed particle steps use it too, so they reach the body that is current when they
// fire.
void SummonParticle(Self& s, bool on) {
  if (s._SuperHeroController) Show(s._SuperHeroController->ParticleInstantiatedRobot, on);
}

// Switches the PlayerFbx model alone. The SelectedPlayer object is left as it is.
void HeroBody(Self& s, bool on) {
  if (s._SuperHeroController) Show(s._SuperHeroController->PlayerFbx, on);
}

// The gun the hero holds goes away before a creature takes over.
void DropGun(Self& s, bool gorilla) {
  // EquipGunBool is cleared further down, so a second call in the same summon returns here.
  // SpawnRobot and SpawnDino rely on this: they call DropGun in the gorilla branch and again after
  // it.
  if (!s.EquipGunBool) return;
  s.UnequipWeapon();
  s.Unequip();
  Show(s.UnequipWeapnsButton, false);
  if (s._SuperHeroController) {
    // Robot and dino summons switch this controller off afterwards. DropGun therefore has to run
    // before that step, or it would switch the controller back on under the creature.
    s._SuperHeroController->SetEnabled(true);
    s._SuperHeroController->VehicleFocus = false;
  }
  s.EquipGunBool = s.GunBullets = false;
  Show(s.PlayerShootingControls, false);
  Show(s.PlayerMeleeControls, true);
  // The gorilla's summon and despawn pass true, so the shooting buttons go as well; the other
  // creatures leave them alone.
  if (gorilla) Show(s.PlayerShootingButtons, false);
}

// The gorilla stays the player body; only its parked model comes back.
void ParkGorillaModel(Self& s) {
  // GorillaSpawnBool is deliberately not touched. It still being true is how DisableSpwanRobot and
  // DisableSpwanBull know to return to the gorilla and not to the hero.
  Park(s.EnviormentGorilla);
  Show(s.GorillaCanvas, false);
  Show(s.GorillaButton, false);
}

// Clears one creature away when another takes over. It is shorter than CommonDespawn: the hero's
// model, the controller and the reward grant are left as they are, because the next summon sets up
// the hero itself. `instance` and `active` are references to the handler's fields, so both are
// reset for the caller.
void PutAway(Self::GO& instance, bool& active, const Self::GO& parked, const Self::GO& canvas, const Self::GO& button) {
  // The flag decides, not the instance: a creature that is not out costs nothing and its parked
  // model is not touched.
  if (!active) return;
  Park(parked);
  active = false;
  Show(canvas, false);
  Show(button, false);
  if (instance) Destroy(instance);
  instance = {};
}
void PutAwayRobot(Self& s) {
  PutAway(s.InstantiatedRobot, s.SpwanRobotBool, s.EnviormentRobot, s.RobotCanvas, s.SpwanRobotButton);
}
void PutAwayDino(Self& s) {
  PutAway(s.InstantiatedDino, s.SpwanDinoBool, s.EnviormentDino, s.DinoCanvas, s.SpwanDinoButton);
}
void PutAwayBull(Self& s) {
  PutAway(s.InstantiatedBuffalo, s.BuffaloSpawnBool, s.EnviormentBull, s.BuffaloCanvas, s.SpwanBullButton);
}

// A copy of `prefab` at RobotPosition, riding along with it.
GameObject& Attach(Self& s, const GameObject& prefab) {
  // Dereferences the controller and RobotPosition unchecked. Callers must have tested both, as the
  // robot, dino and bull summons do in their first lines.
  Transform& at = s._SuperHeroController->RobotPosition->transform();
  GameObject& copy = Instantiate(prefab, at.position(), at.rotation());
  copy.transform().SetParent(&at, true);
  // Activated explicitly, so a template that is kept inactive still gives a visible copy.
  copy.SetActive(true);
  return copy;
}

// Drops the camera lock and the smoothed start, both when a creature takes over and when the
// gorilla gets the view back.
void FreeRig(Self& s) {
  if (!s._HeroCamera) return;
  s._HeroCamera->lockCamera = false;
  s._HeroCamera->startSmooth = false;
}

// What every despawn of the robot, dino and bull does besides its own steps.
void CommonDespawn(Self& s, Self::GO& instance, bool& active, const Self::GO& parked, const Self::GO& button,
                   const char* particleOff) {
  Show(s.MobileButton, true);
  // DinoCanvas is not in this list, which is why DisableSpwanDino hides it before calling here.
  // GorillaCanvas is, so GorillaStance has to come after this call to show it again.
  for (const Self::GO& canvas : {s.BuffaloCanvas, s.GorillaCanvas, s.RobotCanvas, s.HelicopterCanvas})
    Show(canvas, false);
  if (auto hero = s._SuperHeroController) {
    // Reverses the summon: robot and dino had switched the controller off, and all three had
    // hidden PlayerFbx.
    hero->SetEnabled(true);
    Show(hero->PlayerFbx, true);
    Show(hero->ParticleInstantiatedRobot, true);
    Show(hero->CollsionDetection, true);
  }
  // The particle was lit just above to cover the change of bodies; the step named here puts it out
  // after kParticleDelay. The name has to match one registered in ReflectCreatures.
  s.Invoke(particleOff, kParticleDelay);
  Show(s.ThirdPersonControls, true);
  Show(button, false);
  if (instance) Destroy(instance);
  instance = {};
  // Clears the caller's own flag through the reference, so a later summon does not try to put this
  // creature away again.
  active = false;
  Park(parked);
  s.MotorbikeBool = false;
}

void CommonDespawnEnd(Self& s, bool& granted) {
  Show(s.PlayerJoystick, true);
  // `granted` refers to the creature's RewardVideo flag. With it false, the next summon opens the
  // reward panel and returns.
  granted = false;  // the next summon needs a new grant
  if (auto ui = RQ_HeroUIManager::instance) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
}

// Back from the robot or bull with the gorilla still the player body.
void GorillaStance(Self& s) {
  // Same camera numbers as SpawnGorillaCamera, with 0 passed where the other creatures pass
  // `right`.
  s.PlayerCameraValues(4, 4, 4, 3, 3, s.rotationOffSet, s.forward, 0, s.Current_right);
  s.PlayerLocomotionSpeed(4, 0.2f, 3, 5, 6, 2);
  Show(s.GorillaCanvas, true);
  // Gorilla and InstantiatedGorilla name the same scene body, so this shows the existing gorilla
  // and creates nothing.
  Show(s.InstantiatedGorilla, true);
  FreeRig(s);
}

}  // namespace

// The delayed steps are requested by string, for example Invoke("EnableRobotParticle", ...).
// Renaming one of them means changing the string here and at its Invoke together.
void Self::ReflectCreatures(Builder& t) {
  t.Op("SpawnRobot", &Self::SpawnRobot);
  t.Op("SpawnDino", &Self::SpawnDino);
  t.Op("SpawnBull", &Self::SpawnBull);
  t.Op("SpawnGorilla", &Self::SpawnGorilla);
  t.Op("SpawnRobotCamera", &Self::SpawnRobotCamera);
  t.Op("SpawnDinoCamera", &Self::SpawnDinoCamera);
  t.Op("SpawnGorillaCamera", &Self::SpawnGorillaCamera);
  t.Op("EnableRobotParticle", &Self::EnableRobotParticle);
  t.Op("EnableDinoParticle", &Self::EnableDinoParticle);
  t.Op("EnableGorillaParticle", &Self::EnableGorillaParticle);
  t.Op("EnableBuffaloParticle", &Self::EnableBuffaloParticle);
  t.Op("DisableSpwanRobot", &Self::DisableSpwanRobot);
  t.Op("DisableSpwanDino", &Self::DisableSpwanDino);
  t.Op("DisableSpwanBull", &Self::DisableSpwanBull);
  t.Op("DisableSpwanGorilla", &Self::DisableSpwanGorilla);
  t.Op("DisableRobotParticle", &Self::DisableRobotParticle);
  t.Op("DisableDinoParticle", &Self::DisableDinoParticle);
  t.Op("DisableBuffaloParticle", &Self::DisableBuffaloParticle);
  t.Op("DisableGorillaParticle", &Self::DisableGorillaParticle);
  t.Op("ResetGorillaCamera", &Self::ResetGorillaCamera);
}

// Tests, then the reward gate, then changes. Up to the prefab test every exit leaves the hero and
// any other creature untouched. On success the robot rides at RobotPosition until
// DisableSpwanRobot, or until another creature's summon puts it away.
void Self::SpawnRobot() {
  try {
    if (!_SuperHeroController) return Fail("_SuperHeroController is NULL!");
    if (!_SuperHeroController->RobotPosition) return Fail("RobotPosition is NULL!");
    if (Robots.empty()) return Fail("Robots list is empty!");
    // Comparing in int lets a negative count be caught. With 4 robots, 0 to 3 pass and 4 is
    // refused.
    if (RobotCount < 0 || RobotCount >= static_cast<int>(Robots.size())) return Fail("RobotCount out of range!");
    // Without a grant the call ends at the panel. The flag is cleared again in CommonDespawnEnd,
    // so one grant covers one ride.
    if (!RewardVideo_SpawnRobot) {
      RewardCount = 2;
      Show(RobotRewardPannel, true);
      if (BulletText) BulletText->text = "100";
      return;
    }
    const GO prefab = Robots[static_cast<std::size_t>(RobotCount)];
    if (!prefab) return Fail("Robot prefab is NULL!");

    // The gorilla remains the player body beneath the robot; just its model in the scene and its
    // buttons change here.
    if (GorillaSpawnBool) {
      ParkGorillaModel(*this);
      DropGun(*this, false);
    }
    PutAwayBull(*this);
    PutAwayDino(*this);
    DropGun(*this, false);

    // From here the summon changes the hero. It hides the model before the copy appears, so that
    // the two do not show in the same place.
    HeroBody(*this, false);
    GameObject& robot = Attach(*this, *prefab);
    InstantiatedRobot = GO(robot);
    if (!InstantiatedRobot) return Fail("Robot instantiation FAILED!");
    SummonParticle(*this, true);
    Invoke("EnableRobotParticle", kParticleDelay);
    Show(ThirdPersonControls, false);
    Show(SpwanRobotButton, false);
    SpwanRobotBool = true;
    // Off for the length of the ride; CommonDespawn switches it back on.
    _SuperHeroController->SetEnabled(false);
    Take(EnviormentRobot);
    Show(MotorCycleSpwanButton, false);
    Show(PlayerJoystick, true);
    // Emptied first, so that a creature without a gun does not leave the previous weapon in the
    // field.
    _ShooterWeapon = {};
    if (auto controller = robot.GetComponentInChildren<RobotController>(true))
      if (!controller->guns.empty() && controller->guns[0])
        _ShooterWeapon = controller->guns[0]->GetComponentInChildren<qvShooterWeapon>(true);
    // A robot without a gun is still a valid summon, so this warns and carries on.
    if (!_ShooterWeapon) Log::Warning("Robot gun not found!");
    FreeRig(*this);
    // The camera change is delayed and the gun lookup is not: the weapon is ready at once, the
    // view follows 0.5 later.
    Invoke("SpawnRobotCamera", kCameraDelay);
    PlayNextAudio();
    DesignEvent("Robot" + std::to_string(RobotCount));
  } catch (const std::exception& e) {
    Log::Error(std::string("SpawnRobot() Crash Prevented: ") + e.what());
  }
}

void Self::SpawnDino() {
  if (!_SuperHeroController) return Fail("SpawnDino FAILED: _SuperHeroController is NULL");
  if (!_SuperHeroController->RobotPosition) return Fail("RobotPosition missing!");
  if (!RewardVideo_SpawnDino) {
    RewardCount = 17;
    Show(DinoRewardPannel, true);
    return;
  }
  // Last test before the first change. It also makes the unchecked subscript in the Attach call
  // further down valid.
  if (!Has(Dinos, DinoCount)) return Fail("Dino prefab missing!");

  if (GorillaSpawnBool) {
    ParkGorillaModel(*this);
    DropGun(*this, false);
  }
  PutAwayBull(*this);
  // Robot and dino never ride together.
  PutAwayRobot(*this);
  DropGun(*this, false);

  HeroBody(*this, false);
  GameObject& dino = Attach(*this, *Dinos[static_cast<std::size_t>(DinoCount)]);
  InstantiatedDino = GO(dino);
  SummonParticle(*this, true);
  Invoke("EnableDinoParticle", kParticleDelay);
  Show(ThirdPersonControls, false);
  Show(SpwanDinoButton, false);
  SpwanDinoBool = true;
  _SuperHeroController->SetEnabled(false);
  Take(EnviormentDino);
  Show(MotorCycleSpwanButton, false);
  Show(PlayerJoystick, true);
  // Same rule as for the robot: cleared before the lookup, so it ends either as this dino's gun or
  // empty.
  _ShooterWeapon = {};
  if (auto controller = dino.GetComponentInChildren<RobotController>(true))
    if (!controller->guns.empty() && controller->guns[0])
      _ShooterWeapon = controller->guns[0]->GetComponentInChildren<qvShooterWeapon>(true);
  FreeRig(*this);
  Invoke("SpawnDinoCamera", kCameraDelay);
  PlayNextAudio();
  Show(DinoRewardPannel, false);
  DesignEvent("Dino" + std::to_string(DinoCount));
}

void Self::SpawnBull() {
  if (!_SuperHeroController) return Fail("SpawnBull FAILED: _SuperHeroController is NULL");
  if (!_SuperHeroController->RobotPosition) return Fail("SpawnBull FAILED: RobotPosition is NULL");
  if (!RewardVideo_SpawnBull) {
    RewardCount = 3;
    Show(BuffaloRewardPannel, true);
    return;
  }
  if (!Buffalo) return Fail("SpawnBull FAILED: Buffalo prefab is NULL");

  // GorillaSpawnBool stays true here as well, and DisableSpwanBull reads it to choose the stance
  // to go back to.
  if (GorillaSpawnBool) ParkGorillaModel(*this);
  PutAwayRobot(*this);
  PutAwayDino(*this);
  DropGun(*this, false);

  HeroBody(*this, false);
  GameObject& bull = Attach(*this, *Buffalo);
  InstantiatedBuffalo = GO(bull);
  SummonParticle(*this, true);
  // Its canvas (EXIT BULL) comes with the particle's end, as the other creatures' do: without it
  // the bull could not be left.
  Invoke("EnableBuffaloParticle", kParticleDelay);
  Show(ThirdPersonControls, false);
  Show(SpwanBullButton, false);
  BuffaloSpawnBool = true;
  Take(EnviormentBull);
  Show(MotorCycleSpwanButton, false);
  Show(PlayerJoystick, true);
  // The tracking systems follow the bull's own transform, which goes when the bull is destroyed.
  // DisableSpwanBull therefore points them back at SelectedPlayer.
  Followers(*this, Ref<Transform>(bull.transform()), true);
  DesignEvent("Bull");
  PlayNextAudio();
}

// Works differently from the other three: nothing is instantiated. The Gorilla object changes
// places with the hero, who is deactivated and carried along as its child. All the references used
// without a test further down are checked first.
void Self::SpawnGorilla() {
  if (!SelectedPlayer) return Fail("SpawnGorilla FAILED: SelectedPlayer is NULL");
  if (!_SuperHeroController) return Fail("SpawnGorilla FAILED: _SuperHeroController is NULL");
  if (!Gorilla) return Fail("SpawnGorilla FAILED: Gorilla is NULL");
  if (!_HeroCamera) return Fail("SpawnGorilla FAILED: _HeroCamera is NULL");
  if (!_MiniMap) return Fail("SpawnGorilla FAILED: _MiniMap is NULL");
  if (!_PedestrianManager) return Fail("SpawnGorilla FAILED: _PedestrianManager is NULL");
  if (!_CheckDistance) return Fail("SpawnGorilla FAILED: _CheckDistance is NULL");
  if (!_VehicleSpawner) return Fail("SpawnGorilla FAILED: _VehicleSpawner is NULL");
  if (!RewardVideo_SpawnGorilla) {
    RewardCount = 4;
    if (!GorillaRewardPannel) return Log::Warning("SpawnGorilla: GorillaRewardPannel is NULL");
    GorillaRewardPannel->SetActive(true);
    return;
  }

  PutAwayRobot(*this);
  PutAwayBull(*this);
  PutAwayDino(*this);
  // Has to come before TakeBody, while _SuperHeroController and the item fields still belong to
  // the body that holds the gun.
  DropGun(*this, true);

  // Bound to the object, not to the handle. `hero` still means the old body after SelectedPlayer
  // is reassigned below.
  GameObject& hero = *SelectedPlayer;
  GameObject& gorilla = *Gorilla;
  hero.SetActive(false);
  // A creature just put away leaves PlayerFbx hidden. It is shown now, on the inactive hero,
  // because after TakeBody this helper would reach the gorilla's controller and the hero would
  // come back without his model.
  HeroBody(*this, true);
  InstantiatedGorilla = Gorilla;
  // The pose is copied before the parenting. The other way round, moving the gorilla would drag
  // the hero along with it.
  gorilla.transform().SetPositionAndRotation(hero.transform().position(), hero.transform().rotation());
  // Keeps the hero with the gorilla, and DisableSpwanGorilla can find him among its children when
  // there are no hero records.
  hero.transform().SetParent(&gorilla.transform(), true);
  SummonParticle(*this, true);
  SelectedPlayer = Gorilla;
  gorilla.SetActive(true);
  Invoke("EnableGorillaParticle", kParticleDelay);
  Show(ThirdPersonControls, true);
  Show(GorillaButton, false);
  GorillaSpawnBool = true;
  Take(EnviormentGorilla);
  Show(MotorCycleSpwanButton, false);
  Show(PlayerJoystick, true);
  // The turning point of the method: from here the handler's motor, input, rigidbody and
  // controller fields are the gorilla's.
  TakeBody(*this, gorilla);
  const Ref<Transform> body(gorilla.transform());
  _MiniMap->target = body;
  _HeroCamera->SetMainTarget(body);
  FreeRig(*this);
  Invoke("SpawnGorillaCamera", kCameraDelay);
  Followers(*this, body, false);
  PlayNextAudio();
  DesignEvent("Gorilla");
}

// Runs as a delayed step of SpawnRobot. The rotation, forward and right values are handed back
// from the handler's own fields, so the first five numbers are what sets this view apart.
void Self::SpawnRobotCamera() {
  PlayerLocomotionSpeed(1, 0.1f, 8, 2, 6, 2);
  PlayerCameraValues(3, 3, 3, 2.3f, 2.3f, rotationOffSet, forward, right, Current_right);
}

void Self::SpawnDinoCamera() {
  PlayerLocomotionSpeed(1, 0.1f, 8, 5, 10, 4);
  PlayerCameraValues(5, 5, 5, 3, 3, rotationOffSet, forward, right, Current_right);
}

// Differs from the robot and dino views in passing 0 in place of `right`.
void Self::SpawnGorillaCamera() {
  PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet, forward, 0, Current_right);
  PlayerLocomotionSpeed(4, 0.2f, 3, 6, 10, 4);
}

// Second half of the summon. The canvas comes with the particle's end, so the robot's controls are
// not shown during the effect.
void Self::EnableRobotParticle() {
  SummonParticle(*this, false);
  Show(RobotCanvas, true);
}
void Self::EnableDinoParticle() {
  SummonParticle(*this, false);
  Show(DinoCanvas, true);
}
void Self::EnableGorillaParticle() {
  SummonParticle(*this, false);
  Show(GorillaCanvas, true);
}
void Self::EnableBuffaloParticle() {
  SummonParticle(*this, false);
  Show(BuffaloCanvas, true);
}

// CommonDespawn clears SpwanRobotBool but not GorillaSpawnBool, so the test after it still tells
// whose body is underneath.
void Self::DisableSpwanRobot() {
  CommonDespawn(*this, InstantiatedRobot, SpwanRobotBool, EnviormentRobot, SpwanRobotButton,
                "DisableRobotParticle");
  if (GorillaSpawnBool) {
    GorillaStance(*this);
  } else {
    PlayerLocomotionSpeed(1, 0.1f, 8, 2, 4, 2);
    GetDefaultCameraValues();
  }
  CommonDespawnEnd(*this, RewardVideo_SpawnRobot);
}

void Self::DisableSpwanDino() {
  Show(DinoCanvas, false);
  CommonDespawn(*this, InstantiatedDino, SpwanDinoBool, EnviormentDino, SpwanDinoButton,
                "DisableDinoParticle");
  PlayerLocomotionSpeed(1, 0.1f, 8, 2, 4, 2);
  GetDefaultCameraValues();
  CommonDespawnEnd(*this, RewardVideo_SpawnDino);
}

void Self::DisableSpwanBull() {
  // A call with no bull out changes nothing: the grant is kept and no bike button step is queued.
  if (!BuffaloSpawnBool) return;
  CommonDespawn(*this, InstantiatedBuffalo, BuffaloSpawnBool, EnviormentBull, SpwanBullButton,
                "DisableBuffaloParticle");
  if (_HeroCamera) {
    _HeroCamera->lockCamera = false;
    // Besides what FreeRig does, the smoothing factor is set to 1, which is why the fields are
    // written out here.
    _HeroCamera->startSmoothFactor = 1;
    _HeroCamera->startSmooth = false;
  }
  Invoke("SpwanBikeButtonDelay", kBikeButtonDelay);
  if (GorillaSpawnBool) {
    GorillaStance(*this);
  } else {
    PlayerLocomotionSpeed(8, 0.1f, 10, 2, 4, 2);
    GetDefaultCameraValues();
  }
  CommonDespawnEnd(*this, RewardVideo_SpawnBull);
  // SelectedPlayer is the gorilla if the bull was summoned on top of it, otherwise the hero.
  // Either way the followers leave the bull's transform.
  if (SelectedPlayer) Followers(*this, Ref<Transform>(SelectedPlayer->transform()), true);
}

// Works in two halves. Until TakeBody the controller helpers still act on the gorilla; after it
// the fields belong to the hero, who is detached, placed at the gorilla's pose and made the player
// again.
void Self::DisableSpwanGorilla() {
  Show(MobileButton, true);
  for (const GO& canvas : {BuffaloCanvas, GorillaCanvas, RobotCanvas, HelicopterCanvas}) Show(canvas, false);
  DropGun(*this, true);
  SummonParticle(*this, true);
  HeroBody(*this, true);
  Invoke("DisableGorillaParticle", kParticleDelay);
  Show(GorillaCanvas, false);
  Show(ThirdPersonControls, true);
  Show(GorillaButton, false);
  // Hides the hero along with it, since he is its child. He can appear again only once he has been
  // detached further down.
  Show(Gorilla, false);
  GorillaSpawnBool = false;
  if (_SuperHeroController) Show(_SuperHeroController->CollsionDetection, true);
  Park(EnviormentGorilla);
  MotorbikeBool = false;
  Invoke("SpwanBikeButtonDelay", kBikeButtonDelay);
  RewardVideo_SpawnGorilla = false;

  // The hero of the chosen record steps out where the gorilla stood.
  const int record =
      CharacterCounter >= 0 && CharacterCounter < static_cast<int>(_PlayerHandler.size()) ? CharacterCounter : 0;
  // A counter outside the list falls back to record 0: with 3 records and counter 5, the first is
  // used. With no records, 0 < 0 fails and `hero` starts empty, which sends the code to the search
  // below.
  GO hero = record < static_cast<int>(_PlayerHandler.size()) ? _PlayerHandler[static_cast<std::size_t>(record)].Players
                                                             : GO();
  // Without hero records, the hero the gorilla has been carrying.
  if (!hero && Gorilla)
    for (const auto& body : Gorilla->GetComponentsInChildren<RQ_CharacterController>(true))
      if (&body->gameObject() != Gorilla.get()) hero = GO(body->gameObject());
  // The search above includes the gorilla itself, so its own controller is skipped by comparing
  // objects. If several children match, the last one wins.
  if (!hero) return Fail("DisableSpwanGorilla FAILED: no hero record " + std::to_string(record));
  SelectedPlayer = hero;
  // The cast gives the null pointer a definite type for the SetParent call. Detaching has to
  // precede SetActive, because a child of the hidden gorilla would stay hidden.
  hero->transform().SetParent(static_cast<Transform*>(nullptr), true);
  if (Gorilla)
    hero->transform().SetPositionAndRotation(Gorilla->transform().position(), Gorilla->transform().rotation());
  hero->SetActive(true);
  // From here the handler drives the hero again, and itemManager is once more the one on his body.
  TakeBody(*this, *hero);
  const Ref<Transform> body(hero->transform());
  if (TrafficComponenet) TrafficComponenet->player = body;
  if (_MiniMap) _MiniMap->target = body;
  if (_HeroCamera) _HeroCamera->SetMainTarget(body);
  PlayerLocomotionSpeed(1, 0.1f, 8, 2, 4, 2);
  // Goes through a small named method because the delayed call takes a step's name, not a function
  // with arguments.
  Invoke("ResetGorillaCamera", kCameraDelay);
  if (auto ui = RQ_HeroUIManager::instance) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
  Followers(*this, body, false);
  PlayWindSound();
}

// Hides the canvas a second time for quick exits. Summoned at 0 and left at 1, the step queued by
// the summon still shows the canvas at 2, and this one takes it away at 3.
void Self::DisableRobotParticle() {
  SummonParticle(*this, false);
  Show(RobotCanvas, false);
}
void Self::DisableDinoParticle() {
  SummonParticle(*this, false);
  Show(DinoCanvas, false);
}
void Self::DisableBuffaloParticle() {
  SummonParticle(*this, false);
  Show(BuffaloCanvas, false);
}
void Self::DisableGorillaParticle() {
  SummonParticle(*this, false);
  Show(GorillaCanvas, false);
}

void Self::ResetGorillaCamera() { GetDefaultCameraValues(); }
