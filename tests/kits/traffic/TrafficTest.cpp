// The traffic system: gaps, junction boxes, the spawn and removal rings, taking vehicles out.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "kits/traffic/Traffic.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::traffic::Junction;
using kit::traffic::Lane;
using kit::traffic::System;
using kit::traffic::Vehicle;

namespace {

constexpr int kTrafficLayer = 17, kPlayerLayer = 8;

// The slab is 1 m thick and centred at -0.5, which puts its top face at y = 0, the height at which
// the lanes run.
void Ground() {
  GameObject& go = GameObject::Create("Ground");
  go.transform().SetPosition({0, -0.5f, 0});
  go.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
}

// An inactive car template: a 1.8 x 1.5 x 4.2 m box body of 1,200 kg, pivot on the ground.
GameObject& Template() {
  GameObject& car = GameObject::Create("Car");
  car.SetLayer(kTrafficLayer);
  auto& box = car.AddComponent<BoxCollider>();
  box.SetSize({1.8f, 1.5f, 4.2f});
  box.SetCenter({0, 0.75f, 0});
  car.AddComponent<Rigidbody>().SetMass(1200);
  // Deactivated so that the template itself takes no part in the simulation; the tests hand it to
  // SpawnAt as the pattern for vehicles.
  car.SetActive(false);
  return car;
}

// The result of SetPoints is not checked here, so callers must pass at least two points. The
// scene's GameObject owns the lane; the reference is good only while the engine lives.
Lane& MakeLane(std::vector<Vector3> points, float speed = 12) {
  Lane& l = GameObject::Create("Lane").AddComponent<Lane>();
  l.SetPoints(std::move(points));
  l.speedLimit = speed;
  return l;
}

// The engine is declared first, so it exists before the constructor body creates any object and is
// destroyed after the other members. The raw pointers refer to scene objects and own nothing.
struct Fixture {
  engine::testing::TestEngine t;
  kit::traffic::LaneNetwork* net = nullptr;
  System* traffic = nullptr;
  GameObject* car = nullptr;
  Fixture() {
    Ground();
    net = &GameObject::Create("Lanes").AddComponent<kit::traffic::LaneNetwork>();
    car = &Template();
    traffic = &GameObject::Create("Traffic").AddComponent<System>();
    traffic->lanes = Ref<kit::traffic::LaneNetwork>(*net);
    traffic->templates = {Ref<GameObject>(*car)};
    traffic->numberOfVehicles = 0;  // tests place their own unless they test the rings
    traffic->seed = 11;
  }
  // A lane has to be in the network's list as well as in the scene, so tests wrap each MakeLane
  // call in this one and link lanes through the handle it returns.
  Ref<Lane> Add(Lane& l) {
    net->lanes.emplace_back(l);
    return Ref<Lane>(l);
  }
  // Bumper to bumper along x between two vehicles on one lane.
  static float Gap(const Vehicle& back, const Vehicle& front) {
    // Measures along x only, so it suits lanes that run east-west. With half lengths of 2.1 m,
    // centres 10.2 m apart give a gap of 6 m.
    return std::fabs(front.transform().position().x - back.transform().position().x) - back.halfLength - front.halfLength;
  }
};

}  // namespace

