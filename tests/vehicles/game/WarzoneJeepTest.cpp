// The warzone jeep with and without its collaborators, and the fairground tram's shuttle.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/warzone/LandingShipSpawner.h"
#include "missions/warzone/LandingVehicleSpawner.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"
#include "support/TestEngine.h"
#include "vehicles/game/TramNavMeshMovement.h"
#include "vehicles/game/VehicleMovement.h"

using namespace engine;

namespace {

// The slab is 0.2 thick and centred at -0.1, so its top is at y = 0, and it reaches 40 m each way,
// past every destination and stop used below. ASSERT_TRUE needs a void function and on failure
// leaves only Floor, not the test that called it.
void Floor() {
  auto& go = GameObject::Create("floor");
  go.transform().SetPosition({0, -0.1f, 0});
  go.AddComponent<NavMeshSource>().SetSize({80, 0.2f, 80});
  ASSERT_TRUE(NavMesh::Bake());
}

Transform& Point(const std::string& name, const Vector3& p) {
  auto& go = GameObject::Create(name);
  go.transform().SetPosition(p);
  return go.transform();
}

// The jeep is never handed these three objects, it finds them itself, so a Shore must be built
// before the jeep is activated. The flags leave a list empty while its spawner still exists, which
// the jeep reports differently from a spawner that is absent.
struct Shore {
  Ref<WarzoneHandler> handler;
  Ref<LandingVehicleSpawner> destinations;
  Ref<LandingShipSpawner> ships;
  explicit Shore(bool withDestination = true, bool withReturn = true) {
    handler = GameObject::Create("Warzone").AddComponent<WarzoneHandler>();
    destinations = GameObject::Create("Jeep Destinations").AddComponent<LandingVehicleSpawner>();
    ships = GameObject::Create("Landing Ships").AddComponent<LandingShipSpawner>();
    if (withDestination) destinations->vehicleDestinations.emplace_back(Point("Dest A", {15, 0, 0}));
    if (withReturn) ships->jeepReturnPoints.emplace_back(Point("Return A", {0, 0, -12}));
  }
};

// A jeep at the origin with two seats and a soldier template.
GameObject& MakeJeep(int seats = 2, bool withAgent = true) {
  auto& soldier = GameObject::Create("Soldier");
  soldier.AddComponent<SoldierBehavior>();
  // Inactive, so that the template is not a soldier in the scene; the jeep makes its own from it.
  soldier.SetActive(false);
  auto& jeep = GameObject::Create("Jeep");
  // Stays inactive while it is being put together, and is returned that way. The caller can still
  // change fields, as the wreck test does, and then activates it to start the drive.
  jeep.SetActive(false);
  if (withAgent) jeep.AddComponent<NavMeshAgent>();
  auto& m = jeep.AddComponent<VehicleMovement>();
  m.soldierPrefab = Ref<GameObject>(soldier);
  m.waitTimeAtDestination = 1;
  for (int i = 0; i < seats; ++i) {
    auto& seat = GameObject::Create("Seat " + std::to_string(i));
    seat.transform().SetParent(&jeep.transform(), false);
    // Seat 0 goes half a metre to the left and every later one to the same spot on the right, so
    // this layout suits two seats at most.
    seat.transform().SetLocalPosition({i == 0 ? -0.5f : 0.5f, 1, 0});
    m.seatPositions.emplace_back(seat.transform());
  }
  return jeep;
}

}  // namespace

TEST(VehicleMovement, DrivesOutLetsItsSoldiersOffReturnsAndFreesItsDestination) {
  engine::testing::TestEngine t;
  Floor();
  Shore shore;
  // No spawner counted this jeep, so the test enters it by hand. The return must then bring the
  // counter from 1 to 0.
  shore.handler->activeJeeps = 1;
  GameObject& jeep = MakeJeep();
  jeep.SetActive(true);
  auto move = jeep.GetComponent<VehicleMovement>();
  t.Step();
  ASSERT_EQ(move->soldiers.size(), 2u);
  EXPECT_EQ(shore.handler->activeSoldiers.size(), 2u);
  EXPECT_EQ(move->soldiers[0]->transform().parent(), &jeep.transform());  // riding along
  // The soldiers are let off by the time the flag is set, which is why their parents can be
  // checked straight after the wait. The waits follow the order of the trip: arrival, departure,
  // then removal at the return point.
  ASSERT_TRUE(t.RunUntil([&] { return move->hasReachedDestination; }, 1000));
  EXPECT_TRUE(t.log().Contains("Jeep reached its destination: Dest A"));
  for (auto& s : move->soldiers) EXPECT_EQ(s->transform().parent(), nullptr);  // let off
  ASSERT_TRUE(t.RunUntil([&] { return move->isReturning; }, 200));
  EXPECT_TRUE(t.log().Contains("Jeep is returning to its return point: Return A"));
  EXPECT_TRUE(t.log().Contains("Destination Dest A is now free."));
  EXPECT_TRUE(shore.destinations->occupiedDestinations.empty());  // the next jeep finds one
  // Taken while the jeep still exists, because the Ref is what shows its destruction. Once the
  // wait below ends, the plain reference jeep must not be used again.
  Ref<GameObject> ref(jeep);
  ASSERT_TRUE(t.RunUntil([&] { return !ref; }, 1500));
  EXPECT_TRUE(t.log().Contains("Jeep returned to its return point: Return A"));
  EXPECT_EQ(shore.handler->activeJeeps, 0);
}

