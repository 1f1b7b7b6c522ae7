#pragma once
// The simpler ambulance-level kind: points collected one after the other, the next shown as the
// last is reached, the level complete at the last one.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class PointsCollectMisssion : public engine::Behaviour {
  ENGINE_COMPONENT(PointsCollectMisssion, engine::Behaviour)
 public:
  static inline engine::Ref<PointsCollectMisssion> instance;

  std::vector<engine::Ref<engine::GameObject>> pointsList;  // in collecting order
  int pointsIndex = 0;
  std::string levelStartInstruction;
  std::vector<std::string> intructionTexts;  // not read

  void Start() override;
  void OnDestroy() override;
  // A point was reached (bound to the point's event).
  void ManagePoint();

  static void Reflect(engine::TypeBuilder<PointsCollectMisssion>& t);
};

// The levels manager's start panel with `text` typed on it (the points level and the bear intro).
void ShowLevelStartPanelWith(const std::string& text);
