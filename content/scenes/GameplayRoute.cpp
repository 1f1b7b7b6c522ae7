/*
 * Builds the aids that show the way: a ribbon line and an arrow carried by the hero, a trail of
 * ground arrows from the start to the fairground, and a guide with a dog at its gate. The line and
 * arrow are made first, because they are then published as the shared instances and bound to the
 * flight events. The ribbons of the hero and the guide come from one helper with the same chevron
 * pattern. The trail and the guide depend on places in the town, and each is left out without a
 * message when its place is missing.
 */
#include "content/scenes/GameplayRoute.h"

#include "abilities/air/qvSoftFlying.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "missions/levels/HybridPathDrawer.h"
#include "missions/levels/PathDrawerWithArrows.h"
#include "missions/levels/PathFinding.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"

namespace content {

using namespace engine;

namespace {

constexpr float kRouteWidth = 0.7f;
const Color kRouteColour(0.15f, 0.85f, 1, 0.9f);
const Color kArrowColour(1, 0.78f, 0.1f, 1);

// Chevrons along u; the route line tiles them once per width and scrolls them to the target.
std::shared_ptr<Texture2D> Chevrons() {
  constexpr int kW = 16, kH = 16;
  auto tex = std::make_shared<Texture2D>(kW, kH);
  tex->SetName("Route Chevrons");
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float v = std::abs((y + 0.5f) / kH - 0.5f) * 2;  // 0 on the middle line, 1 at the edges
      const float u = (x + 0.5f) / kW;
      // The middle of the stroke runs from u 0.6 on the centre line back to 0.25 at the edges, so
      // the chevron points along u. For x 8, u is 0.53: in row 7 the stroke is centred at 0.58, d
      // is 0.05 and the pixel is solid; in row 0 the centre is 0.27, d is 0.26 and it stays faint.
      const float d = std::abs(u - (0.25f + 0.35f * (1 - v)));
      tex->SetPixel(x, y, d < 0.14f ? Color::white : Color(1, 1, 1, 0.35f));
    }
  tex->SetFilterMode(FilterMode::Bilinear);
  tex->Apply();
  return tex;
}

// Each call makes its own material and texture, so changing the hero's line does not touch the
// guide's route.
std::shared_ptr<Material> RouteMaterial(const char* name, const Color& colour) {
  auto material = Material::Create(ShaderKind::Transparent, colour);
  material->SetName(name);
  material->SetMainTexture(Chevrons());
  return material;
}

LineRenderer& RouteRibbon(GameObject& go, const char* materialName, const Color& colour) {
  LineRenderer& line = go.AddComponent<LineRenderer>();
  // The hero's ribbon hangs under the hero, so its points have to be in world space; as local
  // points they would swing round with him.
  line.SetUseWorldSpace(true);
  line.SetWidthMultiplier(kRouteWidth);
  line.SetTextureMode(LineTextureMode::Tile);
  line.SetSharedMaterial(RouteMaterial(materialName, colour));
  return line;
}

// An arrow whose tip lies along local -x: the arrow turns 90 degrees after facing its target.
void ArrowModel(Transform& parent, const std::shared_ptr<Material>& paint, float size) {
  // All measures scale with size, so one builder serves both the 0.9 arrow over the hero and the
  // 1.6 one on the ground. The shaft runs from -0.2 to 0.7 of the size, reaching further back than
  // forward.
  PrimitivePart(PrimitiveType::Cube, "Shaft", parent, {size * 0.25f, 0, 0}, {size * 0.9f, size * 0.18f, size * 0.3f},
                paint);
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(PrimitiveType::Cube, "Head", parent, {-size * 0.3f, 0, side * size * 0.2f},
                  {size * 0.6f, size * 0.18f, size * 0.16f}, paint, {0, side * 40, 0});
}

PathMaker& AddRouteLine(GameObject& hero) {
  GameObject& go = ChildNode("Route Line", hero.transform(), Vector3::zero);
  PathMaker& path = go.AddComponent<PathMaker>();
  LineRenderer& line = RouteRibbon(go, "Route Line", kRouteColour);
  line.SetEnabled(false);  // off until a mission gives it a target
  path.lineRenderer = Ref<LineRenderer>(line);
  path.player = Ref<Transform>(hero.transform());
  return path;
}

PlayerNavigation& AddArrow(GameObject& hero) {
  GameObject& go = ChildNode("Navigation Arrow", hero.transform(), {0, 2.4f, 0});
  PlayerNavigation& arrow = go.AddComponent<PlayerNavigation>();
  // The ground offset repeats the child's starting position, so returning to it puts the arrow
  // back where it began. In the air and on a vehicle it sits 0.8 higher.
  arrow.posOnGround = {0, 2.4f, 0};
  arrow.posInAir = {0, 3.2f, 0};
  arrow.posOnVehicle = {0, 3.2f, 0};
  ArrowModel(go.transform(), Material::Create(ShaderKind::Unlit, kArrowColour), 0.9f);
  return arrow;
}

// While he flies the arrow rides higher and the line starts a metre ahead of him.
void FollowFlight(GameObject& hero, PathMaker& path, PlayerNavigation& navigation) {
  // The search includes inactive children, so a flying ability that is still switched off is found
  // too. A hero without one keeps the ground settings.
  auto fly = hero.GetComponentInChildren<com::tarvel::games::qvSoftFlying>(true);
  if (!fly) return;
  const Ref<Object> arrow(navigation), line(path);
  // Flight can start from the ground or in the air, so both events are bound to the same pair of
  // calls, and the finish event undoes them with false. A start left unbound would keep the arrow
  // low and the line at his feet.
  for (Event<>* start : {&fly->OnStartOnGround, &fly->OnStartOnAir}) {
    start->Bind(arrow, "SetArrowPos", true);
    start->Bind(line, "SetPathStartingPoint", true);
  }
  fly->OnFinish.Bind(arrow, "SetArrowPos", false);
  fly->OnFinish.Bind(line, "SetPathStartingPoint", false);
}

GameObject& GroundArrowTemplate() {
  GameObject& arrow = GameObject::Create("Ground Arrow");
  GameObject& model = ChildNode("Model", arrow.transform(), {0, 0.2f, 0});
  ArrowModel(model.transform(), Material::Create(ShaderKind::Unlit, {0.2f, 0.9f, 0.4f, 1}), 1.6f);
  arrow.SetActive(false);
  return arrow;
}

void AddGroundArrows(Town& town) {
  const Ref<Transform> start = town.Place(places::kPlayerStart);
  const Ref<Transform> fair = town.Place("Mission SkyWheel Drop");
  // Checked before anything is created, so a missing place leaves no half-filled drawer in the
  // scene.
  if (!start || !fair) return;
  GameObject& go = GameObject::Create("Fairground Way");
  PathDrawerWithArrows& way = go.AddComponent<PathDrawerWithArrows>();
  way.playerTransform = start;
  way.testTransform = fair;
  GameObject& arrow = GroundArrowTemplate();
  arrow.transform().SetParent(&go.transform(), false);
  way.prefabToSpawn = Ref<GameObject>(arrow);
}

GameObject& Figure(const char* name, const Vector3& at, float height, const Color& coat) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  auto paint = Material::Create(ShaderKind::Lit, coat);
  PrimitivePart(PrimitiveType::Capsule, "Body", go.transform(), {0, height * 0.4f, 0},
                {height * 0.3f, height * 0.4f, height * 0.3f}, paint);
  PrimitivePart(PrimitiveType::Sphere, "Head", go.transform(), {0, height * 0.9f, 0},
                {height * 0.2f, height * 0.2f, height * 0.2f}, Material::Create(ShaderKind::Lit, {0.9f, 0.75f, 0.6f, 1}));
  NavMeshAgent& agent = go.AddComponent<NavMeshAgent>();
  agent.SetSpeed(1.4f);
  agent.SetRadius(0.4f);
  agent.SetHeight(height);
  return go;
}