// Each case has its own block and its own engine, so neither the log nor the spawners of one case
// can satisfy the checks of the next.
TEST(VehicleMovement, EachMissingCollaboratorIsNamedAndTheJeepStopsThere) {
  {  // no agent: nothing at all
    engine::testing::TestEngine t;
    Shore shore;
    GameObject& jeep = MakeJeep(2, false);
    jeep.SetActive(true);
    t.Step(3);
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Jeep has no NavMeshAgent: the jeep cannot drive."));
    // The agent is checked before anything else is done: no soldier has been seated and no
    // destination claimed, so nothing has to be undone.
    EXPECT_TRUE(jeep.GetComponent<VehicleMovement>()->soldiers.empty());
    EXPECT_TRUE(shore.destinations->occupiedDestinations.empty());
  }
  {  // no destination spawner: soldiers seated, no drive
    engine::testing::TestEngine t;
    Floor();
    GameObject& jeep = MakeJeep();
    jeep.SetActive(true);
    t.Step(30);
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, "LandingVehicleSpawner instance is not available!"));
    EXPECT_EQ(jeep.GetComponent<VehicleMovement>()->soldiers.size(), 2u);
    EXPECT_LT(jeep.transform().position().magnitude(), 0.5f);
  }
  {  // no free destination; and no seats
    engine::testing::TestEngine t;
    Floor();
    Shore shore(false);
    // Two shortages share one run: the spawner exists with an empty destination list, and the jeep
    // has zero seats. Both warnings must appear, so neither shortage may hide the other.
    GameObject& jeep = MakeJeep(0);
    jeep.SetActive(true);
    t.Step(30);
    EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "Jeep could not find a free destination."));
    EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "No seat positions defined for this vehicle!"));
    EXPECT_LT(jeep.transform().position().magnitude(), 0.5f);
  }
  {  // no return point: it stays at its destination for good
    engine::testing::TestEngine t;
    Floor();
    Shore shore(true, false);
    GameObject& jeep = MakeJeep();
    jeep.SetActive(true);
    auto move = jeep.GetComponent<VehicleMovement>();
    ASSERT_TRUE(t.RunUntil([&] { return move->hasReachedDestination; }, 1000));
    // The stop lasts 1 s, so after 3 s the attempt to leave has been made and has failed for want
    // of a return point.
    t.StepSeconds(3);
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Jeep could not find a return point from LandingShipSpawner!"));
    EXPECT_FALSE(move->isReturning);
    EXPECT_TRUE(Ref<GameObject>(jeep));
  }
}

TEST(VehicleMovement, DestroyJeepTakesItsSeatedSoldiersAndNeverDropsTheCounterBelowZero) {
  engine::testing::TestEngine t;
  Floor();
  Shore shore;
  auto& wreck = GameObject::Create("Wreck");
  wreck.SetActive(false);
  GameObject& jeep = MakeJeep();
  // Set before the jeep is activated, like the other fields, so that it is in place for the whole
  // life of the component.
  jeep.GetComponent<VehicleMovement>()->destroyedBoatPrefab = Ref<GameObject>(wreck);
  jeep.SetActive(true);
  t.Step();
  auto move = jeep.GetComponent<VehicleMovement>();
  // Soldiers hang under the jeep; put one on a seat as the landing craft's seating does.
  move->soldiers[0]->transform().SetParent(move->seatPositions[0].get(), true);
  // The counter already stands at 0, so a plain decrement in DestroyJeep would give -1. The check
  // after the Step shows that it is held at 0.
  shore.handler->activeJeeps = 0;
  Ref<GameObject> ref(jeep);
  move->DestroyJeep();
  t.Step();
  EXPECT_EQ(shore.handler->activeJeeps, 0);
  // One soldier hangs on a seat and the other directly under the jeep. Both must leave the
  // handler's list, or it would go on counting soldiers that went with the jeep.
  EXPECT_TRUE(shore.handler->activeSoldiers.empty());  // the one left under the jeep goes with it
  EXPECT_TRUE(t.log().Contains("Jeep is being destroyed along with its soldiers."));
  EXPECT_TRUE(t.log().Contains("Destroyed boat object created."));
  EXPECT_TRUE(t.log().Contains("Jeep destruction effects triggered."));
  // The jeep claimed its destination when it started. Destroying it on the way has to release that
  // claim just as a normal departure does, or no later jeep could use the place.
  EXPECT_TRUE(shore.destinations->occupiedDestinations.empty());
  EXPECT_FALSE(ref);
}

