#include "shell/toolkit/qvKVXCast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "shell/toolkit/KVXMath.h"

namespace com::tarvel::games {

namespace {
bool TagIgnored(const std::vector<std::string>* tags, const engine::Collider& c) {
  return tags && std::find(tags->begin(), tags->end(), c.gameObject().tag()) != tags->end();
}
}  // namespace

qvKVXCast::qvKVXCast() : hits(kBufferSize) {}

void qvKVXCast::ClearResult() {
  isDetected = false;
  distance = 0;
  hit = engine::RaycastHit();
}

int qvKVXCast::GetClosestHit(int hitCount, IKVXColliderFilter* filter, std::span<const engine::RaycastHit> buffer,
                             engine::RaycastHit& closest) {
  return Closest(hitCount, nullptr, filter, buffer, closest);
}

int qvKVXCast::GetClosestHit(int hitCount, const std::vector<std::string>& ignoreTags, IKVXColliderFilter* filter,
                             std::span<const engine::RaycastHit> buffer, engine::RaycastHit& closest) {
  return Closest(hitCount, &ignoreTags, filter, buffer, closest);
}

int qvKVXCast::Closest(int hitCount, const std::vector<std::string>* ignoreTags, IKVXColliderFilter* filter,
                       std::span<const engine::RaycastHit> buffer, engine::RaycastHit& closest) {
  closest = engine::RaycastHit();
  const int n = std::min<int>(hitCount, static_cast<int>(buffer.size()));
  int count = n;
  float nearest = engine::Mathf::Infinity;
  for (int i = 0; i < n; ++i) {
    const engine::RaycastHit& h = buffer[static_cast<std::size_t>(i)];
    engine::Collider* c = h.collider.get();
    // Overlaps at the start come back at distance 0 and never count.
    if (!c || TagIgnored(ignoreTags, *c) || h.distance <= 0 || (filter && filter->FilterCollider(*c))) {
      --count;
      continue;
    }
    if (h.distance < nearest) {
      nearest = h.distance;
      closest = h;
    }
  }
  return count;
}

int qvKVXCast::GetOverlaps(int hitCount, IKVXColliderFilter* filter, std::span<const engine::Ref<engine::Collider>> results,
                           std::vector<engine::Ref<engine::Collider>>& resultList) {
  return Overlaps(hitCount, nullptr, filter, results, resultList);
}

int qvKVXCast::GetOverlaps(int hitCount, const std::vector<std::string>& ignoreTags, IKVXColliderFilter* filter,
                           std::span<const engine::Ref<engine::Collider>> results,
                           std::vector<engine::Ref<engine::Collider>>& resultList) {
  return Overlaps(hitCount, &ignoreTags, filter, results, resultList);
}

int qvKVXCast::Overlaps(int hitCount, const std::vector<std::string>* ignoreTags, IKVXColliderFilter* filter,
                        std::span<const engine::Ref<engine::Collider>> results,
                        std::vector<engine::Ref<engine::Collider>>& list) {
  list = std::vector<engine::Ref<engine::Collider>>();
  const int n = std::min<int>(hitCount, static_cast<int>(results.size()));
  int count = n;
  for (int i = 0; i < n; ++i) {
    engine::Collider* c = results[static_cast<std::size_t>(i)].get();
    if (!c || TagIgnored(ignoreTags, *c) || (filter && filter->FilterCollider(*c))) {
      --count;
      continue;
    }
    list.emplace_back(c);
  }
  return count;
}

void qvKVXCast::SetResult(int count, float reach) {
  isDetected = count > 0;
  distance = isDetected ? KVXMath::Round(reach, 2) : 0.0f;
}

}  // namespace com::tarvel::games
