/*
 * Holds the waiting line as a deque that grows at the back and shrinks at the front; the freezer's
 * customers sit in a list of their own, apart from it.
 */
#include "shell/QueuandDequeue.h"

void QueuandDequeue::Reflect(engine::TypeBuilder<QueuandDequeue>& t) {
  t.Op("AddingObjects", &QueuandDequeue::AddingObjects)
      .Op("RemoveingObjects", &QueuandDequeue::RemoveingObjects)
      .Op("AddingObjectsToQueue", &QueuandDequeue::AddingObjectsToQueue)
      .Op("FreezerHandler", &QueuandDequeue::FreezerHandler);
}

void QueuandDequeue::AddingObjects(engine::Ref<engine::GameObject> object) { Queue.push_back(object); }

void QueuandDequeue::RemoveingObjects(engine::Ref<engine::GameObject>) {
  if (!Queue.empty()) Queue.pop_front();
}

// Appends the entry the counter points at and leaves the counter as it is; an index outside
// QueueObjects adds nothing.
void QueuandDequeue::AddingObjectsToQueue() {
  if (QueueObjectsCounter < 0 || QueueObjectsCounter >= static_cast<int>(QueueObjects.size())) return;
  Queue.push_back(QueueObjects[static_cast<std::size_t>(QueueObjectsCounter)]);
}

void QueuandDequeue::FreezerHandler() {
  for (auto& customer : _Freezer.FreezerCustomers)
    if (customer) customer->SetActive(false);
}
