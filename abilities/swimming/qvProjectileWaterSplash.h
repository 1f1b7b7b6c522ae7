#pragma once
// On a projectile: where its path crosses a water surface a splash is spawned, once; then this
// component removes itself and the projectile flies on.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvProjectileWaterSplash : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvProjectileWaterSplash, kit::chr::Behaviour)
 public:
  int waterLayerMask = 16;
  std::vector<std::string> ignoreTags;  // water with one of these tags makes no splash
  engine::Ref<engine::GameObject> bulletWaterSplashFXPrefab;
  engine::Event<engine::RaycastHit> onCastWaterCollider;

  engine::Ref<engine::Transform> tr;
  engine::Vector3 previousPosition;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace com::tarvel::games
