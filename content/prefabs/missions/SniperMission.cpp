/*
 * Lays out a rooftop fight and the man under threat from two town places: the sniper's roof and
 * the victim's spot. The heading from one to the other sets which way the sniper faces and where
 * the hero stands behind him, and the laser and the tracer run between the same two places. The
 * fighter's death is bound to the mission's completion. The trigger, walls, laser and bullet start
 * switched off, and the mission holds references to them.
 */
#include "content/prefabs/missions/StoryMissions.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/missions/StoryMissionPieces.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/prefabs/world/TownPopulation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/HealthController.h"
#include "kits/hud/Marker.h"
#include "kits/spline/Animate.h"
#include "missions/story/KillSniperShooter.h"

namespace content {

using namespace engine;
using namespace pieces;

GameObject& BuildKillSniperShooter() {
  const std::string_view kName = "KillSniperShooter";
  Town& town = NeedTown(kName);
  Transform* roof = &NeedPlace(town, places::kMissions[4], kName);
  Transform* victimPlace = &NeedPlace(town, places::kMissions[5], kName);
  GameObject& root = Root(kName);
  Transform& r = root.transform();
  auto& mission = root.AddComponent<KillSniperShooter>();
  mission.missionDuration = StoryTuning::kSniperSeconds;
  mission.levelsStartInstruction =
      "A sniper on the tower roof has a man in the park in his sights. Fly to the roof and stop him before the "
      "time runs out.";
  const Vector3 top = roof->position(), victim = victimPlace->position();
  Vector3 aim = victim - top;
  aim.y = 0;
  // Heading in degrees from +z towards +x: a victim due +z gives 0, one due +x gives 90. Height
  // plays no part.
  const float yaw = std::atan2(aim.x, aim.z) * 180 / 3.14159265f;

  GameObject& fighter = BuildFighterTemplate("Sniper", {0.2f, 0.22f, 0.18f, 1}, 1, 120, r, true);
  fighter.transform().SetLocalPosition(top);
  fighter.transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
  Rigidbody* body = fighter.GetComponent<Rigidbody>().get();
  if (body) body->SetIsKinematic(true);
  // Bound by method name, so renaming MissionIsComplete on the mission means changing this string
  // too.
  if (auto health = fighter.GetComponent<kit::chr::HealthController>())
    health->onDead.Bind(Ref<Object>(mission), "MissionIsComplete");
  mission.killerForFighting = Ref<GameObject>(fighter);
  mission.killerTrans = Ref<Transform>(fighter.transform());
  mission.killerRb = Ref<Rigidbody>(body);
  mission.killerForCutScene = Ref<GameObject>(Person("Sniper Aiming", r, top, yaw, {0.2f, 0.22f, 0.18f, 1}));

  mission.targetNearTrigger = Ref<GameObject>(Point("Sniper Point", r, top + Vector3(0, 2, 0), {14, 6, 14}));
  mission.targetNearTrigger->SetActive(false);
  // Five units behind his back: with yaw 90 the offset turns to (5, 0, 0), so the hero stands at
  // top minus 5 in x.
  mission.playerPosNearKiller =
      Ref<Transform>(Node("Player Near Killer", r, top - Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, 5)).transform());
  // Low walls round the fight so neither falls off the roof.
  GameObject& walls = Node("Fight Walls", r, top);
  // Each wall is centred 9 out and is 18 long, so the four close a square. Their inner faces at
  // 8.8 leave the 14-wide trigger, which reaches 7, inside them. Centres at 0.6 with a height of
  // 1.2 put the bases level with the roof.
  for (const auto& [offset, size] : {std::pair{Vector3(0, 0.6f, 9), Vector3(18, 1.2f, 0.4f)},
                                     std::pair{Vector3(0, 0.6f, -9), Vector3(18, 1.2f, 0.4f)},
                                     std::pair{Vector3(9, 0.6f, 0), Vector3(0.4f, 1.2f, 18)},
                                     std::pair{Vector3(-9, 0.6f, 0), Vector3(0.4f, 1.2f, 18)}}) {
    GameObject& w = PrimitivePart(PrimitiveType::Cube, "Fight Wall", walls.transform(), offset, size,
                                  Paint({0.5f, 0.5f, 0.55f, 1}));
    w.AddComponent<BoxCollider>();
  }
  walls.SetActive(false);
  mission.collidersParent = Ref<GameObject>(walls);

