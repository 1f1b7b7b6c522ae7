#include "content/prefabs/hero/Hero.h"
#include "content/prefabs/EffectParticles.h"
#include "content/prefabs/hero/HeroGrapple.h"
#include "content/prefabs/hero/HeroLockOn.h"
#include "content/prefabs/hero/HeroSwing.h"
#include "content/prefabs/hero/HeroPowers.h"
#include "content/prefabs/hero/HeroStones.h"

#include "content/prefabs/hero/Hero.Walls.h"

#include "abilities/swimming/qvCrestInteractionData.h"
#include "abilities/swimming/qvProjectileWaterSplash.h"
#include "abilities/swimming/qvRagdollWaterResistance.h"
#include "abilities/swimming/qvSwimmingMelee.h"
#include "content/TagsAndLayers.h"
#include "content/animators/HeroAnimator.h"
#include "content/prefabs/hero/HeroFlight.h"
#include "engine/render/Camera.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/qvGenericAction.h"
#include "hero/qvLadderAction.h"
#include "hero/qvShooterWeapon.h"
#include "kits/character/AnimatorStateListener.h"
#include "kits/character/DestroyAfterTime.h"
#include "kits/character/Footstep.h"
#include "kits/character/HeadTrack.h"
#include "kits/character/Inventory.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/Ragdoll.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "shell/toolkit/qvParticlePlayer.h"
#include "shell/toolkit/qvParticleSizeAdjust.h"
#include "vehicles/game/colliiondetection.h"
#include "vehicles/seated/qvVehicleRiderShooter.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

GameObject& Template(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(false);
  return go;
}

AudioClipPtr Sound(const char* name) { return AudioSynth::Make(name, 44100); }

Transform& Find(GameObject& root, const char* path) { return *root.transform().Find(path); }

}  // namespace

