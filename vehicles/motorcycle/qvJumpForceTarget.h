#pragma once
// Something a jump blast pushes away (barrels by a ramp): where the push aims, and the push.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

enum class ForceTargetType { CenterOfMass = 0, Pivot = 1, RendererBoundsCenter = 2 };

class qvJumpForceTarget : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvJumpForceTarget, kit::chr::Behaviour)
 public:
  ForceTargetType windStormApplyTarget = ForceTargetType::CenterOfMass;
  engine::Ref<engine::Rigidbody> targetRigidbody;
  engine::Ref<engine::Renderer> targetRenderer;

  void Start() override;
  // The point that sets the push direction.
  engine::Vector3 Position() const;
  // A plain force of direction × power at `origin`; a target without a body is skipped.
  void WindStorm(const engine::Vector3& origin, const engine::Vector3& direction, float power);
};

}  // namespace com::tarvel::games
