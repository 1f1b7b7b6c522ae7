/*
 * Builds the whole town from one seed and answers later questions about it, such as where a named
 * place is or how high the water stands. Build() makes the "Town" object and the group for places,
 * lays the ground, then runs the themed steps in order; those steps use the piece helpers at the
 * end, which create objects, colliders and navmesh boxes. Random choices come from the shared
 * rng_, so an extra draw or a swapped step changes what later steps get for the same seed.
 */
#include "content/town/TownBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/town/TownAtmosphere.h"
#include "content/town/TownGrounds.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

// ---- Town

Ref<Transform> Town::Place(std::string_view name) const {
  // Looks through the list in the order places were added, so the first of two equal names wins.
  // Empty refs are skipped, and an unknown name gives an empty ref, which callers must check.
  for (const Ref<Transform>& p : places_)
    if (p && p->gameObject().name() == name) return p;
  return {};
}

void Town::AddPlace(Transform& place) { places_.emplace_back(&place); }

// Casts down through the water layer and writes `height` only when it returns true.
bool Town::WaterSurface(const Vector3& position, float& height) {
  constexpr float kAbove = 500;
  // Starting from the higher of the position and sea level means a point under the sea still has
  // its surface below the start of the ray.
  const Vector3 from(position.x, std::max(position.y, kSeaLevel) + kAbove, position.z);
  for (const RaycastHit& hit : Physics::RaycastAll(from, Vector3::down, Physics::kInfinity, 1 << Layers::Water,
                                                   QueryTriggerInteraction::Collide)) {
    if (!hit.collider || !hit.collider->CompareTag(Tags::Water)) continue;
    // The sea runs on under the quay and the dry end of the shores; where solid ground fills the
    // surface there is no water to swim in or float on.
    constexpr float kProbe = 0.05f;
    // The probe ball has a radius of 0.05 and its centre 0.10 under the surface, so it tests the
    // band from 0.05 to 0.15 below. It stays clear of the surface itself, and one solid there ends
    // the search.
    if (Physics::CheckSphere(Vector3(position.x, hit.point.y - 2 * kProbe, position.z), kProbe, 1 << Layers::Default,
                             QueryTriggerInteraction::Ignore))
      return false;
    height = hit.point.y;
    return true;
  }
  return false;
}

Ref<Town> Town::Find() { return FindObjectOfType<Town>(true); }

// The builder is a temporary, but the returned Town is a component of the "Town" object, so the
// reference does not depend on the builder.
Town& BuildTown(std::uint32_t seed) { return TownBuilder(seed).Build(); }

// ---- TownBuilder

TownBuilder::TownBuilder(std::uint32_t seed) : seed_(seed), rng_(seed) {}

Town& TownBuilder::Build() {
  Layers::Apply();
  // A finer cell than the bake default is not needed for streets and plazas, and halves the bake.
  NavMeshBuildSettings nav = NavMesh::buildSettings();
  nav.cellSize = 0.25f;
  NavMesh::SetBuildSettings(nav);

  GameObject& root = GameObject::Create("Town");
  root_ = &root.transform();
  town_ = &root.AddComponent<Town>();
  town_->seed = seed_;
  places_ = &Group("Places", root_);

  // Everything dry stands on one sheet of ground just below the streets: jungle floor west of
  // the town, grass everywhere else.
  constexpr float kWest = Town::kWest, kEast = Town::kEast, kSouth = -100, kNorth = Town::kNorth, kJungleEdge = -185;
  const float groundY = kStreet - 0.05f;
  GameObject& ground = Draw(*root_, "Ground", assets_.Flat(kEast - kJungleEdge, kNorth - kSouth, 10), assets_.grass,
                            {(kJungleEdge + kEast) / 2, groundY, (kSouth + kNorth) / 2});
  Draw(*root_, "Jungle Floor", assets_.Flat(kJungleEdge - kWest, kNorth - kSouth, 10), assets_.jungleFloor,
       {(kWest + kJungleEdge) / 2, groundY, (kSouth + kNorth) / 2});
  BoxCollider& groundBox = ground.AddComponent<BoxCollider>();
  groundBox.SetSize({kEast - kWest, 4, kNorth - kSouth});
  // One box carries both sheets, as the jungle floor gets no collider. The centre is relative to
  // the grass sheet's object, hence the subtraction: with a west edge at -300 it would shift by
  // (-300 + 185) / 2 = -57.5. Being 4 high and centred at -2, its top lies level with the sheets.
  groundBox.SetCenter({(kWest + kEast) / 2 - (kJungleEdge + kEast) / 2, -2, 0});

  BuildSky();
  LayOutRoads();
  BuildRoads();
  BuildBlocks();
  BuildWaterfront();
  BuildFairground();
  BuildOutskirts();
  BuildPlaces();
  BuildBounds();
  // Must follow every building step, because it only reaches colliders that already exist under
  // root_.
  AssignGroundMaterials(*root_, assets_);
  // Handed over last, once the steps have had their chance to add lamps and raise waterTop_.
  // atmosphere_ starts null, so a step above has to set it.
  atmosphere_->lamps = lamps_;
  atmosphere_->waterTop = waterTop_;
  return *town_;
}