HeroEffects BuildHeroEffects() {
  HeroEffects fx;

  // A solid red beam, widening with distance so it still reads far off; an additive one vanishes
  // against the bright sky.
  GameObject& laser = Template("Laser Beam");
  LineRenderer& beam = laser.AddComponent<LineRenderer>();
  beam.SetUseWorldSpace(true);
  beam.SetPositionCount(2);
  beam.SetStartWidth(0.12f);
  beam.SetEndWidth(0.5f);
  beam.SetStartColor({1, 0.3f, 0.12f, 1});
  beam.SetEndColor({1, 0.08f, 0.04f, 1});
  beam.SetSharedMaterial(Material::Create(ShaderKind::Transparent, Color::white));
  AudioSource& hum = laser.AddComponent<AudioSource>();
  hum.SetClip(Sound("laser"));
  hum.SetLoop(true);
  hum.SetEnabled(false);
  fx.laser = &laser;

  // Where the beam burns: flames licking up, a flickering white-hot core and sparks thrown off.
  GameObject& spot = Template("Laser Fire");
  ParticleSystem& flames = EffectParticles(spot, {1, 0.8f, 0.2f, 1}, {1, 0.25f, 0.05f, 1}, 0.8f, 3, 1.8f);
  flames.emission().rateOverTime = 110;
  flames.main().gravityModifier = -0.3f;
  flames.shape().radius = 0.3f;
  spot.transform().SetEulerAngles({-90, 0, 0});  // the emitter's +Z points up
  GameObject& core = GameObject::Create("Hot Spot");
  core.transform().SetParent(&spot.transform(), false);
  ParticleSystem& glow = EffectParticles(core, {1, 1, 0.9f, 1}, {1, 0.7f, 0.3f, 1}, 0.12f, 0.1f, 2.4f);
  glow.emission().rateOverTime = 40;
  glow.main().simulationSpace = ParticleSystemSimulationSpace::Local;
  GameObject& thrown = GameObject::Create("Sparks");
  thrown.transform().SetParent(&spot.transform(), false);
  ParticleSystem& sparks = EffectParticles(thrown, {1, 1, 0.7f, 1}, {1, 0.55f, 0.1f, 1}, 0.6f, 7, 0.25f);
  sparks.emission().rateOverTime = 45;
  sparks.main().gravityModifier = 1.2f;
  sparks.shape().angle = 50;
  fx.fireSpot = &spot;

  GameObject& burst = Template("Burning Enemy");
  ParticleSystem& fire = EffectParticles(burst, {1, 0.7f, 0.1f, 1}, {0.9f, 0.2f, 0.05f, 1}, 0.8f, 3, 0.6f);
  fire.main().loop = false;
  fire.main().duration = 1;
  fire.emission().rateOverTime = 0;
  fire.emission().bursts.push_back(ParticleBurst{0, 40});
  fx.fireBurst = &burst;

  // A shot is a glowing bolt drawn out along its flight; where it hits, sparks fly off the
  // surface with a flash.
  GameObject& hit = Template("Shot Sparks");
  ParticleSystem& spray = EffectParticles(hit, {1, 1, 0.75f, 1}, {1, 0.5f, 0.1f, 1}, 0.5f, 8, 0.32f);
  spray.main().loop = false;
  spray.main().duration = 0.5f;
  spray.main().gravityModifier = 1.5f;
  spray.emission().rateOverTime = 0;
  spray.emission().bursts.push_back(ParticleBurst{0, 36});
  spray.shape().shapeType = ParticleSystemShapeType::Hemisphere;  // off the surface, along its normal
  spray.shape().radius = 0.05f;
  GameObject& flashPart = GameObject::Create("Flash");
  flashPart.transform().SetParent(&hit.transform(), false);
  ParticleSystem& pop = EffectParticles(flashPart, {1, 1, 0.9f, 1}, {1, 0.8f, 0.4f, 1}, 0.1f, 0, 1.4f);
  pop.main().loop = false;
  pop.main().duration = 0.1f;
  pop.emission().rateOverTime = 0;
  pop.emission().bursts.push_back(ParticleBurst{0, 3});

  GameObject& shot = CreatePrimitive(PrimitiveType::Sphere, "Hero Shot");
  shot.SetActive(false);
  shot.transform().SetLocalScale({0.07f, 0.07f, 0.9f});  // the projectile faces its flight
  shot.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, {1, 0.92f, 0.45f, 1}));
  auto& projectile = shot.AddComponent<kit::chr::Projectile>();
  projectile.lifeTime = 2;
  projectile.hitEffect = Ref<GameObject>(hit);
  fx.shot = &shot;
  fx.shotSparks = &hit;

  // A white-hot fireball that burns down to orange and rolls off as dark smoke; a cloud of
  // one flat colour reads as dust, not as a car going up.
  GameObject& boom = Template("Vehicle Explosion");
  ParticleSystem& blast = EffectParticles(boom, {1, 0.9f, 0.5f, 1}, {0.9f, 0.75f, 0.6f, 1}, 1.6f, 9, 2.2f);
  blast.main().loop = false;
  blast.main().duration = 1.5f;
  blast.main().gravityModifier = -0.15f;
  blast.emission().rateOverTime = 0;
  blast.emission().bursts.push_back(ParticleBurst{0, 120});
  blast.shape().shapeType = ParticleSystemShapeType::Sphere;
  Gradient burn;
  burn.SetKeys({{{1, 1, 0.85f, 1}, 0}, {{1, 0.5f, 0.1f, 1}, 0.25f}, {{0.3f, 0.22f, 0.2f, 1}, 0.6f},
                {{0.15f, 0.14f, 0.14f, 1}, 1}},
               {{1, 0}, {0.9f, 0.5f}, {0, 1}});
  blast.colorOverLifetime().enabled = true;
  blast.colorOverLifetime().color = burn;
  GameObject& ball = GameObject::Create("Fireball");
  ball.transform().SetParent(&boom.transform(), false);
  ParticleSystem& fireball = EffectParticles(ball, {1, 1, 0.8f, 1}, {1, 0.6f, 0.15f, 1}, 0.5f, 3, 4);
  fireball.main().loop = false;
  fireball.main().duration = 0.3f;
  fireball.emission().rateOverTime = 0;
  fireball.emission().bursts.push_back(ParticleBurst{0, 24});
  fireball.shape().shapeType = ParticleSystemShapeType::Sphere;
  fireball.shape().radius = 0.8f;
  fireball.sizeOverLifetime().enabled = true;
  fireball.sizeOverLifetime().size = MinMaxCurve(1, AnimationCurve::Linear(0, 0.5f, 1, 1.2f));
  AudioSource& bang = boom.AddComponent<AudioSource>();
  bang.SetClip(Sound("explosion"));
  boom.AddComponent<kit::chr::DestroyAfterTime>().delay = 3;
  fx.explosion = &boom;

  // Water. Splashes their spawner plays remove themselves when done; the rest play from their
  // creation and go after a while.
  const Color foam{0.92f, 0.97f, 1, 0.9f}, mist{0.6f, 0.8f, 0.95f, 0.6f};
  const auto played = [&](const char* name, float lifetime, float speed, float size, int count) {
    GameObject& go = Template(name);
    ParticleSystem& p = EffectParticles(go, foam, mist, lifetime, speed, size);
    p.main().loop = false;
    p.main().duration = lifetime;
    p.main().gravityModifier = 1;
    p.emission().rateOverTime = 0;
    p.emission().bursts.push_back(ParticleBurst{0, count});
    go.transform().SetEulerAngles({-90, 0, 0});  // the cone opens upward
    auto& player = go.AddComponent<qvParticlePlayer>();
    player.useAutoDestroy = true;
    player.onlyDeactivate = false;
    return &go;
  };
  fx.footSplash = played("Foot Splash", 0.6f, 2.5f, 0.25f, 8);
  fx.shotSplash = played("Shot Splash", 0.7f, 4, 0.2f, 12);
  shot.AddComponent<qvProjectileWaterSplash>().bulletWaterSplashFXPrefab = Ref<GameObject>(*fx.shotSplash);

  GameObject& dive = Template("Diving Splash");
  ParticleSystem& column = EffectParticles(dive, foam, mist, 1.2f, 7, 0.6f);
  column.main().loop = false;
  column.main().duration = 1.2f;
  column.main().gravityModifier = 1;
  column.emission().rateOverTime = 0;
  column.emission().bursts.push_back(ParticleBurst{0, 60});
  column.shape().angle = 15;
  dive.transform().SetEulerAngles({-90, 0, 0});
  AudioSource& plunge = dive.AddComponent<AudioSource>();
  plunge.SetClip(Sound("dive_splash"));
  plunge.SetPlayOnAwake(true);
  dive.AddComponent<qvParticleSizeAdjust>();
  dive.AddComponent<kit::chr::DestroyAfterTime>().delay = 3;
  fx.divingSplash = &dive;

  const auto wave = [&](const char* name, float speed, int count) {
    GameObject& go = Template(name);
    ParticleSystem& ring = EffectParticles(go, {0.85f, 0.95f, 1, 0.7f}, {0.6f, 0.85f, 1, 0.3f}, 0.5f, speed, 0.3f);
    ring.main().loop = false;
    ring.main().duration = 0.5f;
    ring.main().simulationSpace = ParticleSystemSimulationSpace::Local;
    ring.emission().rateOverTime = 0;
    ring.emission().bursts.push_back(ParticleBurst{0, count});
    ring.shape().shapeType = ParticleSystemShapeType::Circle;
    ring.shape().radius = 0.3f;
    go.AddComponent<kit::chr::DestroyAfterTime>().delay = 1.5f;
    return &go;
  };
  fx.shockWaveReady = wave("Shock Wave Ready", 0.8f, 16);
  fx.shockWave = wave("Shock Wave", 4, 30);
  return fx;
}

