/*
 * Hangs a particle emitter for coloured bits under a parent node and hands it back switched off,
 * for the caller to activate.
 */
#include "content/prefabs/world/Confetti.h"

#include "content/prefabs/PrimitivePart.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using namespace engine;

GameObject& BuildConfetti(const char* name, Transform& parent, const Vector3& at, const ConfettiLook& look) {
  GameObject& confetti = ChildNode(name, parent, at);
  ParticleSystem& bits = confetti.AddComponent<ParticleSystem>();
  bits.main().startLifetime = MinMaxCurve(1.5f, 2.5f);
  bits.main().startSpeed = MinMaxCurve(3, 6);
  bits.main().startSize = MinMaxCurve(look.smallest, look.largest);
  bits.main().gravityModifier = 0.4f;
  bits.main().startColor = MinMaxGradient(look.from, look.to);
  // With lifetimes of 1.5 to 2.5 s, this rate keeps about 240 bits in the air.
  bits.emission().rateOverTime = 120;
  confetti.AddComponent<ParticleSystemRenderer>();
  confetti.SetActive(false);
  return confetti;
}

}  // namespace content
