/*
 * Keeps one skidmark per ground entry and forwards each contact to the one chosen by groundIndex.
 * Initialize must run first, since until then there is nothing to forward to and calls return -1.
 * The caller holds the strip's index and passes it back with the next contact.
 */
#include "vehicles/wheels/qvSkidmarkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace com::tarvel::games {

void qvSkidmarkManager::Initialize(const std::shared_ptr<qvGroundData>& groundData) {
  skidmarks.clear();
  skidmarksIndexes.clear();
  if (!groundData) return;
  for (const auto& ground : groundData->groundFrictions) {
    engine::Ref<qvSkidmark> copy;
    if (ground.skidmark) {
      qvSkidmark& made = engine::Instantiate(*ground.skidmark, engine::Vector3::zero, engine::Quaternion::identity);
      made.gameObject().SetName(made.gameObject().name() + "_" +
                                (ground.physicsMaterial ? ground.physicsMaterial->name : std::string()));
      made.transform().SetParent(&transform(), true);
      copy = engine::Ref<qvSkidmark>(made);
    } else {
      engine::Log::Warning("qvSkidmarkManager: a ground entry has no skidmark template", &gameObject());
    }
    // An entry without a template still takes a place, so positions in both lists keep matching
    // the ground indices.
    skidmarks.push_back(copy);
    skidmarksIndexes.push_back(-1);
  }
}

int qvSkidmarkManager::AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity,
                                   int lastIndex, int groundIndex) {
  // The first contact on a new ground is only remembered, not drawn. Going from ground 0 to 2
  // returns -1; passing that back on the next contact starts a fresh strip in skidmark 2, so an
  // index from one ring is not used in another.
  if (groundIndex != lastGroundIndex) {
    lastGroundIndex = groundIndex;
    return -1;
  }
  if (groundIndex < 0 || groundIndex >= static_cast<int>(skidmarks.size())) return -1;
  auto& mark = skidmarks[static_cast<std::size_t>(groundIndex)];
  if (!mark) return -1;
  const int index = mark->AddSkidMark(position, normal, intensity, lastIndex);
  skidmarksIndexes[static_cast<std::size_t>(groundIndex)] = index;
  return index;
}

int qvSkidmarkManager::AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity,
                                   int lastIndex, int groundIndex, float width) {
  // The width is set only when the call below will reach this skidmark.
  if (groundIndex == lastGroundIndex && groundIndex >= 0 && groundIndex < static_cast<int>(skidmarks.size()) &&
      skidmarks[static_cast<std::size_t>(groundIndex)])
    skidmarks[static_cast<std::size_t>(groundIndex)]->markWidth = width;
  return AddSkidMark(position, normal, intensity, lastIndex, groundIndex);
}

}  // namespace com::tarvel::games