// One step per part of the hero, in the order they must be added; each ability or rider that
// joins the hero adds its own step here.
namespace {

void AddModel(Hero& h, bool girl) {
  GameObject& root = *h.root;
  HeroModel model = BuildHeroModel("Model", !girl, &root.transform(), {0, 0, 0}, false);
  h.costume = model.costume;
  Animator& animator = root.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(HeroAnimatorController());
  auto avatar = std::make_shared<Avatar>();
  avatar->name = girl ? "Girl Hero Avatar" : "Boy Hero Avatar";
  avatar->bones = HeroBones("Model/");
  animator.SetAvatar(avatar);
}

void AddBody(Hero& h) {
  GameObject& root = *h.root;
  Rigidbody& body = root.AddComponent<Rigidbody>();
  body.SetMass(70);
  CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 0.9f, 0});
}

void AddMotor(Hero& h) {
  GameObject& root = *h.root;
  auto& motor = root.AddComponent<qvThirdPersonController>();
  motor.groundLayer = 1 << Layers::Default;
  motor.autoCrouchLayer = (1 << Layers::Default) | (1 << Layers::Props);
  motor.freeSpeed.walkSpeed = 2.5f;
  motor.freeSpeed.runningSpeed = 5.5f;
  motor.freeSpeed.sprintSpeed = 8;
  motor.freeSpeed.crouchSpeed = 2;
  motor.freeSpeed.movementSmooth = 8;
  motor.freeSpeed.animationSmooth = 0.1f;
  motor.freeSpeed.rotationSpeed = 12;
  motor.strafeSpeed = motor.freeSpeed;
  motor.strafeSpeed.runningSpeed = 4.5f;
  motor.jumpHeight = 1.6f;
  motor.fallMinHeight = 6;
  motor.fallDamageFactor = 8;
  h.body = &motor;
  root.AddComponent<kit::chr::AnimatorStateListener>().animator = Ref<Animator>(*root.GetComponent<Animator>());
}

