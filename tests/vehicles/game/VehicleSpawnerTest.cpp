// The vehicle spawner's placing, its bounded queue and far check, and the vehicle switcher's
// index walks, including the player's own vehicle that must never be taken away.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/bike/BikeControl.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/game/BikeManager.h"
#include "vehicles/game/BikeSwitch.h"
#include "vehicles/game/CarSwitch.h"
#include "vehicles/game/VehicleManager.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;

namespace {

// Bit 12 as a mask, 4096. It has to agree with the SetLayer(12) in Block: if only one of them
// changes, the walls no longer count as obstacles and the blocked-spot test fails.
constexpr int kObstacles = 1 << 12;

// Members are initialised in declaration order, and that order matters: the engine t must exist
// before the first GameObject::Create, and managers before the ui component added to it.
// Destruction runs the other way, so t goes last.
struct SpawnerScene {
  engine::testing::TestEngine t;
  GameObject& hero = GameObject::Create("Hero");
  GameObject& managers = GameObject::Create("Managers");
  RQ_HeroUIManager& ui = managers.AddComponent<RQ_HeroUIManager>();
  GameObject& templ = GameObject::Create("Car Template");
  VehicleSpawner& spawner = GameObject::Create("Spawner").AddComponent<VehicleSpawner>();

  // The template is switched off so that it is not a car in the scene itself. The spawner's fields
  // are filled before the first Step, so its first frame already sees the prefab, the player and
  // the obstacle mask.
  SpawnerScene() {
    templ.SetActive(false);
    spawner.vehiclePrefab = Ref<GameObject>(templ);
    spawner.player = Ref<Transform>(hero.transform());
    spawner.obstacleLayer = kObstacles;
    t.Step();
  }
  // Each spawn from a fresh spot, so the last car never blocks the next.
  Ref<GameObject> Spawn() {
    // Only x changes, 20 m per spawn, so after any number of spawns the hero is still at z = 0
    // facing +z, and a car placed 5 m ahead is expected at z = 5.
    hero.transform().SetPosition(hero.transform().position() + Vector3(20, 0, 0));
    spawner.SpawnVehicle();
    return spawner.currSpawnVehicle;
  }
  // The wall is a 1 m cube centred on the given point, so callers pass the exact candidate
  // position, lift included, to block that one and leave its neighbours 3 m away free.
  void Block(const Vector3& at) {
    GameObject& box = GameObject::Create("Wall");
    box.SetLayer(12);
    box.transform().SetPosition(at);
    box.AddComponent<BoxCollider>().SetSize({1, 1, 1});
  }
  // Puts the hero in a car by hand through all three traces of it: the parent link, the flag and
  // the current car. The car must still exist, as the Ref is dereferenced.
  void SeatHeroIn(const Ref<GameObject>& car) {
    hero.transform().SetParent(&car->transform(), true);
    ui.EnterCarBool = true;
    ui.CurrentCpcCar = car;
  }
};

}  // namespace

TEST(VehicleSpawner, PlacesAheadOfThePlayerAndKeepsAtMostFour) {
  SpawnerScene s;
  Ref<GameObject> first = s.Spawn();
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->transform().position().z, 5, 1e-4);  // spawnDistance ahead
  EXPECT_NEAR(first->transform().position().y, 2, 1e-4);  // lifted 2 m
  // One car before the loop and three in it make four, which is the limit, so the first must
  // survive this. The next spawn exceeds it, and a Step passes before the Ref is read as gone.
  for (int i = 0; i < 3; ++i) s.Spawn();
  s.t.Step();
  EXPECT_TRUE(first);
  s.Spawn();  // the fifth
  s.t.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(s.spawner.vehicles.size(), 4u);
}

// With cars 1 to 4 placed and the hero in car 1, the fifth spawn removes car 2 instead. The list
// then holds 1, 3, 4 and 5, so the limit of four still stands.
TEST(VehicleSpawner, OverflowTakesTheNextOldestWhenThePlayerSitsInTheOldest) {
  SpawnerScene s;
  Ref<GameObject> first = s.Spawn();
  Ref<GameObject> second = s.Spawn();
  s.Spawn();
  s.Spawn();
  s.SeatHeroIn(first);
  s.Spawn();  // would have destroyed the car the hero sits in
  s.t.StepSeconds(0.1);
  EXPECT_TRUE(first);
  EXPECT_TRUE(s.hero.transform().IsChildOf(first->transform()));
  EXPECT_FALSE(second);
  EXPECT_EQ(s.spawner.vehicles.size(), 4u);
}

