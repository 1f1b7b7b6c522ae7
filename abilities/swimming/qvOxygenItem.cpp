#include "abilities/swimming/qvOxygenItem.h"

#include "abilities/swimming/qvSwimming.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

void qvOxygenItem::OnTriggerEnter(engine::Collider& other) {
  if (taken_ || !other.gameObject().CompareTag(tagFilter)) return;
  auto swimming = other.GetComponent<qvSwimming>();
  if (!swimming || swimming->oxygen.current >= swimming->oxygen.origin) return;
  swimming->AddOxygen(useRandom ? value.RandomValue() : value.max);
  taken_ = true;  // gone at the end of the frame; not twice before that
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