Transform& TownBuilder::Group(std::string_view name, Transform* parent) {
  GameObject& go = GameObject::Create(name);
  if (parent) go.transform().SetParent(parent, false);
  return go.transform();
}

// The pose is set after parenting and is a world pose, while the scale is local; the two agree
// only because groups are never scaled.
GameObject& TownBuilder::Draw(Transform& parent, std::string_view name, const std::shared_ptr<Mesh>& mesh,
                              const std::shared_ptr<Material>& material, const Vector3& position,
                              const Quaternion& rotation, const Vector3& scale) {
  GameObject& go = GameObject::Create(name);
  Transform& t = go.transform();
  t.SetParent(&parent, false);
  t.SetPositionAndRotation(position, rotation);
  if (scale != Vector3::one) t.SetLocalScale(scale);
  go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  return go;
}

// The object's scale gives the cube its size, so the collider is not sized here and anything
// parented to the cube would be stretched too.
GameObject& TownBuilder::Cube(Transform& parent, std::string_view name, const Vector3& centre, const Vector3& size,
                              const std::shared_ptr<Material>& material, Solid solid, float yaw, int layer) {
  GameObject& go = Draw(parent, name, TownAssets::Cube(), material, centre, Quaternion::Euler(0, yaw, 0), size);
  if (layer != Layers::Default) go.SetLayer(layer);
  if (solid != Solid::None) go.AddComponent<BoxCollider>().SetIsTrigger(solid == Solid::Trigger);
  return go;
}

// Unlike Cube, the mesh is made at full size and the object stays unscaled, so the collider has to
// be told the size. A slab is always solid.
GameObject& TownBuilder::Slab(Transform& parent, std::string_view name, const Vector3& centre, const Vector3& size,
                              const std::shared_ptr<Material>& material, float cellWide, float cellHigh, BoxTop top,
                              const Color& topTint, float yaw) {
  GameObject& go = Draw(parent, name, assets_.Box(size, cellWide, cellHigh, top, topTint), material, centre,
                        Quaternion::Euler(0, yaw, 0));
  go.AddComponent<BoxCollider>().SetSize(size);
  return go;
}

// Solid::Box here only means "solid": the collider is a capsule or a convex hull, never a box.
GameObject& TownBuilder::Post(Transform& parent, std::string_view name, const Vector3& base, float diameter,
                              float height, const std::shared_ptr<Material>& material, Solid solid, int layer) {
  // The shared cylinder is 2 m tall, so its vertical scale is half the height. A post 0.4 wide and
  // 3 high gets scale (0.4, 1.5, 0.4) and a centre 1.5 above `base`.
  GameObject& go = Draw(parent, name, TownAssets::Cylinder(), material, base + Vector3(0, height / 2, 0),
                        Quaternion::identity, {diameter, height / 2, diameter});
  if (layer != Layers::Default) go.SetLayer(layer);
  if (solid != Solid::None && diameter > height) {
    // A capsule wider than it is tall rounds into a ball as wide as the post, standing far
    // above it (a fountain basin became an invisible dome); a squat post gets its own hull.
    static const std::shared_ptr<const CollisionMesh> hull = [] {
      // Runs once, for the first squat post; later ones share this hull and their object's scale
      // fits it to them.
      auto mesh = std::make_shared<CollisionMesh>();
      const std::shared_ptr<Mesh> cylinder = TownAssets::Cylinder();
      mesh->vertices = cylinder->vertices();
      mesh->triangles = cylinder->triangles();
      return mesh;
    }();
    auto& disc = go.AddComponent<MeshCollider>();
    disc.SetConvex(true);
    disc.SetSharedMesh(hull);
    disc.SetIsTrigger(solid == Solid::Trigger);
  } else if (solid != Solid::None) {
    // Sized in the unscaled cylinder's frame: radius 0.5, 2 m tall.
    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2);
    capsule.SetIsTrigger(solid == Solid::Trigger);
  }
  return go;
}

// Has no collider, so tree crowns made with it block nothing.
GameObject& TownBuilder::Ball(Transform& parent, std::string_view name, const Vector3& centre, const Vector3& size,
                              const std::shared_ptr<Material>& material) {
  return Draw(parent, name, TownAssets::Sphere(), material, centre, Quaternion::identity, size);
}