  // The sniper's marker on the HUD, and his sight line to the victim while the clock runs.
  GameObject& marker = Node("Sniper Marker", r, top);
  auto& hud = marker.AddComponent<kit::hud::Marker>();
  hud.target = Ref<Transform>(fighter.transform());
  hud.colour = {1, 0.25f, 0.2f, 1};
  mission.killerNavigation = Ref<kit::hud::Marker>(hud);
  // The cube extends both ways from its centre, so the node sits at the midpoint, turned along the
  // line, and the z scale is the full distance. Both ends come out 1.4 above their places.
  GameObject& sight = Node("Sight Line", r, (top + victim) * 0.5f + Vector3(0, 1.4f, 0));
  sight.transform().SetRotation(Quaternion::LookRotation(victim - top));
  PrimitivePart(PrimitiveType::Cube, "Laser", sight.transform(), {}, {0.04f, 0.04f, (victim - top).magnitude()},
                Material::Create(ShaderKind::Unlit, {1, 0.1f, 0.1f, 1}));
  sight.SetActive(false);
  mission.showPanels = Ref<GameObject>(sight);

  Person("Victim", r, victim, 45, {0.9f, 0.9f, 0.3f, 1});
  // The shot: a tracer from the rifle down to the victim.
  GameObject& bullet = Node("Sniper Bullet", r, top + Vector3(0, 1.4f, 0));
  PrimitivePart(PrimitiveType::Sphere, "Tracer", bullet.transform(), {}, {0.25f, 0.25f, 0.25f},
                Material::Create(ShaderKind::Unlit, {1, 0.9f, 0.4f, 1}));
  auto& flight = bullet.AddComponent<kit::spline::Animate>();
  // A straight line would pass 1.35 above the midpoint of the two places; the middle point at 3
  // bends the path into an arc.
  flight.points = {top + Vector3(0, 1.4f, 0), (top + victim) * 0.5f + Vector3(0, 3, 0), victim + Vector3(0, 1.3f, 0)};
  flight.duration = StoryTuning::kBulletSeconds;
  // With the bullet switched off below, the flight waits for its object to be turned on.
  flight.playOnAwake = true;
  flight.loop = kit::spline::Animate::LoopMode::Once;
  bullet.SetActive(false);
  mission.bullet = Ref<GameObject>(bullet);
  mission.bulletSplineAnimate = Ref<kit::spline::Animate>(flight);

  // Two park carts going round the victim's lawn, frozen where they are when the shot comes.
  for (int i = 0; i < 2; ++i) {
    GameObject& cart = Node(i == 0 ? "Park Cart 1" : "Park Cart 2", r, victim);
    PrimitivePart(PrimitiveType::Cube, "Cart", cart.transform(), {0, 0.6f, 0}, {1.2f, 1, 2},
                  Paint(i == 0 ? Color{0.3f, 0.6f, 0.3f, 1} : Color{0.8f, 0.5f, 0.2f, 1}));
    auto& loop = cart.AddComponent<kit::spline::Animate>();
    const float radius = 10 + 4.0f * i;
    for (int k = 0; k < 6; ++k) {
      // Six points 60 degrees apart. The second cart's angles are shifted by 3 steps, half a turn,
      // so the carts start on opposite sides, at radii 10 and 14.
      const float a = (k + 3 * i) * 3.14159265f / 3;
      loop.points.push_back(victim + Vector3(std::cos(a) * radius, 0, std::sin(a) * radius));
    }
    loop.closed = true;
    loop.duration = 20 + 6.0f * i;
    loop.loop = kit::spline::Animate::LoopMode::Loop;
    mission.vehiclesSplines.emplace_back(loop);
  }

  // The laser shows for 5 seconds, the length of both 2.5-second shots, and is off again
  // afterwards.
  mission.firstCutScene = Ref<PlayableDirector>(
      StoryCutScene("Intro", r,
               {{top + Vector3(8, 4, 8), top + Vector3(0, 1.4f, 0), 2.5},
                {victim + Vector3(6, 3, -6), victim + Vector3(0, 1, 0), 2.5}},
               {During(sight, 0, 5)}));
  return root;
}

}  // namespace content
