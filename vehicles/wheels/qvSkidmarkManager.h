#pragma once
// Routes a wheel's marks to the skidmark of the ground under it, one skidmark per ground type;
// a change of ground breaks the strip.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "shell/toolkit/qvBehaviour.h"
#include "vehicles/wheels/qvGroundData.h"
#include "vehicles/wheels/qvSkidmark.h"

namespace com::tarvel::games {

class qvSkidmarkManager : public qvBehaviour {
  ENGINE_COMPONENT(qvSkidmarkManager, qvBehaviour)
 public:
  std::vector<engine::Ref<qvSkidmark>> skidmarks;
  std::vector<int> skidmarksIndexes;  // last index returned per ground type
  int lastGroundIndex = 0;

  // One copy of each ground's skidmark template, parented here.
  void Initialize(const std::shared_ptr<qvGroundData>& groundData);
  int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity, int lastIndex,
                  int groundIndex);
  int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity, int lastIndex,
                  int groundIndex, float width);
};

}  // namespace com::tarvel::games