TEST(Traffic, KeepsTheGapBehindAStoppedCarAndToThePlayerInTheRoad) {
  Fixture f;
  auto lane = f.Add(MakeLane({{0, 0, 0}, {300, 0, 0}}, 14));
  // The front car starts 110 m ahead, which leaves the one behind room to reach speed before it
  // has to brake.
  Ref<Vehicle> front = f.traffic->SpawnAt(*f.car, lane, 120);
  Ref<Vehicle> back = f.traffic->SpawnAt(*f.car, lane, 10);
  f.t.Step(2);
  f.traffic->StopDriving(front->gameObject());
  float closest = 1e9f;
  bool keptSpeedGap = true;
  for (int i = 0; i < 1500; ++i) {
    f.t.Step();
    const float gap = Fixture::Gap(*back, *front);
    closest = std::min(closest, gap);
    const float v = back->GetComponent<Rigidbody>()->velocity().magnitude();
    // The speed-dependent gap is checked only above 8 m, because the last crawl up to the standing
    // car is covered by the closest value. At 14 m/s the gap must be at least 6 + 21 - 1 = 26 m,
    // the 1 m being tolerance.
    if (gap > 8 && gap < 6 + 1.5f * v - 1.0f) keptSpeedGap = false;
  }
  EXPECT_GE(closest, 5.5f);
  EXPECT_LT(closest, 8.0f) << "it closes up to the gap";
  EXPECT_TRUE(keptSpeedGap) << "6 m + 1.5 s of speed while rolling";
  EXPECT_LT(back->GetComponent<Rigidbody>()->velocity().magnitude(), 0.2f);

  // The hero standing in the road ahead of a moving car: it stops, and goes on once he steps aside.
  Ref<Vehicle> other = f.traffic->SpawnAt(*f.car, f.Add(MakeLane({{0, 0, 30}, {300, 0, 30}}, 14)), 10);
  GameObject& hero = GameObject::Create("Hero");
  hero.SetLayer(kPlayerLayer);
  hero.transform().SetPosition({90, 0, 30});
  auto& capsule = hero.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetCenter({0, 0.9f, 0});
  f.t.StepSeconds(20);
  const float front2 = other->transform().position().x + other->halfLength;
  // The 0.5 m allows for the near side of the hero's capsule. Together the two bounds require the
  // car's front to stop between x = 81 and x = 84.5.
  EXPECT_GT(90 - 0.5f - front2, 5.0f);
  EXPECT_LT(90 - front2, 9.0f);
  // He moves 10 m sideways, off the lane at z = 30, so the car can pass the place where he stood.
  hero.transform().SetPosition({90, 0, 40});
  f.t.StepSeconds(6);
  EXPECT_GT(other->transform().position().x, 100);
}

TEST(Traffic, OneVehicleAtATimeInAJunctionBoxAndEveryWayGetsItsTurn) {
  Fixture f;
  // A crossing at the origin: east-west and north-south streams, each road 100 m a side.
  GameObject& box = GameObject::Create("Junction");
  Junction& j = box.AddComponent<Junction>();
  // The box reaches 6 m from the origin, which is where the approach lanes end and the exit lanes
  // begin. The crossing lanes cover exactly the stretch inside it.
  j.size = {12, 4, 12};
  f.net->junctions.emplace_back(j);
  auto in1 = f.Add(MakeLane({{-100, 0, -1.75f}, {-6, 0, -1.75f}}));
  auto out1 = f.Add(MakeLane({{6, 0, -1.75f}, {200, 0, -1.75f}}));
  auto in2 = f.Add(MakeLane({{1.75f, 0, -100}, {1.75f, 0, -6}}));
  auto out2 = f.Add(MakeLane({{1.75f, 0, 6}, {1.75f, 0, 200}}));
  auto cross1 = f.Add(MakeLane({{-6, 0, -1.75f}, {6, 0, -1.75f}}, 7));
  auto cross2 = f.Add(MakeLane({{1.75f, 0, -6}, {1.75f, 0, 6}}, 7));
  // Both crossing lanes name the same junction, which is what makes the two streams compete for
  // one box.
  cross1->junction = cross2->junction = Ref<Junction>(j);
  in1->next = {cross1};
  cross1->next = {out1};
  in2->next = {cross2};
  cross2->next = {out2};
  std::vector<Ref<Vehicle>> cars;
  // Cars are placed from the front of each queue backwards, 15 m apart. On the 94 m approaches the
  // first pair stands 24 m and 18 m from the box, so both streams arrive at nearly the same time.
  for (float s : {70.0f, 55.0f, 40.0f, 25.0f}) {
    cars.push_back(f.traffic->SpawnAt(*f.car, in1, s));
    cars.push_back(f.traffic->SpawnAt(*f.car, in2, s + 6));
  }
  int worst = 0;
  for (int i = 0; i < 3000; ++i) {
    f.t.Step();
    int inside = 0;
    // Counts a car by its pivot, not its whole body, so a tail still over the edge does not count.
    // The 1 m lift keeps the tested point off the ground and well within the box's 2 m half
    // height.
    for (const auto& c : cars) inside += j.Contains(c->transform().position() + Vector3::up) ? 1 : 0;
    worst = std::max(worst, inside);
  }
  // Equality rather than an upper bound: a worst count of 0 would mean that no car ever entered
  // the box.
  EXPECT_EQ(worst, 1);
  for (const auto& c : cars) {
    const Vector3 p = c->transform().position();
    // One stream leaves along x and the other along z, so a car is across once either coordinate
    // is past the 6 m edge.
    EXPECT_TRUE(p.x > 6 || p.z > 6) << "every car got across; one stuck at " << p.x << ", " << p.z;
  }
}

