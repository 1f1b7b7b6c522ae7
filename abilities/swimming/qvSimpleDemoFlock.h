#pragma once
// A school of fish for underwater scenery: spawns fishCount fish in the box given by its own
// position and scale; they swim about inside it toward a wandering target point. All flocks
// share one fish list and one target (a scene has one flock).
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/character/Behaviour.h"
#include "shell/toolkit/KVXMath.h"

namespace com::tarvel::games {

class qvSimpleDemoFish;

class qvSimpleDemoFlock : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvSimpleDemoFlock, kit::chr::Behaviour)
 public:
  engine::Ref<engine::GameObject> fishPrefab;  // carries a qvSimpleDemoFish
  engine::Ref<engine::GameObject> fishHolder;  // parent of the spawned fish
  int fishCount = 30;
  bool debugMode = false;

  static std::vector<engine::Ref<engine::GameObject>> fishList;
  static engine::Vector3 targetPosition;

  void Start() override;
  void Update() override;
  void RemoveFish(const engine::GameObject& fishObj);
  // Centred on the flock, as large as its world scale.
  KVXAABB Box() const;
  // The listed fish, in list order (the neighbours' speeds without a look-up per fish).
  static const std::vector<engine::Ref<qvSimpleDemoFish>>& Fishes() { return fishes_; }
  // Where each listed fish was at the start of this frame (read once, for every neighbour test).
  static const std::vector<engine::Vector3>& Positions() { return positions_; }

 private:
  static std::vector<engine::Ref<qvSimpleDemoFish>> fishes_;
  static std::vector<engine::Vector3> positions_;
};

}  // namespace com::tarvel::games
