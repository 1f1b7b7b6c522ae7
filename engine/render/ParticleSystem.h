#pragma once
// Particle effects: a main module (duration, looping, start values, gravity, space), an
// emission module (rates over time and distance, bursts), a shape to emit from and colour
// and size over each particle's life. Simulated in pass 10 on game time, so particles stand
// still at time scale 0; every system has its own random generator. Drawn by the object's
// ParticleSystemRenderer (or a default particle material without one).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/RenderSlot.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, TwoConstants, Curve };
enum class ParticleSystemGradientMode { Color, TwoColors, Gradient };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A number that is a constant, random between two constants, or a curve (times a multiplier).
struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0, constantMax = 0;
  AnimationCurve curve;
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
  MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, const AnimationCurve& c)
      : mode(ParticleSystemCurveMode::Curve), curve(c), curveMultiplier(multiplier) {}

  float constant() const { return constantMax; }
  // time: 0..1 along whatever the curve spans; lerp: 0..1 between the two constants.
  float Evaluate(float time, float lerp = 1) const;
};

struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color colorMin = Color::white, colorMax = Color::white;
  Gradient gradient;

  MinMaxGradient() = default;
  MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}
  MinMaxGradient(const Color& a, const Color& b) : mode(ParticleSystemGradientMode::TwoColors), colorMin(a), colorMax(b) {}
  MinMaxGradient(const Gradient& g) : mode(ParticleSystemGradientMode::Gradient), gradient(g) {}

  Color color() const { return colorMax; }
  Color Evaluate(float time, float lerp = 1) const;
};

struct ParticleBurst {
  float time = 0;
  MinMaxCurve count = 30;  // constant or two constants, rounded
  int cycleCount = 1;      // 0 = every interval for the rest of the cycle
  float repeatInterval = 0.01f;
  float probability = 1;

  ParticleBurst() = default;
  ParticleBurst(float time, int count) : time(time), count(static_cast<float>(count)) {}
  ParticleBurst(float time, int minCount, int maxCount)
      : time(time), count(static_cast<float>(minCount), static_cast<float>(maxCount)) {}
  ParticleBurst(float time, int count, int cycles, float interval)
      : time(time), count(static_cast<float>(count)), cycleCount(cycles), repeatInterval(interval) {}
};

class ParticleSystemRenderer : public Renderer {
  ENGINE_COMPONENT(ParticleSystemRenderer, Renderer)
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer& other) : Renderer(other) {}

  // Around the live particles of the object's system (sizes included).
  Bounds bounds() const override;

 protected:
  ShaderKind defaultShader() const override { return ShaderKind::Particle; }
};

class ParticleSystem : public Behaviour {
  ENGINE_COMPONENT(ParticleSystem, Behaviour)
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation = 0;  // radians
    MinMaxGradient startColor = Color::white;
    MinMaxCurve gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;     // per second, over the cycle
    MinMaxCurve rateOverDistance = 0;  // per metre the system moves
    std::vector<ParticleBurst> bursts;
  };
  // Shapes face local +Z (cone, hemisphere, box); circle and edge lie in the XY plane.
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float angle = 25;  // cone, degrees
    float radiusThickness = 1;  // 0 = surface only, 1 = the whole volume
    Vector3 scale = Vector3::one;  // box size
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1;
  };

  ParticleSystem() = default;
  // A clone has the settings, not the particles.
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  MainModule& main() { return main_; }
  EmissionModule& emission() { return emission_; }
  ShapeModule& shape() { return shape_; }
  ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
  SizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
  const MainModule& main() const { return main_; }
  const EmissionModule& emission() const { return emission_; }

  // Playing: no change. Paused: resumes. Stopped: starts the cycle from 0.
  void Play(bool withChildren = true);
  // Stops emitting; live particles play out unless cleared.
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Freezes particles and emission until Play.
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Spawns now, whatever the play state or emission flag (up to maxParticles and the
  // quality budget).
  void Emit(int count);
  // Emitting, or particles still alive (here or, with children, below).
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && !finished_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  template <class>
  friend struct render::Registry;
  friend class RenderModule;
  friend class ParticleSystemRenderer;
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float lifetime, remaining;
    float size, rotation;
    Color color;
    float randomColor, randomSize;  // fixed per particle for two-value modes
  };
  // One frame of simulation; `budget` is how many more particles the world may hold.
  void Simulate(float dt, int& budget);
  int Spawn(int count, int& budget);
  void Spawn1(const Matrix4x4& toSpace, const Quaternion& rotation);
  void EmitBursts(double to, int& budget);
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  ColorOverLifetimeModule colorOverLifetime_;
  SizeOverLifetimeModule sizeOverLifetime_;

  State state_ = State::Stopped;
  bool finished_ = false;  // a one-shot cycle ran out: no more emission
  double time_ = 0;  // double: frame steps add up exactly enough for bursts to land on time
  float rateCarry_ = 0, distanceCarry_ = 0;
  Vector3 lastPosition_;
  bool hasLastPosition_ = false;
  std::vector<int> burstCycles_;  // cycles fired this loop, per burst
  std::vector<Particle> particles_;
  Rng rng_;
  Ref<ParticleSystemRenderer> renderer_;
  RenderSlot slot_;
};

}  // namespace engine
