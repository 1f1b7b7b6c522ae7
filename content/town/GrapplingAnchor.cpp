#include "content/town/GrapplingAnchor.h"

#include <cmath>
#include <memory>

#include "abilities/grapple/qvGrapplingHookTarget.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// One look for every anchor's marker.
std::shared_ptr<Material> MarkerLook() {
  static std::weak_ptr<Material> shared;
  auto look = shared.lock();
  if (!look) {
    look = Material::Create(ShaderKind::Transparent, {0.3f, 1, 0.5f, 0.45f});
    shared = look;
  }
  return look;
}

}  // namespace

void FitGrapplingAnchor(GameObject& ball, const Vector3& landing) {
  GameObject& point = GameObject::Create("Landing Point");
  point.transform().SetParent(&ball.transform(), false);
  point.transform().SetPosition(landing);

  // Seen from the street as a bright halo round the ball; no collider, so it blocks no sight.
  GameObject& marker = CreatePrimitive(PrimitiveType::Sphere, "Hook Marker");
  marker.transform().SetParent(&ball.transform(), false);
  marker.transform().SetLocalScale({2.2f, 2.2f, 2.2f});
  marker.GetComponent<MeshRenderer>()->SetSharedMaterial(MarkerLook());
  marker.SetActive(false);

  auto& anchor = ball.AddComponent<qvGrapplingHookTarget>();
  anchor.hookTargetTransform = Ref<Transform>(ball.transform());
  anchor.destinationTransform = Ref<Transform>(point.transform());
  // The four pulls mixed over the town, by where the anchor stands.
  const Vector3 at = ball.transform().position();
  const int pick = static_cast<int>(std::abs(std::floor(at.x)) + std::abs(std::floor(at.z))) % 4;
  anchor.animationState = static_cast<GrapplingAnimationType>(pick);
  anchor.OnTargetEnabled.Bind(Ref<Object>(marker), "SetActive", true);
  anchor.OnTargetDisabled.Bind(Ref<Object>(marker), "SetActive", false);
}

}  // namespace content