// At the fairground gate, far from the start and off the pedestrians' waypoints.
void AddFairgroundGuide(Town& town) {
  const Ref<Transform> wheel = town.Place("Ride FerrisWheel");
  if (!wheel) return;
  const Vector3 gate(236, Town::kStreetHeight + Town::kKerbHeight, 80);
  GameObject& guide = Figure("Fairground Guide", gate, 1.8f, {0.85f, 0.2f, 0.25f, 1});
  // The ribbon goes on before the path drawer, so the guide already has its line when the drawer
  // is added.
  RouteRibbon(guide, "Guide Route", {1, 0.45f, 0.15f, 0.85f});
  guide.AddComponent<HybridPathDrawer>().targetTransform = wheel;
  GameObject& dog = Figure("Guide Dog", gate + Vector3(-1.5f, 0, 1), 0.6f, {0.45f, 0.3f, 0.15f, 1});
  dog.AddComponent<PathFinding>().target = Ref<Transform>(guide.transform());
  // The dog starts about 1.8 from the guide, just beyond this stopping distance of 1.5, and so
  // halts beside him instead of walking into him. The agent can be used unchecked because Figure
  // adds one to whatever it builds.
  dog.GetComponent<NavMeshAgent>()->SetStoppingDistance(1.5f);
}

}  // namespace

void AddRouteGuides(Town& town, GameObject& hero) {
  PathMaker& line = AddRouteLine(hero);
  PlayerNavigation& arrow = AddArrow(hero);
  // The scene's objects wake once it is built; what is built after this takes the arrow now.
  PlayerNavigation::instance = Ref<PlayerNavigation>(arrow);
  PathMaker::instance = Ref<PathMaker>(line);
  FollowFlight(hero, line, arrow);
  AddGroundArrows(town);
  AddFairgroundGuide(town);
}

}  // namespace content
