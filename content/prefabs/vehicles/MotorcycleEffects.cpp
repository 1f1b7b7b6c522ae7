/*
 * Fits a motorcycle with its engine sound, lamps, smoke, boost effects, landing blast and
 * on-screen gauge, all made in code. AddMotorcycleEffects is the way in: it finds the bike's
 * qvMotorcycle, fills in ground data the bike lacks, then calls one builder after another. The
 * builders share Child, Source and Smoke for their objects, sounds and particles. Several of them
 * switch an object off, add and set its components, and switch it on again, so that these wake
 * with their neighbours and values in place. The jump blast and the status icon are then driven by
 * events bound on the qvMotorcycle.
 */
#include "content/prefabs/vehicles/MotorcycleEffects.h"

#include <memory>
#include <string>

#include "content/prefabs/vehicles/BikeGrounds.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "vehicles/motorcycle/qvBoostExplostionPlayer.h"
#include "vehicles/motorcycle/qvBoostOneShotPlayer.h"
#include "vehicles/motorcycle/qvBoostPlayer.h"
#include "vehicles/motorcycle/qvBrakeLight.h"
#include "vehicles/motorcycle/qvExhaustManager.h"
#include "vehicles/motorcycle/qvGroundSmokeEmitter.h"
#include "vehicles/motorcycle/qvHeadLight.h"
#include "vehicles/motorcycle/qvJumpForce.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"
#include "vehicles/motorcycle/qvSpeedometer.h"
#include "vehicles/motorcycle/qvVehicleStatus.h"
#include "vehicles/wheels/qvEngineSound.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

AudioClipPtr Sound(const std::string& name) { return AudioSynth::Make(name, 44100); }

GameObject& Child(Transform& parent, const char* name, const Vector3& at = {}) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  return go;
}

// Nothing plays by itself; the component that uses the source has to start it. A null `clip` is
// for sources whose sounds are listed on that component instead. `spatial` 1 places the sound in
// the world, 0 plays it flat.
AudioSource& Source(GameObject& go, const AudioClipPtr& clip, bool loop, float spatial = 1) {
  AudioSource& s = go.AddComponent<AudioSource>();
  s.SetPlayOnAwake(false);
  s.SetClip(clip);
  s.SetLoop(loop);
  s.SetSpatialBlend(spatial);
  s.SetMinDistance(3);
  s.SetMaxDistance(80);
  return s;
}

// The four layers, the reverse whine and the one-shots, all synthesised by name.
void AddEngineSound(GameObject& bike) {
  qvEngineSound& e = bike.AddComponent<qvEngineSound>();
  Transform& t = bike.transform();
  // Each layer gets a looping source on a child of its own, so the layers can sound together at
  // separate volumes: "idle" makes a child "idle" playing "bike_engine_idle".
  auto layer = [&](const char* name) {
    GameObject& go = Child(t, name);
    return Ref<AudioSource>(Source(go, Sound(std::string("bike_engine_") + name), true));
  };
  e.idleAudioSource = layer("idle");
  e.lowAudioSource = layer("low");
  e.midAudioSource = layer("mid");
  e.highAudioSource = layer("high");
  e.reverseAudioSource = layer("reverse");
  GameObject& shots = Child(t, "Engine One-Shots");
  // One flat source with no fixed clip, as the start, stop, brake and gear sounds below are
  // separate clips.
  e.nonSpatialSource = Ref<AudioSource>(Source(shots, nullptr, false, 0));
  e.acEngineStart = Sound("bike_engine_start_whoosh");
  e.acEngineStop = Sound("bike_engine_stop_thud");
  e.acBrake = Sound("bike_brake_swish");
  e.acGearShift = Sound("bike_gear_click");
}