void AddInput(Hero& h) {
  auto& input = h.root->AddComponent<qvShooterMeleeInput>();
  // Looking goes through the touch pad: drags on it, or the right mouse button held.
  input.rotateCameraXInput.keyboard.clear();
  input.rotateCameraYInput.keyboard.clear();
  h.input = &input;
}

void AddGenericActions(Hero& h) {
  h.root->AddComponent<kit::chr::GenericAnimationAction>();
  h.root->AddComponent<qvGenericAction>();
}

// Ladders are climbed from the ground: a jump past one does not catch it.
void AddLadder(Hero& h) { h.root->AddComponent<qvLadderAction>().useOnlyOnGrounded = true; }

void AddMelee(Hero& h) {
  GameObject& root = *h.root;
  auto& melee = root.AddComponent<kit::chr::MeleeManager>();
  melee.hitBoxes = {{Ref<Transform>(Find(root, "Model/Hips/RightUpperArm/RightHand")), 0.35f},
                    {Ref<Transform>(Find(root, "Model/Hips/RightUpperLeg/RightFoot")), 0.35f}};
  melee.hitLayer = (1 << Layers::Enemy) | (1 << Layers::Pedestrian);
  melee.hitProperties.hitDamageTags = {std::string(Tags::Enemy), std::string(Tags::Pedestrian)};
}

void AddController(Hero& h, const HeroEffects& fx) {
  GameObject& root = *h.root;
  auto& hero = root.AddComponent<RQ_CharacterController>();
  hero.TrafficCarTag = std::string(Tags::TrafficCar);
  hero.targetLayer = 1 << Layers::Traffic;
  hero.PedistianLayer = (1 << Layers::Enemy) | (1 << Layers::Pedestrian);
  hero.fireEffectLayerMask = (1 << Layers::Default) | (1 << Layers::Props);
  hero.laserPrefab = Ref<GameObject>(*fx.laser);
  hero.fireEffectPrefab = Ref<GameObject>(*fx.fireSpot);
  hero.fireEffectPedistian = Ref<GameObject>(*fx.fireBurst);
  hero.eyePosition = Ref<Transform>(Find(root, "Model/Hips/Head/Eyes"));
  hero.handTransform = Ref<Transform>(Find(root, "Model/Hips/RightUpperArm/RightHand"));
  h.controller = &hero;
}

