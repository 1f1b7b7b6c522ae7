/*
 * Builds the car chase mission: the thief's car with its AI driver and ramming trigger, a parked
 * double for the intro, and the opening and closing cut-scenes. ThiefRoute works out a fixed list
 * of lanes from the town's network before the chase begins, and the driver follows it. The mission
 * component receives references to the pieces, while the car, the double and the outro are left
 * inactive until they are needed.
 */
#include "content/prefabs/missions/StoryMissions.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/missions/StoryMissionPieces.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "engine/physics/BoxCollider.h"
#include "kits/carphysics/AIDriver.h"
#include "kits/traffic/LaneNetwork.h"
#include "missions/story/ChaseCar.h"
#include "missions/story/DetectPlayerChaseMission.h"

namespace content {

using namespace engine;
using namespace pieces;

namespace {

// The thief's route: from the lane nearest his place, heading his way, on through the grid,
// going straight at most junctions and turning every few so the chase runs round the town.
std::vector<Ref<kit::traffic::Lane>> ThiefRoute(Town& town, const Vector3& from, const Vector3& heading) {
  std::vector<Ref<kit::traffic::Lane>> route;
  // A town without a lane network yields an empty route.
  if (!town.lanes) return route;
  Ref<kit::traffic::Lane> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& lane : town.lanes->lanes) {
    // A lane needs two points to have a direction.
    if (!lane || lane->points().size() < 2) continue;
    Vector3 nearest;
    const float s = lane->Project(from, &nearest);
    // Keeps lanes within about 45 degrees of the thief's heading, so he does not start in the
    // oncoming lane merely because it is closer. If none passes, the route is empty.
    if (Vector3::Dot(lane->DirectionAt(s), heading) < 0.7f) continue;
    const float d = (nearest - from).magnitude();
    if (d < bestDistance) bestDistance = d, best = lane;
  }
  // The cap of 80 lanes ends the walk on a grid that could otherwise go round forever; lanes may
  // repeat. It stops sooner at a lane with no usable successor.
  for (int step = 0; best && step < 80; ++step) {
    route.push_back(best);
    const Vector3 out = best->DirectionAt(best->length());
    Ref<kit::traffic::Lane> next;
    // Starts below the lowest possible dot product of -1, so even a lane leading straight back is
    // taken when it is the only one.
    float score = -2;
    // True at steps 6, 13, 20 and so on: six choices for going straight, then one for turning.
    const bool turn = step % 7 == 6;
    for (const auto& n : best->next) {
      if (!n || n->points().size() < 2) continue;
      // Measured at the far end of the next lane, so a curved lane is judged by where it leads,
      // not by how it begins.
      const Vector3 onward = n->DirectionAt(n->length());
      const float straight = Vector3::Dot(out, onward);
      // On a turning step a right turn scores 2 and beats everything else. Heading +z, a lane
      // ending toward +x has a cross product y of 1 and scores 2, one toward -x scores 0 and one
      // straight on scores -1. Without a right turn, the lane that departs most from the current
      // heading wins.
      const float s = turn ? (Vector3::Cross(out, onward).y > 0.5f ? 2.0f : -straight) : straight;
      if (s > score) score = s, next = n;
    }
    best = next;
  }
  return route;
}

// Removes every direct child of that name and does nothing if there is none. Counting down keeps
// the indices still to be visited valid if a child leaves the list at once.
void RemoveChild(Transform& parent, std::string_view name) {
  for (int i = parent.childCount() - 1; i >= 0; --i)
    if (parent.GetChild(i).gameObject().name() == name) Destroy(&parent.GetChild(i).gameObject());
}

}  // namespace