// `head` picks between a narrow, far-reaching beam (50 degrees, 14 m) facing forward and a wide,
// short glow (90 degrees, 4 m) turned to face the rear.
void AddLamp(Transform& bike, const char* name, const Vector3& at, const Color& colour, bool head) {
  GameObject& go = Child(bike, name, at);
  if (!head) go.transform().SetLocalEulerAngles({0, 180, 0});
  go.SetActive(false);  // the lamp reads its light and flare when it wakes
  Light& light = go.AddComponent<Light>();
  light.SetType(LightType::Spot);
  light.SetSpotAngle(head ? 50.0f : 90.0f);
  light.SetColor(colour);
  light.SetRange(head ? 14.0f : 4.0f);
  LensFlare& flare = go.AddComponent<LensFlare>();
  flare.SetSize(head ? 0.5f : 0.35f);
  if (head) {
    auto& lamp = go.AddComponent<qvHeadLight>();
    // Brightness is given to the lamp component, not to the Light or the flare, and must be set
    // before the object is switched back on below.
    lamp.lightIntensity = 3;
    lamp.flareBrightness = 1.2f;
  } else {
    auto& lamp = go.AddComponent<qvBrakeLight>();
    lamp.lightIntensity = 2;
    lamp.flareBrightness = 1.5f;
  }
  go.SetActive(true);
}

// The base for every particle effect here, smoke or flame. It returns the system so that callers
// can change it: the boost effects raise the speed, and those with a `rate` of 0 emit only through
// the bursts they add.
ParticleSystem& Smoke(GameObject& go, const Color& colour, float lifetime, float rate) {
  ParticleSystem& p = go.AddComponent<ParticleSystem>();
  auto& main = p.main();
  // Each particle lives between 60 and 100 percent of `lifetime`: 0.9 gives 0.54 to 0.9 s.
  main.startLifetime = MinMaxCurve(lifetime * 0.6f, lifetime);
  main.startSpeed = MinMaxCurve(0.5f, 1.5f);
  main.startSize = MinMaxCurve(0.2f, 0.4f);
  main.startColor = MinMaxGradient(colour, Color(colour.r, colour.g, colour.b, colour.a * 0.5f));
  // Puffs stay where they were let out, so a moving bike leaves them behind instead of dragging
  // them along.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  main.maxParticles = 200;
  p.emission().rateOverTime = rate;
  p.sizeOverLifetime().enabled = true;
  // Scales the start size from half to one and a half times over a particle's life: one born at
  // 0.4 grows from 0.2 to 0.6.
  p.sizeOverLifetime().size = MinMaxCurve(1, AnimationCurve::Linear(0, 0.5f, 1, 1.5f));
  p.colorOverLifetime().enabled = true;
  // Multiplies the start colour, so the tint stays and only the opacity runs down to nothing.
  p.colorOverLifetime().color = Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  go.AddComponent<ParticleSystemRenderer>();
  return p;
}

void AddExhaust(Transform& bike, const MotorcycleEffectSpots& spots) {
  GameObject& exhaust = Child(bike, "Exhaust", spots.exhaust);
  // Switching the parent off also keeps the pipe below asleep. When it comes back on, the pipe and
  // its emitter already hang under the manager.
  exhaust.SetActive(false);
  exhaust.AddComponent<qvExhaustManager>();
  GameObject& pipe = Child(exhaust.transform(), "Exhaust Pipe");
  // The half turn points the pipe backwards and the -10 tips it slightly upwards.
  pipe.transform().SetLocalEulerAngles({-10, 180, 0});  // out of the back
  Smoke(pipe, {0.55f, 0.55f, 0.58f, 0.5f}, 0.9f, 20);
  Source(pipe, nullptr, false);
  pipe.AddComponent<qvParticleEmitter>().audioClipList = {Sound("bike_exhaust_pop_click")};
  exhaust.SetActive(true);

  GameObject& dust = Child(bike, "Ground Smoke", spots.groundSmoke);
  dust.SetActive(false);
  Smoke(dust, {0.7f, 0.65f, 0.55f, 0.45f}, 1.2f, 15);
  dust.AddComponent<qvGroundSmokeEmitter>();
  dust.SetActive(true);
}

