#pragma once
// A first-in first-out line of scene objects (customers at the shop and the freezer).
#include <deque>
#include <vector>

#include "engine/core/Engine.h"

struct Freezer {
  engine::Ref<engine::GameObject> _Freezer;
  std::vector<engine::Ref<engine::GameObject>> FreezerCustomers;
  int FreezerCustomert_Count = 0;
  engine::Ref<engine::GameObject> FreezerWayPoint;
  engine::Ref<engine::GameObject> FreezerCollider;
};

class QueuandDequeue : public engine::Behaviour {
  ENGINE_COMPONENT(QueuandDequeue, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> Shop;
  Freezer _Freezer;
  std::vector<engine::Ref<engine::GameObject>> QueueObjects;
  int QueueObjectsCounter = 0;
  std::deque<engine::Ref<engine::GameObject>> Queue;

  void Start() override { Queue.clear(); }

  void AddingObjects(engine::Ref<engine::GameObject> object);
  // Takes the front of the line; the argument is not used.
  void RemoveingObjects(engine::Ref<engine::GameObject> object);
  void AddingObjectsToQueue();
  void FreezerHandler();

  static void Reflect(engine::TypeBuilder<QueuandDequeue>& t);
};