TEST(VehicleSpawner, ACarPlacedWhileTheHeroDrivesGoesTenSecondsLaterUnlessHeGotIn) {
  SpawnerScene s;
  // Only the flag is set, with no parent and no current car, so the hero counts as driving while
  // neither of the two new cars is his.
  s.ui.EnterCarBool = true;
  Ref<GameObject> left = s.Spawn();
  Ref<GameObject> taken = s.Spawn();
  s.t.StepSeconds(5);
  s.SeatHeroIn(taken);
  // 5 s and 4.9 s make 9.9 s, just short of the ten; the next 0.3 s brings it to 10.2 s. The hero
  // took the second car at 5 s, and that alone separates it from the first.
  s.t.StepSeconds(4.9);
  EXPECT_TRUE(left);
  s.t.StepSeconds(0.3);
  EXPECT_FALSE(left);
  EXPECT_TRUE(taken);
  EXPECT_FALSE(s.spawner.vehicles.front());  // its entry waits for the far check
  s.spawner.CheckAndRemoveFarVehicles();
  EXPECT_EQ(s.spawner.vehicles.size(), 1u);
}

TEST(VehicleSpawner, BlockedSpotsAreSkippedAndAllBlockedPlacesNothing) {
  SpawnerScene s;
  s.Block({0, 2, 5});  // straight ahead
  // SpawnVehicle is called directly, since the Spawn helper would first move the hero 20 m away
  // from the walls. With him at the origin the candidates lie at z = 5 with x = 0, -3 and 3.
  s.spawner.SpawnVehicle();
  ASSERT_TRUE(s.spawner.currSpawnVehicle);
  EXPECT_NEAR(s.spawner.currSpawnVehicle->transform().position().x, -3, 1e-4);  // left candidate
  Ref<GameObject> placed = s.spawner.currSpawnVehicle;
  s.Block({-3, 2, 5});
  s.Block({3, 2, 5});
  s.spawner.SpawnVehicle();
  // A failed placement leaves currSpawnVehicle on the car from the last success and adds no entry,
  // so a caller can't tell failure from a null here.
  EXPECT_EQ(s.spawner.currSpawnVehicle.get(), placed.get());
  EXPECT_EQ(s.spawner.vehicles.size(), 1u);
}

TEST(VehicleSpawner, BikeIsMovedNotCopiedAndWithoutPlayerNothingIsPlaced) {
  SpawnerScene s;
  GameObject& bike = GameObject::Create("Bike Copy");
  s.spawner.vehiclePrefab = Ref<GameObject>(bike);
  s.spawner.SpawnBike();
  // Compares addresses: the spawner hands back the very object set as vehiclePrefab, moved into
  // place, where SpawnVehicle would have made a new one.
  EXPECT_EQ(s.spawner.currSpawnVehicle.get(), &bike);
  EXPECT_NEAR(bike.transform().position().z, 3, 1e-4);
  EXPECT_NEAR(bike.transform().position().y, 0, 1e-4);  // the first bike spot is not lifted

  s.spawner.player = {};
  s.spawner.vehiclePrefab = Ref<GameObject>(s.templ);
  s.spawner.SpawnVehicle();
  s.spawner.SpawnBike();
  // Both calls ran without a player, yet the message appears once in total. The single entry in
  // the list is the bike placed earlier.
  EXPECT_EQ(s.t.log().Count("GetClearSpawnPosition FAILED: player is NULL"), 1);
  EXPECT_EQ(s.spawner.vehicles.size(), 1u);
}

TEST(VehicleSpawner, FarCheckStartsAfterTwentySecondsAndSparesThePlayersVehicle) {
  SpawnerScene s;
  s.spawner.player = {};
  s.spawner.player = Ref<Transform>(s.hero.transform());
  Ref<GameObject> at100 = s.Spawn();
  Ref<GameObject> beyond = s.Spawn();
  Ref<GameObject> ridden = s.Spawn();
  const Vector3 p = s.hero.transform().position();
  at100->transform().SetPosition(p + Vector3(100, 0, 0));
  // The limit is tested from both sides: a car at exactly 100 m stays, one at 100.1 m goes.
  beyond->transform().SetPosition(p + Vector3(0, 0, 100.1f));
  ridden->transform().SetPosition(p + Vector3(0, 0, -300));
  GameObject& rider = GameObject::Create("Rider");  // rides it from afar: the player's body is the bike
  // A fresh object's local position is zero and false keeps it, so the rider sits at the vehicle's
  // origin and is carried along when the vehicle is moved back to p.
  rider.transform().SetParent(&ridden->transform(), false);
  s.spawner.player = Ref<Transform>(rider.transform());
  // The player moved with the bike: measure the others from where the hero stood.
  ridden->transform().SetPosition(p);
  s.t.StepSeconds(19);
  EXPECT_TRUE(beyond);
  s.t.StepSeconds(2);
  EXPECT_TRUE(at100);
  EXPECT_FALSE(beyond);
  EXPECT_TRUE(ridden);
  EXPECT_EQ(s.spawner.vehicles.size(), 2u);
}