// A car that took the box and then found another in front of it (one spawned into the gap, or
// one stopped short of the line) gives the box up: else each waits for the other for ever.
TEST(Traffic, OnlyTheFirstInLineHoldsTheJunction) {
  Fixture f;
  GameObject& box = GameObject::Create("Junction");
  Junction& j = box.AddComponent<Junction>();
  j.size = {12, 4, 12};
  f.net->junctions.emplace_back(j);
  auto in = f.Add(MakeLane({{-100, 0, -1.75f}, {-6, 0, -1.75f}}));
  auto cross = f.Add(MakeLane({{-6, 0, -1.75f}, {6, 0, -1.75f}}, 7));
  auto out = f.Add(MakeLane({{6, 0, -1.75f}, {200, 0, -1.75f}}));
  cross->junction = Ref<Junction>(j);
  in->next = {cross};
  cross->next = {out};
  Ref<Vehicle> back = f.traffic->SpawnAt(*f.car, in, 40);
  // Steps only until the car takes the junction, so that the next one is spawned at that very
  // moment. The limit of 1000 keeps a car that never gets it from hanging the test; the assertion
  // then reports it.
  for (int i = 0; i < 1000 && !back->holdsJunction(); ++i) f.t.Step();
  ASSERT_TRUE(back->holdsJunction());
  const float x = back->transform().position().x;
  // The lane starts at x = -100, so x + 100 is the back car's distance along it, and 12 more puts
  // the new car ahead of it. For x = -40 that is 60 + 12 = 72.
  Ref<Vehicle> front = f.traffic->SpawnAt(*f.car, in, x + 100 + 12);
  f.t.StepSeconds(25);
  EXPECT_GT(front->transform().position().x, 6) << "the car in front got across";
  EXPECT_GT(back->transform().position().x, 6) << "and the one behind it";
}

namespace {
// The removal distance may be negative; the test works with its absolute value, so -100 stands for
// 100 m.
struct RingCase {
  const char* name;
  int count;
  float removal, minAdd;
};
}  // namespace

