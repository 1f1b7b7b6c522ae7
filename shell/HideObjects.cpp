/*
 * Ties toggles to objects: Start first copies the object's own active flag into the toggle without
 * notifying, then adds the listener that drives the object.
 */
#include "shell/HideObjects.h"

void HideObjects::Start() {
  for (const ObjectControl& entry : objectsToControl) {
    if (!entry.controlToggle) continue;
    entry.controlToggle->SetIsOnWithoutNotify(entry.targetObject && entry.targetObject->activeSelf());
    // The listener keeps its own reference, so it doesn't depend on the list entry staying put.
    engine::Ref<engine::GameObject> target = entry.targetObject;
    entry.controlToggle->onValueChanged.AddListener([target](bool on) {
      if (target) target->SetActive(on);
    });
  }
}

void HideObjects::HideAll() {
  for (const ObjectControl& entry : objectsToControl) {
    if (entry.targetObject) entry.targetObject->SetActive(false);
    if (entry.controlToggle) entry.controlToggle->SetIsOn(false);
  }
}
