#pragma once
// V-shaped wakes: for each origin on the hull, a left and a right line of points dropped on the
// water (height 0) behind the boat, drifting outwards and expiring.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/LineRenderer.h"

struct WakePoint {
  engine::Vector3 pos, dir;  // dir: the drift direction
  float age = 0;
  explicit WakePoint(const engine::Vector3& p) : pos(p) {}
};

struct WakeLine {
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<WakePoint> points;  // newest first
};

struct Wake {
  engine::Vector3 origin;  // hull space; the left line mirrors x
  std::vector<WakeLine> lines;
};

class WakeGenerator : public engine::Behaviour {
  ENGINE_COMPONENT(WakeGenerator, engine::Behaviour)
 public:
  std::vector<Wake> wakes;
  std::vector<engine::Ref<engine::GameObject>> _lrs;  // the line objects made for the lines
  float genDistance = 0.5f;  // the origin moves this far before a new point drops
  float maxAge = 5;
  std::shared_ptr<engine::Material> lineMaterial;  // optional look of the lines
  float lineWidth = 0.4f;

  WakePoint CreateWakePoint(const engine::Vector3& position, float sign) const;
  void DoWake(float sign, Wake& wake, WakeLine& line);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Routine GenerateWake(int wakeIndex);
  void AddLine(Wake& wake);
  std::vector<engine::Vector3> scratch_;
  std::vector<std::vector<engine::Ref<engine::LineRenderer>>> parked_;  // by wake, while disabled
};
