/*
 * Stands the town's vehicles at their places and dresses a police post around one kerbside bay.
 * AddCraft takes named places from the town and skips the craft whose place is missing, so a town
 * without them still builds; the airplane alone has fixed coordinates. The police car and its
 * officers share the bay that PoliceBay picks, and without such a bay both are left out with a
 * warning. The officers are built under a switched-off group, which is switched on once its
 * PoliceEnabler has its references.
 */
#include "content/scenes/GameplayScene.Craft.h"

#include <string>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/prefabs/vehicles/SeatedCar.h"
#include "content/scenes/CraftLog.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "vehicles/game/PoliceEnabler.h"
#include "vehicles/game/TramNavMeshMovement.h"

namespace content {

using namespace engine;

namespace {

// A kerbside bay well away from the start, so the cars the other runs park by it keep theirs.
Ref<Transform> PoliceBay(Town& town, const Vector3& start) {
  Ref<Transform> best;
  for (const Ref<Transform>& bay : town.parkingSpots) {
    // Only bays at least 30 m to the west (negative x) count. With start.x at 0, a bay at x = -25
    // is passed over and one at x = -40 can win. Of those left the nearest to the start is kept,
    // the first one found on a tie; the result is null if none qualifies.
    if (!bay || bay->position().x > start.x - 30) continue;
    if (!best || (bay->position() - start).sqrMagnitude() < (best->position() - start).sqrMagnitude()) best = bay;
  }
  return best;
}

// Five officers, one shown as the menu's police choice says.
void PoliceOfficers(const Vector3& at, const Quaternion& facing) {
  GameObject& group = GameObject::Create("Police Officers");
  // Off before any component is added, so the enabler does not wake while its lists and references
  // are still empty.
  group.SetActive(false);
  group.transform().SetPositionAndRotation(at, facing);
  const Color shirts[] = {{0.1f, 0.15f, 0.4f, 1}, {0.15f, 0.2f, 0.45f, 1}, {0.2f, 0.2f, 0.25f, 1},
                          {0.1f, 0.25f, 0.35f, 1}, {0.05f, 0.05f, 0.1f, 1}};
  auto& enabler = group.AddComponent<PoliceEnabler>();
  enabler.playerAnimator = group.AddComponent<Animator>();
  // The count of five matches the shirts table, and the tests on i below pick officers by
  // position: i == 2 is the third, i == 4 the fifth.
  for (int i = 0; i < 5; ++i) {
    GameObject& officer = GameObject::Create("Police Officer " + std::to_string(i + 1));
    officer.transform().SetParent(&group.transform(), false);
    GameObject& body = PrimitivePart(PrimitiveType::Capsule, "Body", officer.transform(), {0, 0.9f, 0},
                                     {0.55f, 0.9f, 0.55f}, Material::Create(ShaderKind::Lit, shirts[i]));
    PrimitivePart(PrimitiveType::Sphere, "Head", officer.transform(), {0, 1.95f, 0}, {0.35f, 0.35f, 0.35f},
                  Material::Create(ShaderKind::Lit, {0.85f, 0.65f, 0.5f, 1}));
    // Only the fifth officer has extras. His plain cap starts visible while the peaked hat and
    // glasses start hidden, and the enabler gets references to all three and to his body's
    // renderer.
    if (i == 4) {
      const auto black = Material::Create(ShaderKind::Lit, {0.05f, 0.05f, 0.05f, 1});
      enabler.fifthPlayerHat1 = Ref<GameObject>(PrimitivePart(PrimitiveType::Cylinder, "Cap", officer.transform(),
                                                              {0, 2.18f, 0}, {0.4f, 0.05f, 0.4f}, black));
      GameObject& hat = PrimitivePart(PrimitiveType::Cylinder, "Peaked Hat", officer.transform(), {0, 2.2f, 0},
                                      {0.45f, 0.1f, 0.45f}, black);
      hat.SetActive(false);
      enabler.fifthPlayerHat2 = Ref<GameObject>(hat);
      GameObject& glasses = PrimitivePart(PrimitiveType::Cube, "Glasses", officer.transform(), {0, 1.98f, 0.17f},
                                          {0.3f, 0.06f, 0.04f}, black);
      glasses.SetActive(false);
      enabler.fifthPlayerGlasses = Ref<GameObject>(glasses);
      enabler.skinRenderer = body.GetComponent<Renderer>();
    }
    if (i == 2) enabler.thirdPlayeMaterial = Material::Create(ShaderKind::Lit, {0.3f, 0.3f, 0.32f, 1});
    // Character and avatar are added in the same turn, so index i means the same officer in both
    // lists.
    enabler.policeCharacters.emplace_back(officer);
    auto avatar = std::make_shared<Avatar>();
    avatar->name = "Police Avatar " + std::to_string(i + 1);
    enabler.policeAvatars.push_back(std::move(avatar));
  }
  enabler.fifthPlayerMatarial = Material::Create(ShaderKind::Lit, {0.02f, 0.02f, 0.04f, 1});
  group.SetActive(true);
}

}  // namespace

void AddCraft(Town& town, const Vector3& start) {
  GameObject* tram = BuildTram(town);
  auto& log = GameObject::Create("Craft Log").AddComponent<CraftLog>();
  // BuildTram may return null; the log then keeps its tram reference unset.
  if (tram) log.tram = tram->GetComponent<TramNavMeshMovement>();
  if (Ref<Transform> spot = town.Place("Spot Helicopter"))
    BuildHelicopter("Parked Helicopter", spot->position(), spot->rotation(), false);
  // No Part puts the hero aboard these two: they stand where a visitor expects them.
  BuildAirplane("Parked Airplane", {150, Town::kStreetHeight, 283}, Quaternion::identity, false);
  if (Ref<Transform> spot = town.Place("Spot Boat")) {
    // The offset is along the world's x axis and does not turn with the spot, unlike the officers'
    // offset below.
    BuildJetSki("Parked Jet Ski", spot->position() + Vector3(-12, -0.1f, 0), spot->rotation(), false);
    // The boat rides on a floor just under the harbour's surface that only its wheels meet.
    BuildBoatFloor(spot->position() + Vector3(0, -0.85f, 0), {160, 0.5f, 160});
    GameObject& boat = Instantiate(BuildPlayerBoatTemplate(), spot->position() + Vector3(0, 0.2f, 0), spot->rotation());
    boat.SetName("Player Boat");
    boat.SetActive(true);
  }
  if (Ref<Transform> bay = PoliceBay(town, start)) {
    GameObject& car = BuildSeatedCar("Seated Police Car", bay->position(), bay->rotation(), {0.95f, 0.95f, 0.97f, 1});
    AddPoliceSiren(car, {-0.35f, 1.75f, -0.2f}, {0.35f, 1.75f, -0.2f});
    // The offset is turned by the bay's rotation, so the group stands 3.2 m to the same side of
    // the car whichever way the bay faces.
    PoliceOfficers(bay->position() + bay->rotation() * Vector3(-3.2f, 0.15f, 0), bay->rotation());
  } else {
    Log::Warning("Police: no kerbside bay for the police car");
  }
}

}  // namespace content
