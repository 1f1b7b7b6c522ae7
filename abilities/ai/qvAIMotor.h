#pragma once
// The toolkit's AI motor: the kit's, with frame, root-motion and after-frame events, and its own
// root motion (an idle character follows its animation exactly; a moving one gets its speed from
// the speed record by input size).
#include "engine/core/Events.h"
#include "hero/qvCharacter.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIMotorLayer<com::tarvel::games::qvCharacter>;

namespace com::tarvel::games {

using OnUpdateEvent = engine::Event<>;

class qvAIMotor : public kit::chr::AIMotorLayer<qvCharacter> {
  ENGINE_COMPONENT(qvAIMotor, kit::chr::AIMotorLayer<qvCharacter>)
 public:
  OnUpdateEvent onUpdate, onAnimatorMove, onLateUpdate;

  int AddOnUpdate(OnUpdateEvent::Listener fn) { return onUpdate.AddListener(std::move(fn)); }
  void RemoveOnUpdate(int id) { onUpdate.RemoveListener(id); }
  int AddOnAnimatorMove(OnUpdateEvent::Listener fn) { return onAnimatorMove.AddListener(std::move(fn)); }
  void RemoveOnAnimatorMove(int id) { onAnimatorMove.RemoveListener(id); }
  int AddOnLateUpdate(OnUpdateEvent::Listener fn) { return onLateUpdate.AddListener(std::move(fn)); }
  void RemoveOnLateUpdate(int id) { onLateUpdate.RemoveListener(id); }

  void Start() override;
  void UpdateAI() override;
  void AnimatorMoveStep() override;
  void AfterFrameStep() override;
};

}  // namespace com::tarvel::games