// Sizes follow from `height`: a park tree of 10 m gets a trunk 4.5 m tall and 0.55 m wide under a
// crown 5 to 6 m across. The trunk is solid whether or not `walkedAround` is set; that flag
// affects only the navmesh.
void TownBuilder::Tree(Transform& parent, const Vector3& base, float height, TreeKind kind, bool walkedAround) {
  const float trunkHeight = height * (kind == TreeKind::Palm ? 0.9f : kind == TreeKind::Jungle ? 0.55f : 0.45f);
  const float trunkWidth = kind == TreeKind::Palm ? 0.35f : 0.25f + height * 0.03f;
  Post(parent, "Tree Trunk", base, trunkWidth, trunkHeight, assets_.trunk);
  const Vector3 top = base + Vector3(0, trunkHeight, 0);
  const auto& leaves = Pick(assets_.leafColours);
  switch (kind) {
    case TreeKind::Palm: {
      // Fronds drooping out from the top of the trunk.
      const float length = height * 0.38f, start = Range(0, 60);
      for (int k = 0; k < 6; ++k) {
        // Fronds are 60 degrees apart with up to 10 of jitter each, so neighbours keep at least 40
        // between them.
        const float yaw = start + k * 60 + Range(-10, 10), droop = Range(18, 32);
        // Droop applies first and yaw second, so each frond tilts along its own direction. Moving
        // the centre out by half the length keeps the inner end at the trunk top.
        const Quaternion turn = Quaternion::Euler(0, yaw, 0) * Quaternion::Euler(droop, 0, 0);
        Draw(parent, "Palm Frond", TownAssets::Cube(), leaves, top + turn * Vector3(0, 0, length / 2), turn,
             {1.1f, 0.08f, length});
      }
      Ball(parent, "Palm Crown", top, {1.1f, 0.9f, 1.1f}, assets_.trunk);
      break;
    }
    case TreeKind::Jungle: {
      // A wide crown of three clumps, the middle one highest.
      const float crown = height * 0.5f;
      Ball(parent, "Tree Crown", top + Vector3(0, crown * 0.3f, 0), {crown, crown * 0.8f, crown}, leaves);
      const float turn = Range(0, 6.28f);
      for (float side : {-1.0f, 1.0f}) {
        // `turn` is in radians here. The two side clumps sit opposite each other: for a 20 m tree
        // the crown is 10 m and each clump is 4 m from the trunk's axis.
        const Vector3 off(std::cos(turn) * side * crown * 0.4f, 0, std::sin(turn) * side * crown * 0.4f);
        Ball(parent, "Tree Crown", top + off, {crown * 0.75f, crown * 0.6f, crown * 0.75f}, Pick(assets_.leafColours));
      }
      break;
    }
    case TreeKind::Park: {
      const float crown = height * 0.55f + Range(-0.5f, 0.5f);
      Ball(parent, "Tree Crown", top + Vector3(0, crown * 0.35f, 0), {crown, crown * 1.1f, crown}, leaves);
      break;
    }
  }
  if (walkedAround) Obstacle(base + Vector3(0, trunkHeight / 2, 0), {trunkWidth, trunkHeight, trunkWidth});
}

// Also registers the object with the town, which is what lets Town::Place find it; a bare Group is
// not found that way.
Transform& TownBuilder::Place(Transform& parent, std::string_view name, const Vector3& position, float yaw) {
  Transform& t = Group(name, &parent);
  t.SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
  town_->AddPlace(t);
  return t;
}

GameObject& TownBuilder::Trigger(Transform& parent, std::string_view name, const Vector3& centre, const Vector3& size,
                                 std::string_view tag) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetPosition(centre);
  go.SetTag(tag);
  go.SetLayer(Layers::Triggers);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return go;
}

void TownBuilder::Walkable(const Vector3& centre, const Vector3& size, const Quaternion& rotation) {
  NavMesh::AddSourceBox(centre, size, rotation, NavMesh::Walkable);
}

void TownBuilder::Obstacle(const Vector3& centre, const Vector3& size) {
  NavMesh::AddSourceBox(centre, size, Quaternion::identity, NavMesh::NotWalkable);
}

// `list` must not be empty, as there would be no entry to return. The result refers into the list
// itself and takes one draw from rng_.
const std::shared_ptr<Material>& TownBuilder::Pick(const std::vector<std::shared_ptr<Material>>& list) {
  return list[static_cast<std::size_t>(rng_.Next(static_cast<int>(list.size())))];
}

}  // namespace content
