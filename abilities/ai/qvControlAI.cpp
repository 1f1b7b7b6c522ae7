/*
 * Finds the ragdoll once at start; IsRagdolled then reads its active flag, and a character without
 * one counts as not ragdolled.
 */
#include "abilities/ai/qvControlAI.h"

#include "kits/character/Ragdoll.h"

template class kit::chr::AIControlLayer<com::tarvel::games::qvAIMotor>;

namespace com::tarvel::games {

void qvControlAI::Start() {
  Super::Start();
  ragdoll = GetComponent<kit::chr::Ragdoll>();
}

bool qvControlAI::IsRagdolled() const { return ragdoll && ragdoll->isActive; }

}  // namespace com::tarvel::games