// Trail, burst and three explosions one after another along the pipe.
void AddBoost(Transform& bike, const MotorcycleEffectSpots& spots) {
  GameObject& trail = Child(bike, "Boost Trail", spots.exhaust);
  trail.SetActive(false);
  // Steady flame: 80 particles a second living at most 0.35 s keep about 28 alive, well under the
  // limit of 200.
  ParticleSystem& flame = Smoke(trail, {0.3f, 0.6f, 1, 0.9f}, 0.35f, 80);
  flame.main().startSpeed = MinMaxCurve(2, 4);
  trail.transform().SetLocalEulerAngles({0, 180, 0});
  // Additive blending brightens what lies behind it, so the flame glows where smoke would cover.
  trail.GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Additive));
  Source(trail, nullptr, true);
  trail.AddComponent<qvBoostPlayer>().audioClipList = {Sound("bike_boost_wind")};
  trail.SetActive(true);

  GameObject& burst = Child(bike, "Boost Burst", spots.exhaust);
  burst.SetActive(false);
  ParticleSystem& ring = Smoke(burst, {1, 0.8f, 0.4f, 1}, 0.4f, 0);
  // With a rate of 0, the 30 particles released at time 0 are all that this effect emits.
  ring.emission().bursts = {ParticleBurst(0, 30)};
  ring.main().startSpeed = MinMaxCurve(3, 6);
  Source(burst, nullptr, false);
  burst.AddComponent<qvBoostOneShotPlayer>().audioClipList = {Sound("bike_boost_whoosh")};
  burst.SetActive(true);

  GameObject& sequence = Child(bike, "Boost Explosions", spots.exhaust);
  sequence.SetActive(false);
  auto& explosions = sequence.AddComponent<qvBoostExplostionPlayer>();
  for (int i = 0; i < 3; ++i) {
    // Each explosion sits 0.1 m higher and 0.3 m further back than the one before; the third is at
    // 0.2 up and 0.6 back.
    GameObject& bang = Child(sequence.transform(), "Boost Explosion", {0, 0.1f * static_cast<float>(i), -0.3f * static_cast<float>(i)});
    ParticleSystem& fire = Smoke(bang, {1, 0.5f, 0.1f, 1}, 0.5f, 0);
    fire.emission().bursts = {ParticleBurst(0, 25)};
    fire.main().startSpeed = MinMaxCurve(1.5f, 3.5f);
    bang.GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Additive));
    Source(bang, nullptr, false);
    auto& player = bang.AddComponent<qvParticlePlayer>();
    player.audioClipList = {Sound("bike_boost_explosion_" + std::to_string(i))};
    // The list is filled front to back while the sequence is still off, so it is complete when the
    // component wakes.
    explosions.boostExplosionPlayers.push_back(Ref<qvParticlePlayer>(player));
  }
  sequence.SetActive(true);
}

void AddJumpForce(Transform& parent, qvMotorcycle& vc) {
  GameObject& go = Child(parent, "Jump Force", {0, 0.3f, 0});
  auto& blast = go.AddComponent<qvJumpForce>();
  blast.usePhysicalForce = true;
  blast.forceRadius = 4;
  blast.force = 6000;
  // All bits set, so no layer is left out of the blast.
  blast.forceTargetLayerMaks = ~0;
  // Both events call the same method; the argument tells a jump from the ground (true) from one in
  // the air (false). The method is named as text, so the compiler will not catch a rename.
  vc.OnJumpOnGround.Bind(Ref<Object>(blast), "StartOneTimeForce", true);
  vc.OnJumpOnAir.Bind(Ref<Object>(blast), "StartOneTimeForce", false);
}