GameObject& BuildChaseCar() {
  const std::string_view kName = "ChaseCar";
  Town& town = NeedTown(kName);
  Transform* start = &NeedPlace(town, places::kMissions[2], kName);
  Transform* thief = &NeedPlace(town, places::kMissions[3], kName);
  GameObject& root = Root(kName);
  Transform& r = root.transform();
  auto& mission = root.AddComponent<ChaseCar>();
  mission.missionStartInstruction =
      "A thief has stolen a car on the coast road. Take the car we give you, catch him and ram his car until it "
      "breaks down.";

  const Vector3 t = thief->position(), fwd = thief->forward();
  // The thief's car, driven by the car kit's AI along the town's lanes; the player can't take it.
  kit::car::Controller& car =
      BuildDrivableCar("Thief Car", t + Vector3(0, 0.9f, 0), thief->rotation(), {0.15f, 0.15f, 0.15f, 1}, &r);
  // The names must match the children BuildDrivableCar creates; a name that is not found is passed
  // over silently.
  for (const char* part : {"Driver Door", "Passenger Door", "Marker Particle"}) RemoveChild(car.transform(), part);
  auto& driver = car.gameObject().AddComponent<kit::car::AIDriver>();
  // The route starts from the same place and heading as the car, so its first lane is one he can
  // drive straight into. It is not a circuit, hence no looping.
  driver.route = ThiefRoute(town, t, fwd);
  driver.loop = false;
  driver.maximumSpeed = StoryTuning::kThiefSpeed;
  // A child of the car, so the zone travels with it, and the identity rotation lines the box up
  // with the car's axes.
  GameObject& trigger = Node("Thief Trigger", car.transform(), {0, 0.1f, 0});
  trigger.transform().SetLocalRotation(Quaternion::identity);
  BoxCollider& zone = trigger.AddComponent<BoxCollider>();
  zone.SetIsTrigger(true);
  // Larger than a car body so that contact registers before the bodies overlap: against the 1.8 by
  // 4.2 body of the parked double it reaches 0.5 further on each side and 0.6 at each end.
  zone.SetSize({2.8f, 1.6f, 5.4f});
  auto& detect = trigger.AddComponent<DetectPlayerChaseMission>();
  detect.chaseCar = Ref<ChaseCar>(mission);
  detect.carController = Ref<kit::car::AIDriver>(driver);
  detect.damageValue = StoryTuning::kRamDamage;
  // The same constant as the driver's maximumSpeed above; the two should change together.
  detect.originalSpeed = StoryTuning::kThiefSpeed;
  detect.afterHitSpeed = StoryTuning::kThiefSpeedWhenHit;
  mission.aiCar = Ref<GameObject>(car.gameObject());
  car.gameObject().SetActive(false);  // he drives off once the player has read the instruction

  // The getaway the intro shows: the thief at his car door, his car's twin parked there.
  GameObject& getaway = Node("Getaway", r, t);
  getaway.transform().SetRotation(thief->rotation());
  PrimitivePart(PrimitiveType::Cube, "Body", getaway.transform(), {0, 0.9f, 0}, {1.8f, 0.7f, 4.2f},
                Paint({0.15f, 0.15f, 0.15f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Cabin", getaway.transform(), {0, 1.5f, -0.2f}, {1.6f, 0.55f, 2.2f},
                Paint({0.2f, 0.25f, 0.3f, 1}));
  Person("Thief", getaway.transform(), {-1.4f, 0, 0.3f}, 0, {0.1f, 0.1f, 0.1f, 1});
  getaway.SetActive(false);
  const Vector3 right = Vector3::Cross(Vector3::up, fwd);
  // The two shots last 2.5 seconds each, and the getaway is shown from 0 to 5, their sum. Changing
  // a shot's length means changing that range too.
  mission.firstCutScene = Ref<PlayableDirector>(StoryCutScene(
      "Intro", r,
      {{t + right * 9 + Vector3(0, 3, -6) - fwd * 4, t + Vector3(0, 1, 0), 2.5},
       {start->position() + Vector3(0, 6, 0) - fwd * 12, t + Vector3(0, 1, 0), 2.5}},
      {During(getaway, 0, 5)}));
  PlayableDirector& last =
      StoryCutScene("Outro", r, {{start->position() + right * 6 + Vector3(0, 4, 0), start->position(), 3}});
  // Kept inactive so that it does not play along with the intro when the mission appears.
  last.gameObject().SetActive(false);
  mission.lastCutScene = Ref<PlayableDirector>(last);
  // Where the hero stands at the end: on the sidewalk by where it began.
  mission.dummyPlayer = Ref<Transform>(Node("Dummy Player", r, start->position() + right * 7.5f).transform());
  return root;
}

}  // namespace content