TEST(VehicleSwitcher, IndexWalksWrapAndEmptyListsDoNothing) {
  engine::testing::TestEngine t;
  CarSwitch& cars = GameObject::Create("Cars").AddComponent<CarSwitch>();
  BikeSwitch& bikes = GameObject::Create("Bikes").AddComponent<BikeSwitch>();
  VehicleManager& manager = GameObject::Create("Manager").AddComponent<VehicleManager>();
  manager.carSwitch = Ref<CarSwitch>(cars);
  manager.bikeSwitch = Ref<BikeSwitch>(bikes);
  t.Step();
  // No cars, no bikes, no dolphin switch: nothing happens, nothing breaks.
  cars.NextCar();
  cars.PreviousCar();
  bikes.NextBike();
  bikes.PreviousBike();
  manager.ActivateCar();
  manager.ActivateBike();
  manager.ActivateBoat();
  manager.DeactivateVehicles();
  EXPECT_EQ(cars.currentCarIndex, 0);
  EXPECT_EQ(bikes.bikeCount, 0);

  for (int i = 0; i < 3; ++i) cars.Cars.emplace_back(cartest::MakeCar("Car " + std::to_string(i), {i * 5.0f, 1, 0}));
  for (int i = 0; i < 2; ++i) {
    GameObject& b = GameObject::Create("Bike " + std::to_string(i));
    b.AddComponent<BikeControl>();
    bikes.Bikes.emplace_back(b);
  }
  // Three cars and index 0: a step back wraps to 2, and the step forward after it wraps from 2 to
  // 0.
  cars.PreviousCar();
  EXPECT_EQ(cars.currentCarIndex, 2);
  EXPECT_TRUE(cars.Cars[2]->gameObject().activeSelf());
  EXPECT_FALSE(cars.Cars[0]->gameObject().activeSelf());
  EXPECT_EQ(kit::car::Controller::PlayerTarget().get(), cars.Cars[2].get());
  cars.NextCar();
  EXPECT_EQ(cars.currentCarIndex, 0);
  bikes.CurrentBikeActive(1);
  // Despite its name bikeCount serves as the current index. It is set to 1, the last of two bikes,
  // so that NextBike has to wrap to 0.
  bikes.bikeCount = 1;
  bikes.NextBike();
  EXPECT_EQ(bikes.bikeCount, 0);
  EXPECT_TRUE(bikes.Bikes[0]->GetComponent<BikeControl>()->activeControl);
  EXPECT_FALSE(bikes.Bikes[1]->GetComponent<BikeControl>()->activeControl);
  EXPECT_FALSE(bikes.Bikes[1]->activeSelf());
}

TEST(BikeManager, HidesTheBikeFarAwayAndShowsItAgainWhenTheHeroReturns) {
  engine::testing::TestEngine t;
  GameObject& hero = GameObject::Create("Hero");
  GameObject& bike = GameObject::Create("Parked Bike");
  GameObject& model = GameObject::Create("Model");
  // The model is a child so that it can be hidden alone. The manager sits on the parent and needs
  // its later frames to notice the hero coming back.
  model.transform().SetParent(&bike.transform(), false);
  auto& manager = bike.AddComponent<BikeManager>();
  manager.player = Ref<GameObject>(hero);
  t.Step();
  // The switching distance lies between the two positions used: hidden at 50.5 m, shown again at
  // 49 m.
  hero.transform().SetPosition({0, 0, 50.5f});
  t.Step();
  EXPECT_FALSE(model.activeSelf());
  hero.transform().SetPosition({0, 0, 49});
  t.Step();
  EXPECT_TRUE(model.activeSelf());
}
