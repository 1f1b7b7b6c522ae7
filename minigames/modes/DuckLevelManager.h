#pragma once
// A duck level: creates its ducks of the four kinds from the templates at the level's points, and
// destroys them when the level goes.
#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/modes/Duck.h"

class DuckLevelManager : public engine::Behaviour {
  ENGINE_COMPONENT(DuckLevelManager, engine::Behaviour)
 public:
  using Points = std::vector<engine::Ref<engine::Transform>>;

  std::vector<engine::Ref<engine::GameObject>> duckPrefabs;  // each with a Duck telling its kind
  Points floatingDuckStartPoints, floatingDuckEndPoints;
  int floatingDuckCount = 0;
  Points flyingDuckStartPoints, flyingDuckEndPoints;
  int flyingDuckCount = 0;
  Points walkingDuckStartPoints, walkingDuckEndPoints;
  int walkingDuckCount = 0;
  Points idleDuckPoints;
  int idleDuckCount = 0;
  std::vector<engine::Ref<engine::GameObject>> ducks;  // created; shot ones stay until the level goes

  void InstantiateDucks();
  void DestroyDucks();
  int GetDuckCount() const { return static_cast<int>(ducks.size()); }
  void OnDuckDestroyed(engine::Ref<engine::GameObject> duck);
  engine::Ref<engine::GameObject> GetRandomDuckPrefab(DuckType type) const;

  static void Reflect(engine::TypeBuilder<DuckLevelManager>& t);

 private:
  void CreatePathDucks(DuckType type, const Points& starts, const Points& ends, int wanted, const char* warning);
  void CreateIdleDucks();
  void Create(DuckType type, const engine::Ref<engine::Transform>& at, const engine::Ref<engine::Transform>& end);
};
