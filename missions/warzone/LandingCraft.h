#pragma once
// What the three landing craft share: gliding to a point, seats of soldiers, the landing point
// round the craft and the wreck they leave when destroyed at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class LandingCraft {
 public:
  static constexpr float kStoppingDistance = 0.5f;

  // Straight to `target` at `speed`, turning towards it while more than twice the stopping
  // distance away; with `turnOnce` the craft makes one turning step in its life (the ship).
  static engine::Routine Glide(engine::Transform& craft, engine::Ref<engine::Transform> target, float speed,
                               bool* isMoving, bool* turnOnce);
  // A soldier on each seat, as the seat's child, registered with the handler.
  static void SpawnSoldiersInSeats(const std::vector<engine::Ref<engine::Transform>>& seats,
                                   const engine::Ref<engine::GameObject>& soldierPrefab);
  // Soldiers still on the seats, unregistered and removed.
  static void DestroySeatedSoldiers(const std::vector<engine::Ref<engine::Transform>>& seats);
  // Registered soldiers still sitting on these seats.
  static int SeatedRegistered(const std::vector<engine::Ref<engine::Transform>>& seats);
  // Within `radius` round the craft, dropped onto what lies below.
  static engine::Vector3 LandingPointAround(const engine::Transform& craft, float radius);
  static std::string FormatPoint(const engine::Vector3& p);
  // `kind` names the craft in the log ("boat", "helicopter").
  static void PlayDestructionEffects(engine::Behaviour& craft, const engine::Ref<engine::GameObject>& wreck,
                                     const std::string& kind);

  // The boat's and the helicopter's trip: to the landing, the seated soldiers off unless the
  // warzone is full (then straight back), a wait, back to the spawn point, the craft removed.
  // `unload` is the craft's own unloading step; `done` is set before `onComplete` runs.
  static engine::Routine LandAndReturn(engine::Behaviour& craft, engine::Ref<engine::Transform> destination,
                                       engine::Ref<engine::Transform> spawn, float speed, bool* isMoving, float wait,
                                       const std::vector<engine::Ref<engine::Transform>>& seats,
                                       std::function<void()> unload, bool* done, std::function<void()> onComplete);

  // Each seated soldier detached and sent to a landing point within `radius`, walking off on a
  // routine the craft runs. `kind` and `marked` name the craft and the mark in the log.
  static void UnloadSeats(engine::Behaviour& craft, const std::vector<engine::Ref<engine::Transform>>& seats,
                          bool fromBoat, float radius, const std::string& kind, const std::string& marked);
};
