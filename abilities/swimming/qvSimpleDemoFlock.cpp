/*
 * Spawns the fish and keeps the shared data they steer by. Start empties the static lists and
 * fills them with new copies; Update then records the fish positions and now and then moves the
 * common target. The fish read both in their own updates and call RemoveFish when they die.
 */
#include "abilities/swimming/qvSimpleDemoFlock.h"

#include <algorithm>

#include "abilities/swimming/qvSimpleDemoFish.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"

namespace com::tarvel::games {

using engine::Random;
using engine::Vector3;

// This list and the two below run in parallel: one index means the same fish in each, so whatever
// adds or removes must keep them in step.
std::vector<engine::Ref<engine::GameObject>> qvSimpleDemoFlock::fishList;
std::vector<engine::Ref<qvSimpleDemoFish>> qvSimpleDemoFlock::fishes_;
std::vector<Vector3> qvSimpleDemoFlock::positions_;
Vector3 qvSimpleDemoFlock::targetPosition;

KVXAABB qvSimpleDemoFlock::Box() const {
  // The scale is the full size, hence the half: at x = 4 with a scale of 10 the box runs from -1
  // to 9.
  const Vector3 centre = transform().position(), half = transform().lossyScale() * 0.5f;
  return {centre - half, centre + half};
}

void qvSimpleDemoFlock::Start() {
  fishList.clear();
  fishes_.clear();
  positions_.clear();
  if (!fishPrefab) return;
  const Vector3 centre = transform().position(), size = transform().lossyScale();
  for (int i = 0; i < fishCount; ++i) {
    // Spread across the box's width and height; the fish find their depth by swimming.
    const Vector3 at = centre + Vector3::right * Random::Range(-size.x / 2, size.x / 2) +
                       Vector3::up * Random::Range(-size.y / 2, size.y / 2);
    engine::GameObject& copy = engine::Instantiate(*fishPrefab, at, engine::Quaternion::identity);
    auto fish = copy.GetComponent<qvSimpleDemoFish>();
    if (!fish) continue;
    // Set before the copy is activated, because the fish takes its box from the flock in its own
    // Start.
    fish->flock = engine::Ref<qvSimpleDemoFlock>(*this);
    if (fishHolder) copy.transform().SetParent(&fishHolder->transform(), true);
    fishList.emplace_back(copy);
    fishes_.push_back(fish);
    copy.SetActive(true);
  }
}

void qvSimpleDemoFlock::Update() {
  positions_.resize(fishes_.size());
  for (std::size_t i = 0; i < fishes_.size(); ++i)
    if (fishes_[i]) positions_[i] = fishes_[i]->transform().position();
  // The draw passes for 1 to 49 out of 9999 values, about one frame in 200, or every three to four
  // seconds at 60 frames per second.
  if (Random::Range(1, 10000) >= 50) return;
  // A new point to swim toward, somewhere in the box.
  const Vector3 half = transform().lossyScale() * 0.5f;
  targetPosition = transform().position() +
                   Vector3(Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), Random::Range(-half.z, half.z));
}

void qvSimpleDemoFlock::RemoveFish(const engine::GameObject& fishObj) {
  if (fishList.empty()) return;
  for (std::size_t i = 0; i < fishList.size(); ++i)
    if (fishList[i].get() == &fishObj) {
      fishList.erase(fishList.begin() + static_cast<std::ptrdiff_t>(i));
      // The same index goes from each list; otherwise later fish would be paired with a
      // neighbour's speed or position.
      if (i < fishes_.size()) fishes_.erase(fishes_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < positions_.size()) positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

}  // namespace com::tarvel::games