// Concentric square loops round the origin, so lane points lie at every distance from the player.
TEST(Traffic, SpawnsInTheBandClearOfOthersAndRemovesBeyondTheRing) {
  for (const RingCase& c : {RingCase{"default", 20, 90, 60}, RingCase{"low memory", 5, -100, 100}}) {
    SCOPED_TRACE(c.name);
    Fixture f;
    for (float h : {30.f, 60.f, 80.f, 100.f, 120.f, 140.f, 170.f, 200.f}) {
      const Vector3 corner[4] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
      std::vector<Ref<Lane>> loop;
      for (int k = 0; k < 4; ++k) loop.push_back(f.Add(MakeLane({corner[k], corner[(k + 1) % 4]}, 6)));
      // A second pass, because the last side leads back to the first and all four lanes must exist
      // before they can be linked.
      for (int k = 0; k < 4; ++k) loop[k]->next = {loop[(k + 1) % 4]};
    }
    GameObject& player = GameObject::Create("Player");
    player.SetLayer(kPlayerLayer);
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetCenter({0, 1, 0});
    f.traffic->player = Ref<Transform>(player.transform());
    f.traffic->numberOfVehicles = c.count;
    f.traffic->removalDistance = c.removal;
    f.traffic->minDistanceToAdd = c.minAdd;
    // The default case gives a spawn band of 60 to 105 m and a removal ring at 150 m; the low
    // memory case gives 100 to 150 m and 200 m.
    const float inner = c.minAdd, outer = c.minAdd + std::fabs(c.removal) / 2, ring = c.minAdd + std::fabs(c.removal);

    std::vector<const Vehicle*> seen;
    int spawned = 0;
    for (int i = 0; i < 1200; ++i) {
      // With the default ring of 150 m, every vehicle at a negative x is now out of range and has
      // to be replaced.
      if (i == 400) player.transform().SetPosition({150, 0, 0});  // far along: the far side must go
      f.t.Step();
      const Vector3 centre = player.transform().position();
      for (const auto& v : f.traffic->vehicles()) {
        // A vehicle is measured only in the step where it first shows up. By then it may have
        // rolled a little, hence the half metre of slack in the checks below.
        if (std::find(seen.begin(), seen.end(), v.get()) != seen.end()) continue;
        seen.push_back(v.get());
        ++spawned;
        Vector3 p = v->transform().position();
        const float d = Vector3(p.x - centre.x, 0, p.z - centre.z).magnitude();
        EXPECT_GE(d, inner - 0.5f);
        EXPECT_LE(d, outer + 0.5f);
        for (const auto& o : f.traffic->vehicles())
          if (o.get() != v.get()) {
            EXPECT_GE(Vector3::Distance(o->transform().position(), p), 8 - 0.5f);
          }
      }
      // Between ticks a vehicle can drive out past the ring, so the limit is tested only here,
      // with 1 m to spare.
      if (i % 25 == 24) {  // just after a ring tick
        for (const auto& v : f.traffic->vehicles()) {
          const Vector3 p = v->transform().position();
          EXPECT_LE(Vector3(p.x - centre.x, 0, p.z - centre.z).magnitude(), ring + 1);
        }
      }
    }
    EXPECT_EQ(f.traffic->drivingCount(), c.count);
    EXPECT_GT(spawned, c.count) << "the move away replaced vehicles";
    EXPECT_EQ(f.traffic->removed(), 0) << "ring removals are not removals by the game";
  }
}

TEST(Traffic, VehiclesAppearOutOfTheCamerasSight) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "a wall hides the road ahead" : "open road ahead");
    Fixture f;
    // Two long roads in the spawn band, one ahead of the camera and one behind it.
    f.Add(MakeLane({{60, 0, -2}, {105, 0, -2}}, 0.1f));
    // The speed limit of 0.1 m/s keeps vehicles practically where they appeared: 0.3 m at most
    // over the 3 seconds, so the sign of x tells which road they were spawned on.
    f.Add(MakeLane({{-60, 0, 2}, {-105, 0, 2}}, 0.1f));
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.transform().SetPositionAndRotation({0, 1.5f, 0}, Quaternion::Euler(0, 90, 0));  // looking along +X
    if (wall) {
      GameObject& w = GameObject::Create("Wall");
      // The wall stands from the ground to 10 m and spans z = -20 to 20. A sight line to the road
      // at z = -2 crosses x = 30 near z = -1, well inside it.
      w.transform().SetPosition({30, 5, 0});
      w.AddComponent<BoxCollider>().SetSize({1, 10, 40});
    }
    f.traffic->player = Ref<Transform>(eye.transform());
    f.traffic->numberOfVehicles = 6;
    // Only bit 0 is set, so only layer 0 blocks sight; the wall is never moved to another layer.
    f.traffic->sightBlockLayers = 1 << 0;
    f.t.StepSeconds(3);
    int ahead = 0;
    for (const auto& v : f.traffic->vehicles()) ahead += v->transform().position().x > 0 ? 1 : 0;
    // In the open, only the road behind the camera may be used, so 3 of the 6 wanted vehicles
    // appear. With the wall both roads count and the target is met.
    EXPECT_EQ(f.traffic->vehicleCount(), wall ? 6 : 3) << "about 3 fit on a road";
    if (wall) EXPECT_GT(ahead, 0);
    else EXPECT_EQ(ahead, 0);
  }
}

