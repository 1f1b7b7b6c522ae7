#pragma once
// Every tag and layer the game's code names, with the layer numbers its masks are written
// against, and the layer collision matrix. Tags are plain strings to the engine; the list is
// here so content and tests spell them one way.
#include <array>
#include <string_view>

namespace content {

struct Layers {
  static constexpr int Default = 0;  // the town: ground, roads, buildings, walls (ground and wall casts)
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;  // a vehicle held in the hero's hand
  static constexpr int Water = 4;          // water volumes, tagged "Water"
  static constexpr int UI = 5;
  static constexpr int Player = 8;       // the hero and its hit colliders; vehicle entry triggers react to it
  static constexpr int Enemy = 9;        // what weapons and damage dealers hit: soldiers, enemies
  static constexpr int Pedestrian = 10;  // walkers: stop a dash, never block a vehicle exit
  static constexpr int Triggers = 11;    // zones that tell the hero where he is (home, rides): never ground or wall
  static constexpr int Props = 12;       // lamp posts, trees, bollards: block exits and dashes, are no ground
  static constexpr int WorldBounds = 13; // the walls round the map: stop every body, hidden from most casts
  static constexpr int BoatWheels = 14;  // the player's boat's wheel colliders: the only ones the boat floor holds
  static constexpr int BoatFloor = 15;   // the hidden floor under the harbour's surface the boat drives on
  static constexpr int Traffic = 17;     // traffic vehicles
  static constexpr int PlayerDetection = 18;  // the hero's trigger for the gameplay UI handler's vehicles
  static constexpr int PreparedVehicle = 19;  // those vehicles' enter triggers: met by that trigger, never by "Player"
  static constexpr int CreatureWater = 26;   // the ridden animals' water: a solid slab at the sea's surface
  static constexpr int RiddenCreature = 27;  // the ridden dolphin, crocodile and shark: the only ones it holds
  static constexpr int Door = 29;        // vehicle door colliders found by the rider's door probe
  static constexpr int Vehicle = 30;     // the player's vehicles and rides

  struct Entry {
    int layer;
    std::string_view name;
  };
  static constexpr std::array<Entry, 20> kNames{{
      {Default, "Default"},
      {TransparentFX, "TransparentFX"},
      {IgnoreRaycast, "Ignore Raycast"},
      {Water, "Water"},
      {UI, "UI"},
      {Player, "Player"},
      {Enemy, "Enemy"},
      {Pedestrian, "Pedestrian"},
      {Triggers, "Triggers"},
      {Props, "Props"},
      {WorldBounds, "World Bounds"},
      {BoatWheels, "Boat Wheels"},
      {BoatFloor, "Boat Floor"},
      {Traffic, "Traffic"},
      {PlayerDetection, "Player Detection"},
      {PreparedVehicle, "Prepared Vehicle"},
      {CreatureWater, "Creature Water"},
      {RiddenCreature, "Ridden Creature"},
      {Door, "Door"},
      {Vehicle, "Vehicle"},
  }};

  // Pairs that never collide; every other pair does. Queries ignore the matrix.
  struct Pair {
    int a, b;
  };
  static constexpr std::array<Pair, 2> kIgnoredPairs{{
      {IgnoreRaycast, Player},  // the vehicle in the hero's hand must not shove the hero
      {PreparedVehicle, Player},  // the hero controller's offers stay off the prepared vehicles
  }};
  // Layers that collide with nothing but the listed ones.
  static constexpr int kUIMask = 0;              // UI never touches the world
  static constexpr int kDoorMask = 1 << Player;  // doors answer only the hero walking up
  // The boat floor meets only the boats' wheels: the jet ski, swimmers and a car off the quay
  // pass through it into the water.
  static constexpr int kBoatFloorMask = 1 << BoatWheels;
  // The prepared vehicles' enter button comes from the hero's detection trigger alone.
  static constexpr int kPlayerDetectionMask = 1 << PreparedVehicle;
  // The creatures' water holds up only the ridden animals: the hero, boats, cars and traffic
  // pass through it into the sea's trigger volume.
  static constexpr int kCreatureWaterMask = 1 << RiddenCreature;

  // Names the layers and sets the matrix in the current engine's physics world.
  static void Apply();
};

struct Tags {
  static constexpr std::string_view Untagged = "Untagged";
  static constexpr std::string_view MainCamera = "MainCamera";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view PlayerDolphin = "PlayerDolphin";
  static constexpr std::string_view Enemy = "Enemy";
  static constexpr std::string_view Pedestrian = "Pedestrian";
  static constexpr std::string_view Robot = "Robot";
  static constexpr std::string_view TrafficCar = "TrafficCar";
  static constexpr std::string_view TrafficCarDoor = "TrafficCarDoor";
  static constexpr std::string_view DummyCar = "DummyCar";
  static constexpr std::string_view CPCCarDoor = "CPCCarDoor";
  static constexpr std::string_view Vehicle = "Vehicle";
  static constexpr std::string_view MotorCycle = "MotorCycle";
  static constexpr std::string_view Home = "Home";
  static constexpr std::string_view Buildings = "Buildings";
  static constexpr std::string_view WallRun = "WallRun";
  static constexpr std::string_view GrapplingTarget = "GrapplingTarget";
  static constexpr std::string_view Water = "Water";
  static constexpr std::string_view Bullet = "Bullet";
  static constexpr std::string_view Flare = "Flare";
  static constexpr std::string_view FinishPoint = "FinishPoint";
  static constexpr std::string_view Fail = "Fail";

  static constexpr std::array<std::string_view, 22> kAll{
      Untagged,        MainCamera, Player,     PlayerDolphin, Enemy,       Pedestrian, Robot,     TrafficCar,
      TrafficCarDoor,  DummyCar,   CPCCarDoor, Vehicle,       MotorCycle,  Home,       Buildings, WallRun,
      GrapplingTarget, Water,      Bullet,     Flare,         FinishPoint, Fail};
};

}  // namespace content