// The contact child: a trigger a little wider than the body, whose contacts show the hero's
// prompts (car doors, bikes, homes, offers) and reach the hero controller.
void AddContactTrigger(Hero& h) {
  GameObject& child = GameObject::Create("CollisionDetection");
  child.SetLayer(Layers::Player);
  child.transform().SetParent(&h.root->transform(), false);
  CapsuleCollider& trigger = child.AddComponent<CapsuleCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetHeight(1.8f);
  trigger.SetRadius(0.6f);
  trigger.SetCenter({0, 0.9f, 0});
  auto& contact = child.AddComponent<colliiondetection>();
  contact.characterController = Ref<RQ_CharacterController>(*h.controller);
  h.controller->CollsionDetection = Ref<GameObject>(child);
}

// Wrist guns, one per hand, shooting where the crosshair points.
void AddWristGuns(Hero& h, const HeroEffects& fx) {
  Transform& rightHand = Find(*h.root, "Model/Hips/RightUpperArm/RightHand");
  Transform& leftHand = Find(*h.root, "Model/Hips/LeftUpperArm/LeftHand");
  const auto flashColour = Material::Create(ShaderKind::Unlit, {1, 0.95f, 0.6f, 1});
  for (Transform* hand : {&rightHand, &leftHand}) {
    GameObject& gun = CreatePrimitive(PrimitiveType::Cube, hand == &rightHand ? "Right Gun" : "Left Gun");
    gun.transform().SetParent(hand, false);
    gun.transform().SetLocalPosition({0, 0.02f, 0.06f});
    gun.transform().SetLocalScale({0.07f, 0.07f, 0.2f});
    gun.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, {0.15f, 0.15f, 0.18f, 1}));
    // Under the hand, not the scaled gun: the muzzle and its flash keep their own shape.
    GameObject& muzzle = GameObject::Create("Muzzle");
    muzzle.transform().SetParent(hand, false);
    muzzle.transform().SetLocalPosition({0, 0.02f, 0.2f});
    GameObject& flash = CreatePrimitive(PrimitiveType::Sphere, "Muzzle Flash");
    flash.transform().SetParent(&muzzle.transform(), false);
    flash.transform().SetLocalPosition({0, 0, 0.08f});
    flash.transform().SetLocalScale({0.22f, 0.22f, 0.34f});
    flash.GetComponent<MeshRenderer>()->SetSharedMaterial(flashColour);
    flash.SetActive(false);
    auto& weapon = gun.AddComponent<qvShooterWeapon>();
    weapon.muzzle = Ref<Transform>(muzzle.transform());
    weapon.muzzleFlash = Ref<GameObject>(flash);
    weapon.projectile = Ref<GameObject>(*fx.shot);
    weapon.isInfinityAmmo = true;
    weapon.shootFrequency = 0.12f;
    weapon.minDamage = 10;
    weapon.maxDamage = 15;
    weapon.velocity = 90;
    weapon.hitLayer = ~((1 << Layers::Player) | (1 << Layers::IgnoreRaycast));
    weapon.ignoreTags = {std::string(Tags::Player)};
    AudioSource& source = gun.AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    weapon.source = Ref<AudioSource>(source);
    weapon.fireClip = Sound("laser_shot");
    h.controller->guns.emplace_back(gun);
  }
}

// The sprint power's trail, shown on phones with memory to spare.
void AddSprintTrail(Hero& h) {
  GameObject& trail = GameObject::Create("Sprint Trail");
  trail.transform().SetParent(&Find(*h.root, "Model/Hips"), false);
  ParticleSystem& streak = EffectParticles(trail, {0.5f, 0.8f, 1, 0.8f}, {1, 1, 1, 0.3f}, 0.5f, 0.3f, 0.35f);
  streak.emission().rateOverTime = 0;
  streak.emission().rateOverDistance = 6;
  trail.SetActive(false);
  h.controller->SprintParticle = Ref<GameObject>(trail);
}

