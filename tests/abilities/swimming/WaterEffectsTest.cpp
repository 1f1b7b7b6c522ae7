// Water effects: the ambience by camera depth, a shot's splash, the ragdoll's braking in water,
// and the particle size adjuster.
#include <cmath>
#include <limits>

#include "abilities/swimming/qvProjectileWaterSplash.h"
#include "abilities/swimming/qvRagdollWaterResistance.h"
#include "abilities/swimming/qvWaterAmbient.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSynth.h"
#include "engine/render/ParticleSystem.h"
#include "kits/character/Ragdoll.h"
#include "shell/toolkit/qvParticlePlayer.h"
#include "shell/toolkit/qvParticleSizeAdjust.h"
#include "SwimFixture.h"

namespace swimtest {
namespace {

// Puts the hero, the camera or a shot in or near a body of water, steps the engine, and reads back
// what each effect did to volumes, events, velocities and particle sizes. Ambience builds the
// camera's sound sources and leaves them uninitialised, so a test still has to call Init with the
// swimmer before the component is available. From then on two things drive the sound: whether the
// hero is in the water, and how high the camera is. The other tests build their own objects and
// step just far enough to tell a one-time effect from a repeated one.
class WaterEffects : public SwimFixture {
 protected:
  // The ambience under the camera, both sources looping, a low-pass filter on the first.
  qvWaterAmbient& Ambience(AboveWaterAmbientType type) {
    GameObject& go = GameObject::Create("Ambience");
    // Kept inactive until the sources and the type are set, because the component checks its
    // sources on activation: the test without sources finds the complaint in the log before Init
    // is called.
    go.SetActive(false);
    go.transform().SetParent(&Camera::main()->transform(), false);
    auto& above = go.AddComponent<AudioSource>();
    above.SetClip(AudioSynth::Make("sea_water", 8000));
    above.SetLoop(true);
    // Not assigned to the component below, yet the depth test reads it back as
    // aboveWaterAudioLowPassFilter, so the component has to find it on this object itself.
    go.AddComponent<AudioLowPassFilter>();
    GameObject& deep = GameObject::Create("Deep");
    deep.transform().SetParent(&go.transform(), false);
    auto& under = deep.AddComponent<AudioSource>();
    under.SetClip(AudioSynth::Make("deep_water", 8000));
    under.SetLoop(true);
    auto& ambient = go.AddComponent<qvWaterAmbient>();
    ambient.aboveWaterAudioSource = Ref<AudioSource>(above);
    ambient.underWaterAudioSource = Ref<AudioSource>(under);
    ambient.aboveWaterAmbientType = type;
    go.SetActive(true);
    return ambient;
  }
};

TEST_F(WaterEffects, TheAmbienceFadesAndMufflesWithTheCameraDepth) {
  Pool();
  qvWaterAmbient& ambient = Ambience(AboveWaterAmbientType::InWater);
  ambient.Init(swim());
  ASSERT_TRUE(ambient.IsAvailable());
  ChestAt(-3);
  t.Step(3);
  // Off before the camera is placed by hand, so that the height of a case still holds when the
  // step reads it.
  hero.rig->SetEnabled(false);
  // With the camera under water the first source drops from 0.3 to 0.15 and is muffled while the
  // second comes up to 0.5; above water the second is silent.
  struct Case {
    float cameraY, under, above;
    bool muffled;
  } cases[] = {{-2.5f, 0.5f, 0.15f, true}, {1, 0, 0.3f, false}};
  for (const Case& c : cases) {
    Camera::main()->transform().SetPosition({0, c.cameraY, -4});
    t.Step(1);
    EXPECT_NEAR(ambient.underWaterAudioSource->volume(), c.under, 1e-4f) << c.cameraY;
    EXPECT_NEAR(ambient.aboveWaterAudioSource->volume(), c.above, 1e-4f) << c.cameraY;
    EXPECT_EQ(ambient.aboveWaterAudioLowPassFilter->enabled(), c.muffled) << c.cameraY;
    // The muffled source is turned down, not stopped, so it plays in both cases.
    EXPECT_TRUE(ambient.aboveWaterAudioSource->isPlaying());
  }
  // Out of the water both go quiet.
  hero.go->transform().SetPosition({0, 5, 45});
  // The camera is still at height 1, where the first source was just heard at 0.3, so the silence
  // comes from the hero leaving the water and not from the camera.
  t.Step(3);
  EXPECT_FALSE(ambient.IsOnAction());
  EXPECT_FALSE(ambient.aboveWaterAudioSource->isPlaying());
  EXPECT_FALSE(ambient.underWaterAudioSource->isPlaying());
}

TEST_F(WaterEffects, AnAlwaysAmbiencePlaysAtFullVolumeInAndOutOfTheWater) {
  Pool();
  qvWaterAmbient& ambient = Ambience(AboveWaterAmbientType::Always);
  ambient.Init(swim());
  // Already playing with the hero still outside the water: this type does not wait for him to
  // enter.
  EXPECT_TRUE(ambient.aboveWaterAudioSource->isPlaying());
  EXPECT_FLOAT_EQ(ambient.aboveWaterAudioSource->volume(), 0.3f);
  ChestAt(-3);
  t.Step(3);
  hero.go->transform().SetPosition({0, 5, 45});
  t.Step(3);
  EXPECT_TRUE(ambient.aboveWaterAudioSource->isPlaying());
  EXPECT_FLOAT_EQ(ambient.aboveWaterAudioSource->volume(), 0.3f);
}

TEST_F(WaterEffects, WithoutItsSourcesTheAmbienceSaysSoInDebugAndStaysOff) {
  GameObject& go = GameObject::Create("Ambience");
  go.SetActive(false);
  auto& ambient = go.AddComponent<qvWaterAmbient>();
  // Set before activation, since that is when the message is logged.
  ambient.debugMode = true;
  go.SetActive(true);
  EXPECT_TRUE(t.log().Contains("[qvWaterAmbient]AudioSource has not been assigned"));
  Pool();
  ambient.Init(swim());
  EXPECT_FALSE(ambient.IsAvailable());
  // Nothing is checked after these steps; they run the component's updates with both sources null.
  t.Step(2);
}

// A shot fired down through the surface: one splash where it crosses, then the splash
// component is gone and the shot flies on.
TEST_F(WaterEffects, AShotSplashesOnceWhereItCrossesTheWater) {
  Water({0, 0, 0}, {60, 10, 60});
  GameObject& splash = GameObject::Create("Splash");
  // The template stays inactive so that it neither plays nor counts as a splash below.
  splash.SetActive(false);
  auto& ps = splash.AddComponent<ParticleSystem>();
  ps.main().loop = false;
  ps.emission().rateOverTime = 0;
  ps.emission().bursts.push_back(ParticleBurst{0, 5});
  auto& player = splash.AddComponent<qvParticlePlayer>();
  player.useAutoDestroy = true;
  player.onlyDeactivate = false;

  GameObject& shot = GameObject::Create("Shot");
  shot.transform().SetPositionAndRotation({0, 0.05f, 0}, Quaternion::Euler(90, 0, 0));  // just above, heading down
  auto& body = shot.AddComponent<Rigidbody>();
  // Without gravity the shot rests at its start height until it is given a velocity.
  body.SetUseGravity(false);
  auto& crossing = shot.AddComponent<qvProjectileWaterSplash>();
  crossing.bulletWaterSplashFXPrefab = Ref<GameObject>(splash);
  int splashes = 0;
  Vector3 where;
  crossing.onCastWaterCollider.AddListener([&](RaycastHit hit) {
    ++splashes;
    where = hit.point;
  });
  t.Step(1);
  // The first cast reaches back 0.1 behind the start: the surface 0.05 below is crossed at once.
  EXPECT_NEAR(crossing.previousPosition.y, 0.05f, 1e-4f);
  // At 0.02 s a step this is 0.6 m, from 0.05 to about -0.55, so the surface lies between two
  // positions and only a cast along the path finds it.
  body.SetVelocity({0, -30, 0});
  t.Step(1);
  EXPECT_EQ(splashes, 1);
  EXPECT_NEAR(where.y, 0, 1e-3f);
  t.Step(1);
  EXPECT_FALSE(shot.GetComponent<qvProjectileWaterSplash>());
  EXPECT_TRUE(shot.activeSelf());
  int copies = 0;
  // The search includes inactive objects and so finds the template too; activeSelf leaves just the
  // spawned copy.
  for (const auto& p : FindObjectsOfType<qvParticlePlayer>(true)) copies += p->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(copies, 1);
  shot.transform().SetPosition({0, 3, 0});  // back up and down through again: no more
  t.Step(3);
  EXPECT_EQ(splashes, 1);
}

TEST_F(WaterEffects, AShotSplashesFromTheFirstCastEvenFiredRightAtTheSurface) {
  Water({0, 0, 0}, {60, 10, 60});
  GameObject& shot = GameObject::Create("Shot");
  // The shot has no body and never moves, so the hit comes from the reach back alone: -0.05 + 0.1
  // puts the start of the cast at 0.05, above the surface.
  shot.transform().SetPositionAndRotation({0, -0.05f, 0}, Quaternion::Euler(90, 0, 0));  // started just under it
  // No splash prefab is assigned, and the event is still expected to fire.
  auto& crossing = shot.AddComponent<qvProjectileWaterSplash>();
  int splashes = 0;
  crossing.onCastWaterCollider.AddListener([&](RaycastHit) { ++splashes; });
  t.Step(2);
  EXPECT_EQ(splashes, 1);  // from 0.1 behind, above the surface
}

TEST_F(WaterEffects, InWaterARagdollLosesFivePercentOfItsVelocityAStep) {
  Pool();
  auto& ragdoll = hero.go->AddComponent<kit::chr::Ragdoll>();
  auto& brake = hero.go->AddComponent<qvRagdollWaterResistance>();
  ChestAt(-3);
  t.Step(3);
  ASSERT_TRUE(brake.IsAvailable());
  ragdoll.ActivateRagdoll();
  // Drag, vertical speed and the swim's own movement are all taken out first, because the check
  // allows 0.01 around 4 * 0.95 = 3.8 and a second source of braking would show up as the
  // ragdoll's.
  swim().swimDrag = 0;
  rb().SetDrag(0);
  rb().SetVelocity({0, 0, 4});
  motor().verticalVelocity = 0;
  swim().SetSwimMovement(false);
  swim().resetPoseSpeed = 0;  // the swim's own braking off: only the ragdoll's
  t.Step(1);
  EXPECT_TRUE(brake.IsOnAction());
  EXPECT_NEAR(rb().velocity().z, 4 * 0.95f, 0.01f);
  ragdoll.ResetRagdoll();
  // The hero is still in the water here, so it is the end of the ragdoll that switches the brake
  // off.
  t.Step(1);
  EXPECT_FALSE(brake.IsOnAction());
}

TEST_F(WaterEffects, ARagdollBrakeWithoutASwimmerRemovesItself) {
  GameObject& other = GameObject::Create("Other");
  other.AddComponent<qvRagdollWaterResistance>();
  t.Step(3);
  EXPECT_FALSE(other.GetComponent<qvRagdollWaterResistance>());
}

TEST_F(WaterEffects, TheSizeAdjusterScalesFromTheConfiguredSizeAndIgnoresBadRatios) {
  GameObject& fx = GameObject::Create("Splash");
  fx.SetActive(false);  // not yet enabled: it still works
  auto& a = fx.AddComponent<ParticleSystem>();
  a.main().startSize = MinMaxCurve(0.2f, 0.4f);
  GameObject& child = GameObject::Create("Spray");
  child.transform().SetParent(&fx.transform(), false);
  // The adjuster sits on the parent, so this system checks that children are scaled as well.
  auto& b = child.AddComponent<ParticleSystem>();
  b.main().startSize = 1.5f;
  auto& size = fx.AddComponent<qvParticleSizeAdjust>();
  size.SetSizeRatio(2);
  size.SetSizeRatio(2);  // never compounds
  // Twice the configured 0.2 to 0.4; scaling the already scaled size would have given 0.8 to 1.6.
  EXPECT_FLOAT_EQ(a.main().startSize.constantMin, 0.4f);
  EXPECT_FLOAT_EQ(a.main().startSize.constantMax, 0.8f);
  EXPECT_FLOAT_EQ(b.main().startSize.constant(), 3);
  // A bad ratio keeps the last good size, 3, rather than going back to the configured 1.5.
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    size.SetSizeRatio(bad);
    EXPECT_FLOAT_EQ(b.main().startSize.constant(), 3);
  }
  // Half of the configured 1.5 is 0.75; half of the current 3 would be 1.5.
  size.SetSizeRatio(0.5f);
  EXPECT_FLOAT_EQ(b.main().startSize.constant(), 0.75f);
}

}  // namespace
}  // namespace swimtest
