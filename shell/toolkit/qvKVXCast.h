#pragma once
// Base of the reusable query objects: the switch, the back-off, the result of the last query
// and the hit buffer the non-allocating casts fill. A plain record held in a component field.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "shell/toolkit/IKVXColliderFilter.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace com::tarvel::games {

class qvKVXCast {
 public:
  static constexpr int kBufferSize = 8;

  qvKVXCast();
  virtual ~qvKVXCast() = default;

  bool useCast = true;
  // The start moves back along the query direction by this much, and it is taken off the distance.
  float backOff = 0;
  bool isDetected = false;
  float distance = 0;  // rounded to 2 decimals
  engine::RaycastHit hit;
  std::vector<engine::RaycastHit> hits;

  virtual void ClearResult();
  // Keeps the nearest hit that has a positive distance and passes the filter (the first of equal
  // ones); returns how many of the `hitCount` hits were kept.
  virtual int GetClosestHit(int hitCount, IKVXColliderFilter* filter, std::span<const engine::RaycastHit> buffer,
                            engine::RaycastHit& closest);
  virtual int GetClosestHit(int hitCount, const std::vector<std::string>& ignoreTags, IKVXColliderFilter* filter,
                            std::span<const engine::RaycastHit> buffer, engine::RaycastHit& closest);
  // Collects the colliders the tags and the filter let through, in buffer order.
  virtual int GetOverlaps(int hitCount, IKVXColliderFilter* filter, std::span<const engine::Ref<engine::Collider>> results,
                          std::vector<engine::Ref<engine::Collider>>& resultList);
  virtual int GetOverlaps(int hitCount, const std::vector<std::string>& ignoreTags, IKVXColliderFilter* filter,
                          std::span<const engine::Ref<engine::Collider>> results,
                          std::vector<engine::Ref<engine::Collider>>& resultList);

 protected:
  // Detected or not from the kept count; `reach` is the distance before rounding.
  void SetResult(int count, float reach);
  int Closest(int hitCount, const std::vector<std::string>* ignoreTags, IKVXColliderFilter* filter,
              std::span<const engine::RaycastHit> buffer, engine::RaycastHit& closest);
  int Overlaps(int hitCount, const std::vector<std::string>* ignoreTags, IKVXColliderFilter* filter,
               std::span<const engine::Ref<engine::Collider>> results, std::vector<engine::Ref<engine::Collider>>& list);
};

}  // namespace com::tarvel::games
