#pragma once
// The toolkit's AI control: the kit's, with the ragdoll it reads and the detection settings
// others may read or change.
#include <string>
#include <vector>

#include "abilities/ai/qvAIMotor.h"
#include "kits/character/AI.h"

namespace kit::chr {
class Ragdoll;
}

extern template class kit::chr::AIControlLayer<com::tarvel::games::qvAIMotor>;

namespace com::tarvel::games {

class qvControlAI : public kit::chr::AIControlLayer<qvAIMotor> {
  ENGINE_COMPONENT(qvControlAI, kit::chr::AIControlLayer<qvAIMotor>)
 public:
  bool debugMode = false;
  engine::Ref<kit::chr::Ragdoll> ragdoll;  // found at first run

  void Start() override;
  virtual void SetUseNavMeshAgent(bool use) { useNavMeshAgent = use; }
  virtual int GetDetectionLayerMask() const { return detectionLayer; }
  virtual const std::vector<std::string>& GetDetectionTags() const { return detectionTags; }
  virtual int GetObstacleLayerMask() const { return obstacleLayer; }
  virtual bool IsRagdolled() const;
};

}  // namespace com::tarvel::games