namespace {

struct TramLine : ::testing::Test {
  engine::testing::TestEngine t;
  Ref<TramNavMeshMovement> tram;
  std::vector<Vector3> stops{{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}};
  std::vector<int> visits;
  // Takes the first count entries of stops, so count must not exceed 3. The tram starts exactly on
  // stop 0 and is activated last, once its waypoints are filled in.
  void Make(int count) {
    Floor();
    auto& go = GameObject::Create("Tram");
    go.SetActive(false);
    go.transform().SetPosition({-10, 0, 0});
    go.AddComponent<NavMeshAgent>().SetStoppingDistance(0.5f);
    tram = go.AddComponent<TramNavMeshMovement>();
    tram->speed = 10;
    for (int i = 0; i < count; ++i) tram->waypoints.emplace_back(Point("Stop " + std::to_string(i), stops[i]));
    go.SetActive(true);
  }
  // Notes the target index only when it changes, so any number of frames spent on one leg gives
  // one entry. The first value is taken before the first Step, otherwise a change in that very
  // frame would lose the starting index.
  void Record(int frames) {
    if (visits.empty()) visits.push_back(tram->currentIndex);
    for (int i = 0; i < frames; ++i) {
      t.Step();
      if (visits.empty() || visits.back() != tram->currentIndex) visits.push_back(tram->currentIndex);
    }
  }
};

}  // namespace

TEST_F(TramLine, ShuttlesBackAndForth) {
  Make(3);
  Record(600);
  // Has to be fatal: the next line copies six entries and would read past the end of a shorter
  // list.
  ASSERT_GE(visits.size(), 6u);
  // After the last stop the index goes 2, 1, 0 and then up again. A tram that ran in a circle
  // would jump from 2 to 0.
  EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 6), (std::vector<int>{0, 1, 2, 1, 0, 1}));
}

TEST_F(TramLine, OneWaypointIsAnErrorAndTheTramStands) {
  Make(1);
  t.Step(60);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Waypoints kam az kam 2 hone chahiye!"));
  // The tram stands at stop 0, its only waypoint, and the 0.2 m leaves room for the agent settling
  // on the mesh.
  EXPECT_LT(Vector3::Distance(tram->transform().position(), stops[0]), 0.2f);
}

TEST_F(TramLine, TheHeroInItsZoneHaltsItAndLeavingResumesTowardsTheSameStop) {
  Make(3);
  auto& box = tram->gameObject().AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({3, 3, 3});
  auto& hero = GameObject::Create("Hero");
  hero.SetTag("Player");
  // Far outside the 3 m trigger box, so that the tram is under way before the hero enters.
  hero.transform().SetPosition({50, 0, 50});
  auto& body = hero.AddComponent<Rigidbody>();
  body.SetIsKinematic(true);
  hero.AddComponent<BoxCollider>();
  Record(30);
  // Remembered before the halt. Comparing it afterwards shows that the stop neither advanced the
  // index nor reset it.
  const int target = tram->currentIndex;
  hero.transform().SetPosition(tram->transform().position());
  body.SetPosition(tram->transform().position());
  t.Step(3);
  ASSERT_FALSE(tram->isMoving);
  t.Step(30);  // the agent brakes to a stop
  const Vector3 held = tram->transform().position();
  t.Step(60);
  // The position is taken only after 30 frames of braking, so this measures drift while held and
  // not the braking distance.
  EXPECT_LT(Vector3::Distance(tram->transform().position(), held), 0.3f);
  body.SetPosition({50, 0, 50});
  t.Step(3);
  EXPECT_TRUE(tram->isMoving);
  EXPECT_EQ(tram->currentIndex, target);
  t.Step(30);
  EXPECT_GT(Vector3::Distance(tram->transform().position(), held), 1.0f);
}
