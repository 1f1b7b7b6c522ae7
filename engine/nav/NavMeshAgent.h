#pragma once
// An agent walking the navigation mesh in the shared crowd: paths, steering, avoidance of other
// agents, braking at the stopping distance. It writes its object's transform.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine {

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance,
  LowQualityObstacleAvoidance,
  MedQualityObstacleAvoidance,
  GoodQualityObstacleAvoidance,
  HighQualityObstacleAvoidance,
};

class NavMeshAgent : public Behaviour {
  ENGINE_COMPONENT(NavMeshAgent, Behaviour)
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  // Settings. Negative or non-finite values are ignored.
  float speed() const { return speed_; }
  void SetSpeed(float metresPerSecond);
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float metresPerSecond2);
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float metres);
  float radius() const { return radius_; }
  void SetRadius(float metres);
  float height() const { return height_; }
  void SetHeight(float metres);
  // The transform sits this far above the mesh.
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float metres);
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on) { autoBraking_ = on; }
  bool updatePosition() const { return updatePosition_; }
  void SetUpdatePosition(bool on);
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask);
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  void SetObstacleAvoidanceType(ObstacleAvoidanceType type);
  // 0 most important .. 99 least: an agent steers round others only when they are at least as
  // important as itself.
  int avoidancePriority() const { return avoidancePriority_; }
  void SetAvoidancePriority(int priority);

  // Plans at once (pathPending is false on return). False when the agent is off the mesh
  // (with an error) or no path reaches the target's surroundings.
  bool SetDestination(const Vector3& target);
  const Vector3& destination() const { return destination_; }
  // Length of the rest of the path: 0 before any destination, infinity when invalid.
  float remainingDistance() const;
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }  // paths are planned at once, never in the background
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  void ResetPath();

  Vector3 velocity() const;
  Vector3 desiredVelocity() const;
  // Moves the agent to the mesh point within 1 m of position; the destination is kept.
  bool Warp(const Vector3& position);
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  // The simulated position on the mesh (the transform follows it while updatePosition is on).
  Vector3 nextPosition() const;
  void SetNextPosition(const Vector3& position);
  // Moves along the surface, blocked by the mesh edges.
  void Move(const Vector3& offset);
  bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend class NavMeshWorld;

  // Settings.
  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  bool autoBraking_ = true;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  int areaMask_ = NavMesh::AllAreas;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  int avoidancePriority_ = 50;

  // A body on the agent's object is made kinematic while the agent moves it, and given back on
  // disable if the agent was the one to change it.
  void TakeBody();
  void ReleaseBody();

  // Run-time state, never copied.
  bool registered_ = false;
  bool bodyChecked_ = false;  // looked again in the first agent pass after enable
  bool madeKinematic_ = false;
  int crowdIndex_ = -1;
  Vector3 destination_;
  bool hasDestination_ = false;
  bool hasPath_ = false;
  bool arrived_ = false;
  bool isStopped_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::Complete;
  // The transform as the agent last saw or wrote it; anything else is a move by the game.
  std::uint32_t seenVersion_ = 0;
  Vector3 seenPosition_;
  // The whole planned route; the crowd walks a window of it that moves ahead with the agent.
  std::vector<std::uint32_t> route_;
  std::size_t routeEnd_ = 0;  // last route polygon inside the window
  Vector3 goal_;              // end of the route on the mesh
  // Corners of the route and the length from each to the end, for remainingDistance.
  mutable std::vector<Vector3> planCorners_;
  mutable std::vector<float> planRest_;
  mutable std::vector<std::int32_t> planIndex_;  // route polygon each corner enters, -1 off the route
};

}  // namespace engine