// A gauge bottom right: speed, a revolution needle, the gear letter, health and stamina.
void AddSpeedometer(Transform& parent, qvMotorcycle& vc) {
  Canvas& canvas = ui::MakeCanvas("Speedometer", 5);
  // Hung under the bike, so the gauge goes when the bike is destroyed.
  canvas.transform().SetParent(&parent, false);
  GameObject& root = canvas.gameObject();
  // Kept off until the gauge and the status component have all their references.
  root.SetActive(false);
  auto& gauge = root.AddComponent<qvSpeedometer>();
  RectTransform& bg = ui::Rect(root.transform(), "Speedometer BG", {1, 0}, {-40, 40}, {380, 300});
  ui::Panel(bg, {0.05f, 0.06f, 0.09f, 0.8f});
  gauge.speedometerBG = Ref<GameObject>(bg.gameObject());
  RectTransform& dial = ui::Rect(bg, "Dial", {0.5f, 1}, {0, -30}, {200, 200});
  ui::Panel(dial, {0.2f, 0.22f, 0.28f, 1}, "Knob");
  // 90 long in a dial of radius 100, so the tip stops 10 short of the rim.
  RectTransform& needle = ui::Rect(dial, "Needle", {0.5f, 0.5f}, {0, 0}, {90, 8});
  needle.SetPivot({0, 0.5f});  // turns about the dial's centre; 0 degrees points right
  ui::Panel(needle, {1, 0.3f, 0.15f, 1}, "RoundedRect");
  gauge.needleTransform = Ref<Transform>(needle);
  gauge.speedText = Ref<Text>(ui::Label(bg, "Speed", "0", 64, {0.5f, 0}, {-50, 80}, {200, 70}));
  ui::Label(bg, "Unit", "km/h", 26, {0.5f, 0}, {-50, 50}, {200, 30});
  gauge.gearText = Ref<Text>(ui::Label(bg, "Gear", "N", 64, {0.5f, 0}, {110, 80}, {80, 70}));
  gauge.healthSlider = Ref<Slider>(ui::MakeSlider(bg, "Bike Health", {0.5f, 0}, {0, 30}, {320, 18}));
  gauge.staminaSlider = Ref<Slider>(ui::MakeSlider(bg, "Bike Stamina", {0.5f, 0}, {0, 8}, {320, 18}));
  bg.gameObject().SetActive(false);  // shown while the engine runs

  // Green while ridden, red for a moment when left.
  RectTransform& icon = ui::Rect(root.transform(), "Vehicle Status", {1, 0}, {-430, 40}, {60, 60});
  // A child of the canvas root, not of the gauge panel, so it can show while the panel is hidden.
  // Its offset of 430 clears the panel's 40 inset and 380 width by 10.
  ui::Panel(icon, Color::white, "Knob");
  auto& status = root.AddComponent<qvVehicleStatus>();
  status.vehicleIconObj = Ref<GameObject>(icon.gameObject());
  // The enum is cast because the binding carries a plain int to SetStatus.
  vc.OnStartAction.Bind(Ref<Object>(status), "SetStatus", static_cast<int>(VehicleStatus::On));
  vc.OnFinishAction.Bind(Ref<Object>(status), "SetStatus", static_cast<int>(VehicleStatus::Disabled));
  // Wakes both components; the gauge panel keeps its own switch and stays hidden.
  root.SetActive(true);
}

}  // namespace

// `bike` must itself carry the qvMotorcycle; without one an error is logged and nothing is added.
// The parts hang from `t`, and `spots` are positions in its space. Call it once per bike: an
// engine sound already there is kept, but the lamps, exhaust, boost, blast and gauge are added on
// every call.
void AddMotorcycleEffects(GameObject& bike, Transform& t, const MotorcycleEffectSpots& spots) {
  auto vc = bike.GetComponent<qvMotorcycle>();
  if (!vc) {
    Log::Error("AddMotorcycleEffects: no qvMotorcycle on '" + bike.name() + "'");
    return;
  }
  // Only gaps are filled, so data already set on the bike wins over these defaults.
  if (!vc->groundData) vc->groundData = BikeGroundData();
  if (!vc->wheelFrictionData) vc->wheelFrictionData = BikeWheelFrictionData();
  // `true` takes in wheels on inactive objects too, so they have their skidmarks when switched on
  // later.
  for (auto& wheel : bike.GetComponentsInChildren<qvMotorcycleWheel>(true))
    if (wheel && !wheel->skidmarkManagerPrefab) wheel->skidmarkManagerPrefab = BikeSkidmarkManagerTemplate();
  if (!bike.GetComponent<qvEngineSound>()) AddEngineSound(bike);
  AddLamp(t, "Head Light", spots.headLight, {1, 0.95f, 0.8f, 1}, true);
  AddLamp(t, "Brake Light", spots.brakeLight, {1, 0.05f, 0.05f, 1}, false);
  AddExhaust(t, spots);
  AddBoost(t, spots);
  AddJumpForce(t, *vc);
  AddSpeedometer(t, *vc);
}

}  // namespace content
