// Particle systems: play states, Emit, bursts, lifetimes, time scale, budgets and children.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// A system that waits to be played: set up while inactive, as content builds effects.
ParticleSystem& Quiet(const char* name = "fx") {
  auto& go = GameObject::Create(name);
  go.SetActive(false);
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main().playOnAwake = false;
  ps.main().startLifetime = 1;
  ps.emission().rateOverTime = 0;
  go.SetActive(true);
  EXPECT_TRUE(ps.isStopped());
  return ps;
}

TEST(Particles, EmitSpawnsNowWhateverTheStateAndParticlesPlayOut) {
  TestEngine t;
  ParticleSystem& ps = Quiet();
  ps.emission().enabled = false;
  EXPECT_FALSE(ps.IsAlive());
  ps.Emit(7);
  EXPECT_EQ(ps.particleCount(), 7);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(ps.IsAlive());
  t.StepSeconds(0.9);
  EXPECT_EQ(ps.particleCount(), 7);  // stopped systems still move their particles on
  t.StepSeconds(0.2);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST(Particles, PlayWhilePlayingChangesNothingStopLetsParticlesLive) {
  TestEngine t;
  ParticleSystem& ps = Quiet();
  ps.emission().rateOverTime = 50;
  ps.Play();
  t.StepSeconds(0.5);
  const float time = ps.time();
  const int count = ps.particleCount();
  EXPECT_NEAR(time, 0.5f, 1e-4f);
  EXPECT_EQ(count, 25);
  ps.Play();
  EXPECT_EQ(ps.time(), time);
  EXPECT_EQ(ps.particleCount(), count);

  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(ps.IsAlive());
  t.StepSeconds(0.7);
  EXPECT_GT(ps.particleCount(), 0);
  EXPECT_LT(ps.particleCount(), count);  // no new ones, old ones expiring
  t.StepSeconds(0.5);
  EXPECT_FALSE(ps.IsAlive());

  // Stopped then played: the cycle starts over.
  ps.Play();
  t.Step();
  EXPECT_NEAR(ps.time(), 0.02f, 1e-5f);
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST(Particles, FrozenAtTimeScaleZeroAndPausedUntilPlay) {
  TestEngine t;
  ParticleSystem& ps = Quiet();
  auto& renderer = ps.gameObject().AddComponent<ParticleSystemRenderer>();
  ps.emission().rateOverTime = 50;
  ps.Play();
  t.StepSeconds(0.2);
  const int count = ps.particleCount();
  const Bounds spread = renderer.bounds();
  Time::SetTimeScale(0);
  t.StepSeconds(3);  // past every lifetime in real time
  EXPECT_EQ(ps.particleCount(), count);
  EXPECT_NEAR(ps.time(), 0.2f, 1e-4f);
  EXPECT_EQ(renderer.bounds(), spread);  // standing still
  Time::SetTimeScale(1);
  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  t.StepSeconds(3);
  EXPECT_EQ(ps.particleCount(), count);
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  t.StepSeconds(0.2);
  EXPECT_NEAR(ps.time(), 0.4f, 1e-4f);
}

TEST(Particles, BurstsFireOncePerCycleWithTheirCounts) {
  TestEngine t;
  ParticleSystem& ps = Quiet();
  ps.main().duration = 1;
  ps.main().startLifetime = 0.5f;
  ps.emission().bursts = {ParticleBurst(0, 30), ParticleBurst(0.2f, 5, 3, 0.1f), ParticleBurst(0.6f, 10, 20)};
  ps.Play();
  t.Step();
  EXPECT_EQ(ps.particleCount(), 30);
  t.StepSeconds(0.18);  // to 0.2: the first of three cycles
  EXPECT_EQ(ps.particleCount(), 35);
  t.StepSeconds(0.2);  // 0.3 and 0.4
  EXPECT_EQ(ps.particleCount(), 45);
  t.StepSeconds(0.2);  // 0.6: between 10 and 20 more; the first burst has died
  EXPECT_GE(ps.particleCount(), 15 + 10);
  EXPECT_LE(ps.particleCount(), 15 + 20);
  t.StepSeconds(0.4);  // the loop wraps: the burst at 0 fires again
  EXPECT_GE(ps.particleCount(), 30);
  EXPECT_NEAR(ps.time(), 0, 1e-4f);

  // A one-shot stops emitting after its duration and stops once its particles are gone.
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  ps.main().loop = false;
  ps.Play();
  t.StepSeconds(1.02);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.IsAlive());
  t.StepSeconds(0.6);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_FALSE(ps.IsAlive());
}

TEST(Particles, MaxParticlesAndTheQualityBudgetCapSpawns) {
  TestEngine t;
  ParticleSystem& a = Quiet("a");
  a.main().maxParticles = 50;
  a.Emit(80);
  EXPECT_EQ(a.particleCount(), 50);
  QualitySettings::SetParticleBudget(70);
  ParticleSystem& b = Quiet("b");
  b.Emit(100);
  EXPECT_EQ(b.particleCount(), 20);
  EXPECT_EQ(RenderModule::Get().ParticleRoom(), 0);
}

TEST(Particles, ChildrenFollowPlayAndStopAndDeactivationClears) {
  TestEngine t;
  ParticleSystem& parent = Quiet("parent");
  ParticleSystem& child = Quiet("child");
  child.transform().SetParent(&parent.transform());
  child.emission().rateOverTime = 100;
  EXPECT_FALSE(child.isPlaying());
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  t.Step(5);
  EXPECT_GT(child.particleCount(), 0);
  EXPECT_TRUE(parent.IsAlive(true));
  parent.Stop(false);
  EXPECT_TRUE(child.isPlaying());
  parent.Stop();
  EXPECT_FALSE(child.isPlaying());
  parent.Play(false);
  EXPECT_FALSE(child.isPlaying());

  // Switched off, an effect is gone; switched on it plays again if it plays on awake.
  child.main().playOnAwake = true;
  parent.gameObject().SetActive(false);
  EXPECT_EQ(child.particleCount(), 0);
  EXPECT_TRUE(child.isStopped());
  parent.gameObject().SetActive(true);
  EXPECT_TRUE(child.isPlaying());
  EXPECT_FALSE(parent.isPlaying());
}

TEST(Particles, WorldSpaceParticlesStayWhereTheyWereEmitted) {
  TestEngine t;
  GameObject::Create("cam").AddComponent<Camera>();
  ParticleSystem& ps = Quiet();
  auto& renderer = ps.gameObject().AddComponent<ParticleSystemRenderer>();
  ps.main().simulationSpace = ParticleSystemSimulationSpace::World;
  ps.main().startSpeed = 0;
  ps.main().startSize = 0.5f;
  ps.main().startLifetime = 10;
  ps.shape().shapeType = ParticleSystemShapeType::Sphere;
  ps.transform().SetPosition({0, 0, 10});
  ps.Emit(10);
  ps.transform().SetPosition({100, 0, 10});
  t.Step();
  EXPECT_EQ(RenderModule::Get().stats().particles, 10);
  EXPECT_TRUE(renderer.isVisible());
  // Inside the unit sphere where they were born, not where the system went.
  const Bounds b = renderer.bounds();
  EXPECT_LE((b.center - Vector3(0, 0, 10)).magnitude(), 1.0f);
  EXPECT_LE(b.extents.x, 1.25f);

  // Local particles go with their system.
  ps.main().simulationSpace = ParticleSystemSimulationSpace::Local;
  ps.Clear();
  ps.Emit(10);
  ps.transform().SetPosition({-50, 0, 10});
  EXPECT_LE((renderer.bounds().center - Vector3(-50, 0, 10)).magnitude(), 1.0f);
  renderer.SetEnabled(false);
  t.Step();
  EXPECT_EQ(RenderModule::Get().stats().particles, 0);
}

}  // namespace
