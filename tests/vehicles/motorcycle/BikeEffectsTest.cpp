/*
 * Tests the motorcycle's boost, light, exhaust and dust components by writing the bike's state
 * fields and stepping the engine. Every test but the one for loose objects builds a Bike, hangs
 * effect objects under its inactive root, then calls Bike::Start, which wakes the whole tree and
 * holds the bike's own step off. From then on a test sets an input or speed field, steps, and
 * reads the particle systems, lights and audio sources back. CountingPlayer and CountingEmitter
 * record calls that the particle state alone would not show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvBoostExplostionPlayer.h"
#include "vehicles/motorcycle/qvBoostOneShotPlayer.h"
#include "vehicles/motorcycle/qvBoostPlayer.h"
#include "vehicles/motorcycle/qvBrakeLight.h"
#include "vehicles/motorcycle/qvExhaustManager.h"
#include "vehicles/motorcycle/qvGroundSmokeEmitter.h"
#include "vehicles/motorcycle/qvHeadLight.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

// Stamps each Play with the engine clock before passing it on, so the explosion test can measure
// the gaps between players as well as count them.
class CountingPlayer : public qvParticlePlayer {
  ENGINE_COMPONENT(CountingPlayer, qvParticlePlayer)
 public:
  std::vector<double> plays;
  void Play() override {
    plays.push_back(Time::time());
    qvParticlePlayer::Play();
  }
};

// Counts the one-shots and still runs the base method, so the exhaust test can tell one sound at
// switch-on from one every frame.
class CountingEmitter : public qvParticleEmitter {
  ENGINE_COMPONENT(CountingEmitter, qvParticleEmitter)
 public:
  int oneShots = 0;
  void PlayOneShot() override {
    ++oneShots;
    qvParticleEmitter::PlayOneShot();
  }
};

// The length in seconds becomes a sample count at 48000 a second on one channel: 0.2 s is 9600
// samples, the default 3 s is 144000.
AudioClipPtr Clip(const char* name, float seconds = 3) {
  return AudioClip::Create(name, static_cast<int>(48000 * seconds), 1, 48000);
}

// A bike whose state the test writes: its own step is held off so nothing overwrites it.
struct Bike {
  GameObject& root = GameObject::Create("Bike");
  qvMotorcycle* vc = nullptr;
  explicit Bike(TestEngine& t) : t_(t) {
    // Inactive until Start, so the effects a test adds below the root do not run before their
    // fields are filled in.
    root.SetActive(false);
    root.AddComponent<Rigidbody>();
    root.AddComponent<CapsuleCollider>();
    vc = &root.AddComponent<qvMotorcycle>();
    vc->useSpeedometer = false;
    root.AddComponent<qvMotorcycleInput>();
  }
  // Sitting below the root is what ties an effect to its motorcycle; on a loose object the effects
  // switch themselves off.
  GameObject& Child(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(&root.transform(), false);
    return go;
  }
  // Ten particles a second is the baseline other checks lean on: the dust test expects that rate
  // unchanged, and the burst test allows for it when it counts.
  static ParticleSystem& Particles(GameObject& go) {
    ParticleSystem& p = go.AddComponent<ParticleSystem>();
    p.emission().rateOverTime = 10;
    return p;
  }
  // The order matters. The step after activation lets the components start; only then is the bike
  // made unavailable and the engine flag set by hand, so later steps leave the written fields
  // alone.
  void Start() {
    root.SetActive(true);
    t_.Step();
    vc->SetIsAvailable(false);
    vc->isEngineOn = true;
  }
  TestEngine& t_;
};

TEST(BoostEffects, TheTrailPlaysOncePerBoostSoItsSoundRunsOn) {
  TestEngine t;
  Bike bike(t);
  GameObject& trail = bike.Child("Boost Trail");
  Bike::Particles(trail);
  // Off, so a playing source can only mean that the boost player started it.
  trail.AddComponent<AudioSource>().SetPlayOnAwake(false);
  qvBoostPlayer& player = trail.AddComponent<qvBoostPlayer>();
  // The default three seconds outlast the held boost below, so the clip cannot run out by itself
  // and pass for a stop.
  player.audioClipList = {Clip("boost_whoosh")};
  bike.Start();
  AudioSource& sound = *trail.GetComponent<AudioSource>();
  bike.vc->boostInput = true;
  t.Step();
  ASSERT_TRUE(sound.isPlaying());
  // At 0.02 s a step this adds half a second of play, a little above the 0.4 s checked next. A
  // clip restarted each frame would stay near zero.
  t.Step(25);
  EXPECT_GT(sound.time(), 0.4f);  // one Play: the clip was not restarted each frame
  EXPECT_TRUE(player.particleSystems[0]->emission().enabled);
  bike.vc->boostInput = false;
  t.Step();
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_FALSE(player.particleSystems[0]->emission().enabled);
  bike.vc->boostInput = true;
  t.Step();
  EXPECT_TRUE(sound.isPlaying());
  // boostInput stays true here, so the stop can only come from the engine flag.
  bike.vc->isEngineOn = false;  // the engine stops under a boost: one stop
  t.Step();
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_FALSE(player.isOnAction);

  // Death takes the trail object out of the scene within a step. The sound and player references
  // point into it and must not be read after this.
  bike.vc->onDead.Invoke(&bike.root);
  t.Step();
  EXPECT_FALSE(GameObject::Find("Boost Trail"));
}

TEST(BoostEffects, OneBurstPerPress) {
  TestEngine t;
  Bike bike(t);
  GameObject& burst = bike.Child("Boost Burst");
  // Two things feed the particle count: the steady 10 a second and this burst of 12 at time zero.
  // The rate adds about 0.2 a step, so a jump of 12 within one step has to be the burst.
  Bike::Particles(burst).emission().bursts = {ParticleBurst(0, 12)};
  qvBoostOneShotPlayer& player = burst.AddComponent<qvBoostOneShotPlayer>();
  bike.Start();
  // The same object must serve the second press further down, so it may not destroy itself once
  // the first burst is over.
  EXPECT_FALSE(player.useAutoDestroy);
  EXPECT_TRUE(player.onlyDeactivate);
  bike.vc->boostInput = true;
  t.Step();
  const int first = player.particleSystems[0]->particleCount();
  EXPECT_GE(first, 12);
  // Five held steps are 0.1 s, in which the steady rate adds about one particle. The allowance of
  // 2 covers that and is far below the 12 of a second burst.
  t.Step(5);
  EXPECT_LE(player.particleSystems[0]->particleCount(), first + 2);  // held: no new burst
  // One step with the input released is enough to arm the next burst, whose dozen then adds to the
  // particles still alive from the first.
  bike.vc->boostInput = false;
  t.Step();
  bike.vc->boostInput = true;
  t.Step();
  EXPECT_GE(player.particleSystems[0]->particleCount(), first + 12);
}

// The sequence needs held boost and forward motion together. Its three players fire half a second
// apart, and the routine ends half a second after the last one.
TEST(BoostEffects, ExplosionSequenceOnlyRollingForward) {
  TestEngine t;
  Bike bike(t);
  GameObject& seq = bike.Child("Boost Explosions");
  qvBoostExplostionPlayer& explosions = seq.AddComponent<qvBoostExplostionPlayer>();
  std::vector<CountingPlayer*> players;
  for (int i = 0; i < 3; ++i) {
    GameObject& go = GameObject::Create("Explosion");
    go.transform().SetParent(&seq.transform(), false);
    players.push_back(&go.AddComponent<CountingPlayer>());
    explosions.boostExplosionPlayers.push_back(Ref<qvParticlePlayer>(*players.back()));
  }
  bike.Start();
  bike.vc->boostInput = true;
  bike.vc->localVelocityZ = -2;  // reversing
  // A full second is longer than the half-second gap between players, so the empty list shows that
  // reversing blocks the start and does not just delay it.
  t.StepSeconds(1);
  EXPECT_TRUE(players[0]->plays.empty());
  // The boost was not released in between: rolling forward is enough to start the sequence, so a
  // press refused in reverse is not used up.
  bike.vc->localVelocityZ = 3;
  t.Step();
  const double start = Time::time();
  ASSERT_EQ(players[0]->plays.size(), 1u);
  t.RunUntil([&] { return !explosions.boostExplosionRoutine; }, 200);
  const double end = Time::time();
  ASSERT_EQ(players[1]->plays.size(), 1u);
  ASSERT_EQ(players[2]->plays.size(), 1u);
  // A wait can only end on a step, so the tolerance is one 0.02 s step plus a little room for
  // rounding.
  EXPECT_NEAR(players[1]->plays[0] - start, 0.5, 0.021);
  EXPECT_NEAR(players[2]->plays[0] - start, 1.0, 0.021);
  EXPECT_NEAR(end - start, 1.5, 0.021);
  t.StepSeconds(1);  // still held: no second sequence
  EXPECT_EQ(players[0]->plays.size(), 1u);
  // Releasing for one step re-arms the sequence; holding on past its end does not.
  bike.vc->boostInput = false;
  t.Step();
  bike.vc->boostInput = true;
  t.Step();
  EXPECT_EQ(players[0]->plays.size(), 2u);
}

// With no motorcycle above them in the hierarchy, both effects must have turned themselves off by
// the end of their first step.
TEST(BoostEffects, OutsideAMotorcycleTheyDisableThemselves) {
  TestEngine t;
  GameObject& go = GameObject::Create("Loose");
  qvBoostPlayer& trail = go.AddComponent<qvBoostPlayer>();
  qvGroundSmokeEmitter& smoke = go.AddComponent<qvGroundSmokeEmitter>();
  t.Step();
  EXPECT_FALSE(trail.enabled());
  EXPECT_FALSE(smoke.enabled());
}

TEST(BikeLights, BrakeFlareFadesInAndTheLampSwitchesAtOnce) {
  TestEngine t;
  Bike bike(t);
  GameObject& lamp = bike.Child("Brake Light");
  Light& light = lamp.AddComponent<Light>();
  // Red is set on the light only. The flare is expected to have taken the colour over by the end
  // of Start.
  light.SetColor(Color(1, 0, 0, 1));
  LensFlare& flare = lamp.AddComponent<LensFlare>();
  qvBrakeLight& brake = lamp.AddComponent<qvBrakeLight>();
  // The flare is optional: a lamp that has only a Light must still switch on and off with the
  // brake.
  GameObject& bare = bike.Child("Brake Light Without Flare");
  Light& bareLight = bare.AddComponent<Light>();
  bare.AddComponent<qvBrakeLight>();
  bike.Start();
  EXPECT_FLOAT_EQ(light.intensity(), 0);
  EXPECT_EQ(flare.color(), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(flare.fadeSpeed(), 10);

  bike.vc->brakeInput = 0.6f;
  t.Step();
  EXPECT_FLOAT_EQ(light.intensity(), brake.lightIntensity);
  EXPECT_FLOAT_EQ(bareLight.intensity(), brake.lightIntensity);
  // Fade speed 10 times a 0.02 s step closes 0.2 of the gap to full each step, so 0.2 is reached
  // after one step and 1 - 0.8^10, about 0.893, after ten.
  EXPECT_NEAR(flare.brightness() / brake.flareBrightness, 0.2f, 1e-4f);
  t.Step(9);
  EXPECT_NEAR(flare.brightness() / brake.flareBrightness, 1 - std::pow(0.8f, 10.0f), 1e-3f);  // about 89 %
  bike.vc->brakeInput = 0;
  bike.vc->handBrakeInput = true;  // the handbrake lights it too
  t.Step();
  EXPECT_FLOAT_EQ(light.intensity(), brake.lightIntensity);
  bike.vc->handBrakeInput = false;
  t.Step();
  EXPECT_FLOAT_EQ(light.intensity(), 0);
  EXPECT_FLOAT_EQ(bareLight.intensity(), 0);
  // Carrying on from the 0.914 reached after eleven steps would give about 0.73. The expected 0.8
  // shows that the fade-out takes full brightness as its start.
  EXPECT_NEAR(flare.brightness() / brake.flareBrightness, 0.8f, 1e-4f);  // fading out from full
}

TEST(BikeLights, HeadLightFollowsTheRiderUnlessManual) {
  TestEngine t;
  Bike bike(t);
  GameObject& lamp = bike.Child("Head Light");
  Light& light = lamp.AddComponent<Light>();
  LensFlare& flare = lamp.AddComponent<LensFlare>();
  qvHeadLight& head = lamp.AddComponent<qvHeadLight>();
  bike.Start();
  // The event is raised by hand because nobody mounts here. No step follows, so the lamp has to
  // react inside the call.
  bike.vc->OnStartAction.Invoke(&bike.root);
  EXPECT_FLOAT_EQ(light.intensity(), head.lightIntensity);
  EXPECT_FLOAT_EQ(flare.brightness(), head.flareBrightness);
  bike.vc->OnFinishAction.Invoke(&bike.root);
  EXPECT_FLOAT_EQ(light.intensity(), 0);
  // Manual mode cuts the lamp off from the ride events only; a direct SetLight still works.
  head.isManual = true;
  bike.vc->OnStartAction.Invoke(&bike.root);
  EXPECT_FLOAT_EQ(light.intensity(), 0);
  head.SetLight(true);
  EXPECT_FLOAT_EQ(light.intensity(), head.lightIntensity);
  // The lamp was lit by the SetLight just before, so a reading of 0 afterwards means it went dark,
  // not merely that a call was ignored.
  bike.vc->SetIsDead(true);
  head.SetLight(true);  // a dead bike stays dark
  EXPECT_FLOAT_EQ(light.intensity(), 0);
  bike.vc->onDead.Invoke(&bike.root);
  t.Step();
  EXPECT_FALSE(GameObject::Find("Head Light"));
  // The lamp is gone by now, so a listener left behind on the bike would run on a destroyed
  // object.
  bike.vc->OnStartAction.Invoke(&bike.root);  // nobody listens any more
}

TEST(BikeExhaust, DrivenByThrottleThenSpeedAndSoundsOnlyWhenSwitchingOn) {
  TestEngine t;
  Bike bike(t);
  GameObject& exhaust = bike.Child("Exhaust");
  qvExhaustManager& manager = exhaust.AddComponent<qvExhaustManager>();
  GameObject& pipe = GameObject::Create("Pipe");
  pipe.transform().SetParent(&exhaust.transform(), false);
  Bike::Particles(pipe);
  pipe.AddComponent<AudioSource>().SetPlayOnAwake(false);
  CountingEmitter& emitter = pipe.AddComponent<CountingEmitter>();
  emitter.audioClipList = {Clip("exhaust_pop", 0.2f)};
  bike.Start();
  ParticleSystem& ps = *emitter.particleSystems[0];

  struct Case { float throttle, speedProportion; float t; };
  // In each row t equals the size of the throttle, whichever its sign, and a speedProportion of
  // 0.9 or 1.4 does not raise it. At t = 0.3 the rate is 5 + 13.5 = 18.5, the size 3.25 and the
  // start speed 1.55.
  const Case cases[] = {{0.3f, 0.9f, 0.3f}, {-0.3f, 0.9f, 0.3f}, {0.5f, 0.5f, 0.5f}, {1, 1.4f, 1}, {0, 0.5f, 0}};
  for (const Case& c : cases) {
    bike.vc->input.z = c.throttle;
    // The bike's own step is held off, so both throttle fields are written here and must agree.
    bike.vc->throttleInputAbs = std::fabs(c.throttle);
    bike.vc->speedProportion = c.speedProportion;
    t.Step();
    EXPECT_NEAR(ps.emission().rateOverTime.constantMax, 5 + 45 * c.t, 1e-3f) << c.throttle;
    EXPECT_NEAR(ps.main().startSize.constantMax, 2.5f + 2.5f * c.t, 1e-3f) << c.throttle;
    EXPECT_NEAR(ps.main().startSpeed.constantMax, 0.5f + 3.5f * c.t, 1e-3f) << c.throttle;
  }
  // Five steps have run with the engine on, the last at zero throttle, and only the first counted
  // as switching on.
  EXPECT_EQ(emitter.oneShots, 1);  // not once a frame
  bike.vc->isEngineOn = false;
  t.Step(3);
  EXPECT_FALSE(ps.emission().enabled);
  bike.vc->isEngineOn = true;
  t.Step(3);
  EXPECT_EQ(emitter.oneShots, 2);
  (void)manager;
}

TEST(BikeExhaust, GroundSmokeFromWalkingPace) {
  TestEngine t;
  Bike bike(t);
  GameObject& dust = bike.Child("Ground Smoke");
  Bike::Particles(dust);
  qvGroundSmokeEmitter& smoke = dust.AddComponent<qvGroundSmokeEmitter>();
  bike.Start();
  ParticleSystem& ps = *smoke.particleSystems[0];
  // 4.9 and 5 lie on either side of the threshold, and the threshold itself already counts as
  // moving.
  bike.vc->maxSpeed.current = 4.9f;
  t.Step();
  EXPECT_FALSE(ps.emission().enabled);
  bike.vc->maxSpeed.current = 5;
  t.Step();
  EXPECT_TRUE(ps.emission().enabled);
  EXPECT_FLOAT_EQ(ps.emission().rateOverTime.constantMax, 10);
  // The speed is still 5, so the engine flag alone ends the smoke.
  bike.vc->isEngineOn = false;
  t.Step();
  EXPECT_FALSE(ps.emission().enabled);
  EXPECT_FALSE(smoke.isOnAction);
  bike.vc->onDead.Invoke(&bike.root);
  t.Step();
  EXPECT_FALSE(GameObject::Find("Ground Smoke"));
}

}  // namespace