TEST(Traffic, RemoveVehicleTakesOnlyTrafficAndAStoppedVehicleTakesForces) {
  Fixture f;
  auto lane = f.Add(MakeLane({{0, 0, 0}, {300, 0, 0}}, 10));
  Ref<Vehicle> v = f.traffic->SpawnAt(*f.car, lane, 20);
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.AddComponent<BoxCollider>();
  // The lamp has a collider but was not spawned by the system, so the call must refuse it and
  // leave the removal count at 0.
  EXPECT_FALSE(f.traffic->RemoveVehicle(lamp));
  EXPECT_FALSE(f.traffic->RemoveVehicle(*f.car)) << "the template is no vehicle";
  EXPECT_TRUE(f.car);
  EXPECT_EQ(f.traffic->removed(), 0);
  f.t.StepSeconds(3);

  // Stopped: a plain body keeping its speed, and a push moves it sideways.
  Rigidbody& body = *v->GetComponent<Rigidbody>();
  const float rolling = body.velocity().x;
  ASSERT_GT(rolling, 3);
  f.traffic->StopDriving(v->gameObject());
  f.t.Step();
  EXPECT_NEAR(body.velocity().x, rolling, 1.0f);
  // An impulse of 6000 on 1,200 kg adds 5 m/s sideways. The check half a second later asks for
  // only 2, which leaves room for friction.
  body.AddForce({0, 0, 1200 * 5}, ForceMode::Impulse);
  f.t.StepSeconds(0.5);
  EXPECT_GT(body.velocity().z, 2) << "the push is not overridden";
  EXPECT_EQ(f.traffic->vehicleCount(), 1) << "kept until beyond the ring";
  EXPECT_EQ(f.traffic->drivingCount(), 0);

  GameObject& go = v->gameObject();
  EXPECT_TRUE(f.traffic->RemoveVehicle(go));
  // Called again before any step has run, so the system itself must know that the vehicle is
  // already taken out; the count of 1 below confirms it.
  EXPECT_FALSE(f.traffic->RemoveVehicle(go)) << "twice is once";
  f.t.Step();
  EXPECT_FALSE(v) << "its handles read as missing";
  EXPECT_EQ(f.traffic->removed(), 1);
  EXPECT_EQ(f.traffic->vehicleCount(), 0);
}

TEST(Traffic, TheSameSeedDrivesTheSameTraffic) {
  // Each run builds and tears down its own engine and scene, so the seed is the only thing that
  // differs between runs. It is set before the first step.
  auto run = [](std::uint32_t seed) {
    Fixture f;
    f.traffic->seed = seed;
    std::vector<Ref<Lane>> loop;
    const Vector3 corner[4] = {{-80, 0, -80}, {80, 0, -80}, {80, 0, 80}, {-80, 0, 80}};
    for (int k = 0; k < 4; ++k) loop.push_back(f.Add(MakeLane({corner[k], corner[(k + 1) % 4]}, 6)));
    for (int k = 0; k < 4; ++k) loop[k]->next = {loop[(k + 1) % 4]};
    GameObject& player = GameObject::Create("Player");
    f.traffic->player = Ref<Transform>(player.transform());
    f.traffic->numberOfVehicles = 6;
    f.traffic->minDistanceToAdd = 70;
    f.t.StepSeconds(10);
    // Copies the positions, because the vehicles are gone once the fixture is destroyed on return.
    std::vector<Vector3> out;
    for (const auto& v : f.traffic->vehicles()) out.push_back(v->transform().position());
    return out;
  };
  const auto a = run(5), b = run(5), c = run(6);
  // Without this, runs that spawned nothing would compare equal and the seed check would prove
  // nothing.
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}
