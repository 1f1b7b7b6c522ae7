// The fairground east of the town: a fenced plaza at the end of the fairground road with the
// sky wheel and ten more rides, the little train that goes round it, stalls and the bottle
// shooting booth. Each ride is a group named for its ride type with a "Trigger" where the hero
// is offered the ride and an "Exit" where the hero steps off.
#include "content/town/TownBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/town/TownPlaces.h"
#include "engine/physics/BoxCollider.h"

namespace content {

using namespace engine;

namespace {

// Lays out one fenced plaza and stands rides, stalls and markers on it at fixed world coordinates.
// BuildFairground makes the parent group and calls the builders in turn; a ride builder first
// calls Ride for its group, trigger and exit, then hangs its parts under that group. Obstacle and
// Walkable are called separately from the drawing, with numbers of their own, so moving or
// resizing a part means changing those calls as well. x grows eastward and z northward, and
// heights are counted from kKerb, the top of the plaza.
constexpr float kWest = 232, kEast = 400, kSouth = -50, kNorth = 190;
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Sets up what the rides share and returns the group for the caller to fill. exitOffset is
// measured from base and places the trigger too, so the hero boards and steps off at the same
// spot. An offset longer than the ride's reach plus half of triggerSize keeps the trigger clear of
// it: the carousel's 11 with a trigger of 4 spans 9 to 13 from the centre, outside a base that
// reaches 7.
Transform& TownBuilder::Ride(Transform& parent, std::string_view name, const Vector3& base, const Vector3& exitOffset,
                             float triggerSize) {
  Transform& ride = Group(name, &parent);
  ride.SetPosition(base);
  town_->AddPlace(ride);
  const Vector3 exit = base + exitOffset;
  // The box is 3 tall and raised by half of that, so its underside rests at the level of the exit.
  Trigger(ride, "Trigger", exit + Vector3(0, 1.5f, 0), {triggerSize, 3, triggerSize});
  Transform& out = Group("Exit", &ride);
  // Height is dropped so that the exit stays upright and looks straight away from the ride. A ride
  // with no sideways offset has no such direction, and the next line then falls back to forward.
  const Vector3 away = Vector3(exitOffset.x, 0, exitOffset.z).normalized();
  out.SetPositionAndRotation(exit, Quaternion::LookRotation(away.sqrMagnitude() > 0 ? away : Vector3::forward));
  return ride;
}

// Needs root_, town_ and places_ set beforehand: Ride registers its group with town_, and several
// of the builders dereference places_ for their markers.
void TownBuilder::BuildFairground() {
  Transform& fair = Group("Fairground", root_);
  BuildFairgroundPlaza(fair);
  BuildFerrisWheel(fair, {330, kKerb, 150});
  BuildRollerCoaster(fair, {300, kKerb, 60});
  BuildCarousel(fair);
  BuildOctopus(fair);
  BuildFreeFall(fair);
  BuildSkyDrop(fair);
  BuildScrambler(fair);
  BuildTeaCups(fair);
  BuildWaterSlide(fair);
  BuildChairLift(fair);
  BuildTram(fair);
  BuildBottleBooth(fair);
  BuildFairgroundStalls(fair);
}

void TownBuilder::BuildFairgroundPlaza(Transform& parent) {
  // The centre lies half the slab's 0.45 thickness below kKerb, which puts the top face exactly at
  // kKerb, where the rides have their base.
  const Vector3 centre((kWest + kEast) / 2, kKerb - 0.225f, (kSouth + kNorth) / 2);
  const Vector3 size(kEast - kWest, 0.45f, kNorth - kSouth);
  Slab(parent, "Fairground Plaza", centre, size, assets_.plaza, 2, 2);
  Walkable(centre, size);
  // A step up from the turning plaza at the end of the fairground road.
  const Vector3 gate(kWest - 2, kKerb - 0.225f, 80), gateSize(4, 0.45f, 20);
  Slab(parent, "Fairground Gate Step", gate, gateSize, assets_.plaza, 2, 2);
  Walkable(gate, gateSize);

  // Fence round the plaza, open at the gate.
  auto fence = [&](const Vector3& a, const Vector3& b) {
    // The end points are given at height 0; the lift of kKerb + 0.6 stands the 1.2 high fence on
    // the plaza.
    const Vector3 mid = (a + b) * 0.5f + Vector3(0, kKerb + 0.6f, 0);
    const Vector3 d = b - a;
    // The added 0.2 gives the run its thickness on the axis where a and b agree, and carries it
    // 0.1 past each end so corners close. This works for runs along x or z only; a slanting one
    // would become a box filling the whole rectangle between its ends.
    Cube(parent, "Fence", mid, {std::abs(d.x) + 0.2f, 1.2f, std::abs(d.z) + 0.2f}, assets_.darkMetal, Solid::Box, 0,
         Layers::Props);
    Obstacle(mid, {std::abs(d.x) + 0.2f, 1.2f, std::abs(d.z) + 0.2f});
  };
  fence({kWest, 0, kSouth}, {kEast, 0, kSouth});
  fence({kWest, 0, kNorth}, {kEast, 0, kNorth});
  fence({kEast, 0, kSouth}, {kEast, 0, kNorth});
  // The west side is split in two, leaving z 70 to 90 open. The gate step, posts and arch are
  // placed for that same gap and must move with it.
  fence({kWest, 0, kSouth}, {kWest, 0, 70});
  fence({kWest, 0, 90}, {kWest, 0, kNorth});
  for (float z : {70.0f, 90.0f}) Post(parent, "Gate Post", {kWest, kKerb, z}, 0.8f, 7, assets_.paints[0]);
  Cube(parent, "Gate Arch", {kWest, kKerb + 7.2f, 80}, {1, 1.4f, 21}, assets_.paints[2], Solid::None);
}

void TownBuilder::BuildCarousel(Transform& parent) {
  const Vector3 b(258, kKerb, 165);
  Transform& ride = Ride(parent, "Ride CircularJhula", b, {0, 0, -11}, 4);
  Post(ride, "Carousel Base", b, 14, 0.8f, assets_.paints[5], Solid::Box, Layers::Default);
  Post(ride, "Carousel Pole", b, 1, 7, assets_.paints[2], Solid::Box, Layers::Default);
  Post(ride, "Carousel Roof", b + Vector3(0, 6.6f, 0), 15, 0.6f, assets_.paints[0], Solid::None);
  Ball(ride, "Carousel Top", b + Vector3(0, 7.2f, 0), {15, 4, 15}, assets_.paints[0]);
  for (int i = 0; i < 8; ++i) {
    // Radians here, for the sine and cosine; the horse's yaw below is turned into degrees. The
    // extra 90 degrees makes each horse face along the circle instead of outward.
    const float a = i * kPi / 4;
    const Vector3 at = b + Vector3(std::sin(a) * 5, 0, std::cos(a) * 5);
    // Starts on top of the 0.8 high base and, at 5.8 long, ends at 6.6, the underside of the roof.
    Post(ride, "Carousel Rod", at + Vector3(0, 0.8f, 0), 0.1f, 5.8f, assets_.metal, Solid::None);
    Cube(ride, "Carousel Horse", at + Vector3(0, 2, 0), {0.6f, 1.1f, 1.6f},
         assets_.paints[static_cast<std::size_t>(i % 8)], Solid::None, a * 180 / kPi + 90);
  }
  Obstacle(b + Vector3(0, 3.5f, 0), {14, 7, 14});
}

// Octopus: arms tilted out from a column, a car at each end.
void TownBuilder::BuildOctopus(Transform& parent) {
  const Vector3 b(376, kKerb, 165);
  Transform& ride = Ride(parent, "Ride Octopus", b, {-13, 0, -8}, 4);
  Post(ride, "Octopus Column", b, 2, 6, assets_.paints[1], Solid::Box, Layers::Default);
  for (int i = 0; i < 8; ++i) {
    // Degrees this time, because the angle goes straight into Quaternion::Euler.
    const float a = i * 45.0f;
    const Quaternion turn = Quaternion::Euler(0, a, 0);
    // The arm is tilted about its own middle, 4.4 out and 3.5 up. Half its length of 9 at 20
    // degrees covers about 4.2 outward and 1.5 in height, so it runs from the column at about 5 up
    // to about 8.6 out and 2 up, where the car sits.
    Draw(ride, "Octopus Arm", TownAssets::Cube(), assets_.paints[3],
         b + Vector3(0, 5, 0) + turn * Vector3(0, -1.5f, 4.4f), turn * Quaternion::Euler(20, 0, 0), {0.5f, 0.5f, 9});
    Cube(ride, "Octopus Car", b + turn * Vector3(0, 2.2f, 8.6f), {2, 1.2f, 2},
         assets_.paints[static_cast<std::size_t>(i % 8)], Solid::Box, a);
  }
  Obstacle(b + Vector3(0, 3, 0), {20, 6, 20});
}

void TownBuilder::BuildFreeFall(Transform& parent) {
  const Vector3 b(385, kKerb, 100);
  Transform& ride = Ride(parent, "Ride FreeFall", b, {-9, 0, 0}, 4);
  Cube(ride, "Free Fall Tower", b + Vector3(0, 22.5f, 0), {3, 45, 3}, assets_.paints[1]);
  Post(ride, "Free Fall Seats", b + Vector3(0, 7, 0), 6, 1.5f, assets_.paints[0], Solid::Box, Layers::Default);
  Cube(ride, "Free Fall Cap", b + Vector3(0, 46, 0), {4, 2, 4}, assets_.paints[5]);
  // Takes the width of the seat ring, 6, not that of the tower, 3, since the ring hangs low enough
  // to fall within this height of 8.
  Obstacle(b + Vector3(0, 4, 0), {6, 8, 6});
}

// Sky drop: the tallest thing at the fair.
void TownBuilder::BuildSkyDrop(Transform& parent) {
  const Vector3 b(385, kKerb, 20);
  Transform& ride = Ride(parent, "Ride SkyDrop", b, {-10, 0, 0}, 4);
  Post(ride, "Sky Drop Tower", b, 3, 55, assets_.paints[5], Solid::Box, Layers::Default);
  Post(ride, "Sky Drop Ring", b + Vector3(0, 30, 0), 7, 1.2f, assets_.paints[6], Solid::Box, Layers::Default);
  Ball(ride, "Sky Drop Top", b + Vector3(0, 55.5f, 0), {4, 3, 4}, assets_.paints[0]);
  // Only the tower counts here: the ring hangs at 30, far above the 8 this box reaches.
  Obstacle(b + Vector3(0, 4, 0), {4, 8, 4});
}

// Scrambler: three arms, four cars each.
void TownBuilder::BuildScrambler(Transform& parent) {
  const Vector3 b(258, kKerb, 112);
  Transform& ride = Ride(parent, "Ride Scambler", b, {0, 0, -10}, 4);
  Post(ride, "Scrambler Base", b, 13, 0.5f, assets_.paints[5], Solid::Box, Layers::Default);
  Post(ride, "Scrambler Hub", b, 1.5f, 3, assets_.metal, Solid::Box, Layers::Default);
  for (int i = 0; i < 3; ++i) {
    const Quaternion turn = Quaternion::Euler(0, i * 120.0f, 0);
    Draw(ride, "Scrambler Arm", TownAssets::Cube(), assets_.metal, b + Vector3(0, 2.6f, 0) + turn * Vector3(0, 0, 3),
         turn, {0.4f, 0.4f, 6});
    for (int k = 0; k < 4; ++k) {
      // Starts from the arm's own turn, so the four cars keep their pattern relative to the arm.
      // They stand 1.4 from a point 5.5 out along it, a quarter turn apart.
      const Quaternion carTurn = turn * Quaternion::Euler(0, k * 90.0f, 0);
      Cube(ride, "Scrambler Car", b + turn * Vector3(0, 0, 5.5f) + carTurn * Vector3(0, 1.1f, 1.4f), {1.4f, 1, 1.4f},
           assets_.paints[static_cast<std::size_t>((i * 4 + k) % 8)], Solid::Box);
    }
  }
  Obstacle(b + Vector3(0, 1.5f, 0), {13, 3, 13});
}

void TownBuilder::BuildTeaCups(Transform& parent) {
  const Vector3 b(260, kKerb, 0);
  Transform& ride = Ride(parent, "Ride CupJhula", b, {0, 0, 12}, 4);
  Post(ride, "Cups Platform", b, 16, 0.4f, assets_.paints[6], Solid::Box, Layers::Default);
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3;
    // With six cups the distance between neighbours equals the radius, 5, which leaves 1.4 between
    // saucers 3.6 wide. The 0.4 lift sets them on top of the platform.
    const Vector3 at = b + Vector3(std::sin(a) * 5, 0.4f, std::cos(a) * 5);
    Post(ride, "Cup Saucer", at, 3.6f, 0.2f, assets_.paints[5], Solid::None);
    Post(ride, "Cup", at + Vector3(0, 0.2f, 0), 2.8f, 1.3f, assets_.paints[static_cast<std::size_t>(i % 8)],
         Solid::Box, Layers::Default);
  }
  Obstacle(b + Vector3(0, 1, 0), {16, 2, 16});
}

// Water slide: a tower, a chute down to a splash pool.
void TownBuilder::BuildWaterSlide(Transform& parent) {
  const Vector3 b(335, kKerb, -25);
  Transform& ride = Ride(parent, "Ride WaterSlide", b, {0, 0, 12}, 4);
  Cube(ride, "Slide Tower", b + Vector3(12, 7, 0), {4, 14, 4}, assets_.wood);
  for (int i = 0; i < 3; ++i) {
    // Each piece lies 8 further west and 4 lower than the last. A length of 9 pitched at 27
    // degrees covers about 8 across and 4 down, so the three join into one chute from the tower
    // top to above the pool; change the step, the pitch and the length together.
    const float x = 8 - i * 8.0f, y = 12.5f - i * 4;
    Draw(ride, "Slide Chute", TownAssets::Cube(), assets_.paints[1], b + Vector3(x, y, 0),
         Quaternion::Euler(-27, 90, 0), {2, 0.5f, 9})
        .AddComponent<BoxCollider>();
  }
  Cube(ride, "Splash Pool Rim", b + Vector3(-18, 0.4f, 0), {14, 0.8f, 10}, assets_.concrete);
  // The rim is a solid block 0.8 high, so the water is a thin sheet whose top, at 0.845, just
  // clears it. Being 1 smaller each way, it leaves a lip of 0.5 all round.
  Cube(ride, "Splash Pool", b + Vector3(-18, 0.82f, 0), {13, 0.05f, 9}, assets_.pond, Solid::None);
  Transform& boat = Group("Water Boat", &ride);
  // Just above the tower's top at 14, turned west to look down the chute.
  boat.SetPositionAndRotation(b + Vector3(12, 14.2f, 0), Quaternion::Euler(0, -90, 0));
  Obstacle(b + Vector3(-3, 3, 0), {34, 6, 10});
}

// Chair lift along the south fence.
void TownBuilder::BuildChairLift(Transform& parent) {
  const Vector3 b(315, kKerb, -41);
  Transform& ride = Ride(parent, "Ride ChairCable", b, {0, 0, 8}, 4);
  for (int i = 0; i < 5; ++i) {
    const Vector3 foot(245 + i * 35.0f, kKerb, -41);
    Post(ride, "Chair Lift Pylon", foot, 0.6f, 12, assets_.metal);
    Cube(ride, "Chair Lift Head", foot + Vector3(0, 12, 0), {0.4f, 0.4f, 3}, assets_.metal, Solid::None);
    // One narrow obstacle for each pylon, rather than a box over the whole ride, keeps the ground
    // beneath the cables open.
    Obstacle(foot + Vector3(0, 6, 0), {0.8f, 12, 0.8f});
    // Cables and chairs belong to the span from this pylon to the next, so the fifth pylon, at x
    // 385, has none.
    if (i == 4) continue;
    for (float side : {-1.2f, 1.2f}) {
      Cube(ride, "Chair Lift Cable", foot + Vector3(17.5f, 11.8f, side), {35, 0.08f, 0.08f}, assets_.darkMetal,
           Solid::None);
      // The 35 long span is cut into quarters of 8.75; k of 0 or 4 would put a chair at a pylon.
      for (int k = 1; k < 4; ++k)
        Cube(ride, "Chair", foot + Vector3(k * 8.75f, 10.4f, side), {1, 0.8f, 0.8f},
             assets_.paints[static_cast<std::size_t>((i + k) % 8)], Solid::None);
    }
  }
}

// The little train: its station by the gate, its stops round the plaza.
void TownBuilder::BuildTram(Transform& parent) {
  const Vector3 b(244, kKerb, 96);
  Transform& ride = Ride(parent, "Ride Tram", b, {3, 0, 0}, 4);
  for (float dx : {-1.5f, 1.5f})
    for (float dz : {-3.5f, 3.5f}) Post(ride, "Station Post", b + Vector3(dx, 0, dz), 0.2f, 3, assets_.darkMetal);
  Cube(ride, "Station Roof", b + Vector3(0, 3.1f, 0), {4, 0.25f, 9}, assets_.paints[0], Solid::None);
  const Vector3 stops[] = {{241, kKerb, 120}, {241, kKerb, 182}, {305, kKerb, 182},
                           {394, kKerb, 130}, {360, kKerb, 70},  {394, kKerb, -30}};
  // Names and positions are paired by index, and the loop runs to the length of the name list.
  // stops must hold at least as many entries, in the same order, or the read goes past its end.
  for (std::size_t i = 0; i < places::kTramWaypoints.size(); ++i) Place(ride, places::kTramWaypoints[i], stops[i]);
  Place(ride, places::kTramExit, b + Vector3(4, 0, -6), 90);
  Place(*places_, "Spot Tram", b + Vector3(3, 0, 4), 0);
}

// Bottle shooting: a booth with shelves of targets, near the gate. It opens east, so that from
// the player's place every shelf lies within the bottle game's camera turn (world yaw -140.1 to
// -58.7 degrees).
void TownBuilder::BuildBottleBooth(Transform& parent) {
  const Vector3 b(246, kKerb, 40);
  Cube(parent, "Booth Counter", b + Vector3(2, 0.55f, 0), {1, 1.1f, 8}, assets_.paints[0]);
  Cube(parent, "Booth Back", b + Vector3(-3, 2, 0), {0.3f, 4, 8}, assets_.wood);
  Cube(parent, "Booth Shelf", b + Vector3(-2.4f, 1.6f, 0), {1, 0.1f, 7.5f}, assets_.wood, Solid::None);
  Cube(parent, "Booth Roof", b + Vector3(-0.5f, 4.1f, 0), {6, 0.2f, 9}, assets_.paints[5], Solid::None);
  Obstacle(b + Vector3(-0.5f, 1.5f, 0), {6, 3, 8});
  // The shelf built here is 6.4 away from this marker and reaches 3.75 to either side, about 30.4
  // degrees, so it spans yaw -120.4 to -59.6. That is barely inside the -58.7 limit: one unit
  // nearer and the north end would fall outside.
  Place(*places_, "MiniGame BottleShooting", b + Vector3(4, 0, 0), -90);
  Place(*places_, "Teleport BottleShooting", b + Vector3(7, 0, 0), -90);
  Place(*places_, "Spot BottleShooting", b + Vector3(6, 0, -7), -90);
}

void TownBuilder::BuildFairgroundStalls(Transform& parent) {
  // Food stalls and a few trees along the fence.
  for (int i = 0; i < 4; ++i) {
    const Vector3 s(300 + i * 22.0f, kKerb, 108);
    Cube(parent, "Stall", s + Vector3(0, 1.2f, 0), {4, 2.4f, 3}, assets_.paints[static_cast<std::size_t>((i + 2) % 8)]);
    Cube(parent, "Stall Roof", s + Vector3(0, 2.55f, 0), {4.6f, 0.3f, 3.6f}, assets_.paints[5], Solid::None);
    Obstacle(s + Vector3(0, 1.2f, 0), {4, 2.4f, 3});
  }
  for (int i = 0; i < 8; ++i) Tree(parent, {kWest + 10 + i * 21.0f, kKerb, kNorth - 4}, Range(7, 10));
  Place(*places_, "Mission SkyWheel Drop", {305, kKerb, 125}, 180);
}

void TownBuilder::BuildFerrisWheel(Transform& parent, const Vector3& base) {
  Transform& ride = Ride(parent, "Ride FerrisWheel", base, {0, 0, -12}, 5);
  // The wheel's parts hang under a group of their own, registered as a second place, while the
  // trigger and exit stay with the ride. A part meant to belong to the wheel has to be parented
  // here.
  Transform& wheel = Group(places::kFerrisWheel, &ride);
  wheel.SetPosition(base);
  town_->AddPlace(wheel);
  constexpr float kRadius = 22, kHub = 25;
  constexpr int kSegments = 24, kCars = 12;
  const Vector3 hub = base + Vector3(0, kHub, 0);
  // A-frame legs on both faces of the wheel.
  for (float side : {-2.5f, 2.5f})
    for (float lean : {-1.0f, 1.0f}) {
      // lean picks the side and the direction of tilt together, so the two legs of a face slope
      // towards each other as they rise.
      Draw(wheel, "Wheel Leg", TownAssets::Cube(), assets_.metal, base + Vector3(lean * 7, kHub / 2, side),
           Quaternion::Euler(0, 0, lean * 15.5f), {1, kHub + 1, 1})
          .AddComponent<BoxCollider>();
      Obstacle(base + Vector3(lean * 13, 1.5f, side), {2, 3, 2});
    }
  Draw(wheel, "Wheel Axle", TownAssets::Cylinder(), assets_.darkMetal, hub, Quaternion::Euler(90, 0, 0), {2, 3, 2});
  for (int i = 0; i < kSegments; ++i) {
    // The half step centres each piece between two joints: pieces sit at 7.5, 22.5 degrees and so
    // on, which puts the spokes, at multiples of 30, on joints.
    const float a = (i + 0.5f) * 2 * kPi / kSegments;
    Draw(wheel, "Wheel Rim", TownAssets::Cube(), assets_.paints[5],
         hub + Vector3(std::cos(a), std::sin(a), 0) * kRadius, Quaternion::Euler(0, 0, a * 180 / kPi),
         {0.6f, 2 * kPi * kRadius / kSegments + 0.2f, 0.6f});
  }
  for (int i = 0; i < kCars; ++i) {
    const float a = i * 2 * kPi / kCars;
    const Vector3 dir(std::cos(a), std::sin(a), 0);
    // The cube's long side is its y axis, so 90 degrees are taken off to point it outward along
    // dir. Centred at half the radius, it runs from hub to rim.
    Draw(wheel, "Wheel Spoke", TownAssets::Cube(), assets_.metal, hub + dir * (kRadius / 2),
         Quaternion::Euler(0, 0, a * 180 / kPi - 90), {0.3f, kRadius, 0.3f});
    // The 2 is taken off straight down after the turn round the hub, so every car hangs below its
    // rim point and stays upright.
    const Vector3 car = hub + dir * kRadius - Vector3(0, 2, 0);
    Cube(wheel, "Wheel Car", car, {2.4f, 2.4f, 2.4f}, assets_.paints[static_cast<std::size_t>(i % 8)]);
  }
  // The girl stuck at the top stands on the floor of the top car, at its open front: the sky-wheel
  // mission's copy of this wheel makes that car an open gondola (a floor kFloor thick).
  constexpr float kCarDrop = 2, kCarHalf = 1.2f, kFloor = 0.2f, kFrontOfCar = -0.6f;
  // Comes to 25 + 22 - 2 - 1.2 + 0.2 = 44 above base, the upper face of the car's floor. kCarDrop
  // and kCarHalf repeat the drop and half the size used in the loop above, so they must change
  // with it. It also relies on a car at 90 degrees, which needs kCars to be a multiple of 4.
  Place(*places_, "Mission SkyWheel Girl", hub + Vector3(0, kRadius - kCarDrop - kCarHalf + kFloor, kFrontOfCar), 180);
}

void TownBuilder::BuildRollerCoaster(Transform& parent, const Vector3& centre) {
  Transform& ride = Ride(parent, "Ride RollerCooster", centre, {-50, 0, 0}, 4);
  constexpr int kPoints = 40;
  auto track = [&](int i) {
    const float a = i * 2 * kPi / kPoints;
    // The squared sine term makes two hills a lap, and the cosine lifts the east end. The sum
    // stays between 4 and 16, and each term repeats after a full turn, so track(40) meets track(0)
    // and the loop closes.
    const float rise = 4 + 9 * std::pow(0.5f + 0.5f * std::sin(2 * a + 0.6f), 2.0f) + 3 * (0.5f + 0.5f * std::cos(a));
    return centre + Vector3(std::cos(a) * 42, rise, std::sin(a) * 22);
  };
  for (int i = 0; i < kPoints; ++i) {
    const Vector3 p0 = track(i), p1 = track(i + 1);
    const Vector3 d = p1 - p0;
    // Spans two neighbouring points, with 0.3 extra length so that the pieces overlap where the
    // track bends.
    Draw(ride, "Coaster Track", TownAssets::Cube(), assets_.paints[0], (p0 + p1) * 0.5f, Quaternion::LookRotation(d),
         {2, 0.4f, d.magnitude() + 0.3f})
        .AddComponent<BoxCollider>();
    if (i % 2 == 0) {
      // Stops 0.2 below the track point, half the track's thickness, so the pillar meets its
      // underside.
      Post(ride, "Coaster Pillar", {p0.x, kKerb, p0.z}, 0.5f, p0.y - kKerb - 0.2f, assets_.metal);
      Obstacle({p0.x, kKerb + 2, p0.z}, {0.8f, 4, 0.8f});
    }
  }
  for (int k = 0; k < 3; ++k) {
    const Vector3 p = track(k), d = track(k + 1) - p;
    // Only the heading is taken from the track, so the car stays level on slopes. atan2 has x
    // first because yaw 0 looks along z.
    Cube(ride, "Coaster Car", p + Vector3(0, 0.8f, 0), {1.8f, 1, 2.4f}, assets_.paints[2], Solid::None,
         std::atan2(d.x, d.z) * 180 / kPi);
  }
}

}  // namespace content