// Seated vehicles: the rider gets in through a door it faces (E or the get-in button) and out
// with Q; the head track turns the head where the camera looks.
void AddVehicleRider(Hero& h) {
  GameObject& root = *h.root;
  root.AddComponent<kit::chr::HeadTrack>();
  auto& rider = root.AddComponent<qvVehicleRiderShooter>();
  rider.enterInput.mobile = "EnterVehicle";
  rider.exitInput.mobile = "ExitVehicle";
  // A door within an arm's length in front of the hero.
  rider.doorCheckCaster = qvKVXCapsuleCast({0, 0.5f, 0}, {0, 1.3f, 0}, 0.3f, 1.2f);
  rider.doorLayerMask = 1 << Layers::Door;
  rider.exitGroundLayerMask = (1 << Layers::Default) | (1 << Layers::Water);
  rider.exitObstacleLayerMask = (1 << Layers::Default) | (1 << Layers::Props) | (1 << Layers::Traffic);
}

// Swimming with the melee swimmer (the hero's input is the melee chain): the chest point, the
// footsteps it silences, the ragdoll water brakes, the inventory and its preview camera, the
// breath and bubble sounds and the mouth bubbles. The oxygen bar is the HUD's.
void AddSwimming(Hero& h, const HeroEffects& fx) {
  GameObject& root = *h.root;
  // Swimming starts with the chest this far up at the surface: about where a standing hero's
  // chest is, so the water comes up to it before he lies down and swims.
  GameObject& chest = GameObject::Create("Water Surface Target");
  chest.transform().SetParent(&root.transform(), false);
  chest.transform().SetLocalPosition({0, 1.2f, 0});

  auto& steps = root.AddComponent<kit::chr::Footstep>();
  for (const char* foot : {"Model/Hips/LeftUpperLeg/LeftFoot", "Model/Hips/RightUpperLeg/RightFoot"}) {
    auto& trigger = Find(root, foot).gameObject().AddComponent<kit::chr::FootstepTrigger>();
    (std::string_view(foot).ends_with("LeftFoot") ? steps.leftFootTrigger : steps.rightFootTrigger) =
        Ref<kit::chr::FootstepTrigger>(trigger);
  }
  steps.groundLayer = (1 << Layers::Default) | (1 << Layers::Props);
  steps.volume = 0.35f;
  steps.stepClips = {Sound("footstep_tap"), Sound("footstep_tap_2")};
  AudioSource& stepSource = root.AddComponent<AudioSource>();
  stepSource.SetPlayOnAwake(false);
  steps.audioSource = Ref<AudioSource>(stepSource);

  root.AddComponent<kit::chr::Ragdoll>();
  root.AddComponent<kit::chr::DrawHideMeleeWeapons>();

  // The inventory on a child whose parent also holds its small preview camera, off until shown.
  GameObject& preview = GameObject::Create("Inventory Preview");
  preview.transform().SetParent(&root.transform(), false);
  GameObject& inventory = GameObject::Create("Inventory");
  inventory.transform().SetParent(&preview.transform(), false);
  inventory.AddComponent<kit::chr::Inventory>();
  GameObject& lens = GameObject::Create("Inventory Camera");
  lens.transform().SetParent(&preview.transform(), false);
  lens.transform().SetLocalPosition({0, 1.2f, 2.4f});
  lens.transform().SetLocalEulerAngles({0, 180, 0});
  lens.AddComponent<Camera>().SetEnabled(false);

  auto& swim = root.AddComponent<qvSwimmingMelee>();
  swim.waterSurfaceTarget = Ref<Transform>(chest.transform());
  swim.waterLayerMask = 1 << Layers::Water;
  swim.waterTag = std::string(Tags::Water);
  swim.groundLayerMask = 1 << Layers::Default;
  swim.waterWalkMoveSetID = kHeroWaterWalkMoveSet;
  // The touch controls' and the game controller's names beside the keys.
  swim.verticalInput = {"Vertical", "LeftAnalogVertical", "Vertical"};
  swim.horizontalInput = {"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  swim.upInput.mobile = "X";
  swim.downInput.mobile = "SwimDown";
  swim.dashInput.mobile = "SwimDash";
  swim.divingAboveWaterInput.mobile = "SwimDash";
  swim.sprintInput.mobile = "Sprint";
  swim.swimWaterSplashFXPrefab = Ref<GameObject>(*fx.footSplash);
  swim.divingWaterSplashFXPrefab = Ref<GameObject>(*fx.divingSplash);
  swim.shockWaveReadyFxPrefab = Ref<GameObject>(*fx.shockWaveReady);
  swim.shockWaveFxPrefab = Ref<GameObject>(*fx.shockWave);

  AudioSource& breath = root.AddComponent<AudioSource>();
  breath.SetPlayOnAwake(false);
  swim.audioSource = Ref<AudioSource>(breath);
  swim.mouthBubbleBClip = Sound("bubble_pop_big");
  swim.mouthBubbleMClip = Sound("bubble_pop_medium");
  swim.mouthBubbleSClip = Sound("bubble_pop_small");
  swim.lightBreathClipList = {Sound("breath_whoosh_light"), Sound("breath_whoosh_light_2")};
  swim.deepBreathClipList = {Sound("breath_whoosh_deep"), Sound("breath_whoosh_deep_2")};

  // Bubbles from the mouth, shown under water only.
  GameObject& bubbles = GameObject::Create("Mouth Bubbles");
  bubbles.transform().SetParent(&Find(root, "Model/Hips/Head"), false);
  bubbles.transform().SetLocalPosition({0, 0.08f, 0.2f});
  bubbles.transform().SetLocalEulerAngles({-90, 0, 0});
  ParticleSystem& rise = EffectParticles(bubbles, {0.85f, 0.95f, 1, 0.9f}, {0.7f, 0.9f, 1, 0.5f}, 1.6f, 0.6f, 0.08f);
  rise.main().gravityModifier = -0.15f;
  rise.main().loop = false;
  rise.main().duration = 0.1f;
  rise.emission().rateOverTime = 0;
  rise.emission().bursts.push_back(ParticleBurst{0, 0});  // the swimmer's bursts say how many
  rise.shape().angle = 10;
  rise.shape().radius = 0.03f;
  bubbles.AddComponent<qvParticleEmitter>();
  bubbles.SetActive(false);
  swim.mouthBubbleFX = Ref<GameObject>(bubbles);

  root.AddComponent<qvRagdollWaterResistance>();
  h.swimming = &swim;
  h.crest = std::make_shared<qvCrestInteractionData>();
}

}  // namespace

Hero BuildHero(bool girl, const Vector3& position, const Quaternion& rotation, const HeroEffects& fx) {
  Hero h;
  GameObject& root = GameObject::Create("Player");
  root.SetTag(std::string(Tags::Player));
  root.SetLayer(Layers::Player);
  root.transform().SetPositionAndRotation(position, rotation);
  h.root = &root;

  AddModel(h, girl);
  AddBody(h);
  AddMotor(h);
  AddHandIK(h);  // before the riders, whose hand pins must come after its release
  AddInput(h);
  AddGenericActions(h);
  AddLadder(h);
  AddMelee(h);
  AddController(h, fx);
  AddContactTrigger(h);
  AddWristGuns(h, fx);
  AddSprintTrail(h);
  AddSwimming(h, fx);
  AddSoftFlying(h, fx);
  AddVehicleRider(h);
  AddGrappling(h);
  AddMotorcycleRider(h);
  AddJumpsRollAndWallRun(h);
  AddLockOn(h);
  AddSwing(h);
  AddVehicleAndAreaPowers(h);
  AddStones(h);
  return h;
}

}  // namespace content
