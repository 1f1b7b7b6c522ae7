#pragma once
// Names of the town's places: objects that missions, mini-games, rides and the hero's teleport
// find by name. Each is an empty object posed where the thing happens (facing the way a
// player or vehicle put there should face), unless it says otherwise.
#include <array>
#include <string_view>

namespace content::places {

// The hero's teleport locations, in index order (the analytics event of each is its last word).
inline constexpr std::array<std::string_view, 6> kTeleports{"Teleport Beach",   "Teleport Airport",
                                                            "Teleport Home",    "Teleport BottleShooting",
                                                            "Teleport OffRoad", "Teleport DuckShooting"};
// After them: drop points along the shore, where the hero lands after a water ride.
inline constexpr std::array<std::string_view, 5> kTeleportDrops{"Teleport Drop 1", "Teleport Drop 2", "Teleport Drop 3",
                                                                "Teleport Drop 4", "Teleport Drop 5"};

inline constexpr std::string_view kPlayerStart = "Player Start";
// In a street below the roof anchor nearest the start, with that anchor in sight (set by the
// gameplay scene once the town stands).
inline constexpr std::string_view kHookStart = "Hook Start";
// On a sidewalk a few metres before an end of the longest wall-run wall, facing along it at a
// slant toward it (the scripted wall run starts here).
inline constexpr std::string_view kWallRunStart = "WallRun Start";

// Structures that code shows and hides as a whole.
inline constexpr std::string_view kBank = "Bank";
inline constexpr std::string_view kFerrisWheel = "FerrisWheel";
inline constexpr std::string_view kHome = "Home";
inline constexpr std::string_view kHomeTrigger = "Home Trigger";  // trigger tagged "Home" at the door

inline constexpr std::array<std::string_view, 11> kMissions{
    "Mission BankRobbery",     "Mission DrugDeal",        "Mission CarChase",
    "Mission CarChase Thief",  "Mission Sniper",          "Mission Sniper Victim",
    "Mission ShipRescue Boat", "Mission ShipRescue Girl", "Mission ShipRescue Finish",
    "Mission SkyWheel Girl",   "Mission SkyWheel Drop"};

inline constexpr std::array<std::string_view, 10> kMiniGames{
    "MiniGame BottleShooting",  "MiniGame DuckShooting",       "MiniGame FishCatching",       "MiniGame SharkCatching",
    "MiniGame JungleStunt Car", "MiniGame JungleStunt Course", "MiniGame JungleStunt Camera", "MiniGame MegaRamp",
    "MiniGame CarParking",      "MiniGame TankMission"};

// Fairground rides by ride type; each has a child "Trigger" (a trigger box where the hero is
// offered the ride) and a child "Exit" (where the hero steps off).
inline constexpr std::array<std::string_view, 11> kRides{
    "Ride RollerCooster", "Ride Tram",     "Ride FerrisWheel", "Ride CircularJhula", "Ride Octopus",   "Ride FreeFall",
    "Ride SkyDrop",       "Ride Scambler", "Ride CupJhula",    "Ride WaterSlide",    "Ride ChairCable"};
// The fairground train's stops, in driving order (children of "Ride Tram"), and where the hero
// gets off it.
inline constexpr std::array<std::string_view, 6> kTramWaypoints{
    "Tram Waypoint 1", "Tram Waypoint 2", "Tram Waypoint 3", "Tram Waypoint 4", "Tram Waypoint 5", "Tram Waypoint 6"};
inline constexpr std::string_view kTramExit = "Tram Exit";

// Where parked creatures, robots and rides wait for the hero.
inline constexpr std::array<std::string_view, 10> kSpots{
    "Spot Robot",     "Spot Dino", "Spot Bull",           "Spot Gorilla", "Spot Helicopter",
    "Spot Crocodile", "Spot Boat", "Spot BottleShooting", "Spot Tram",    "Spot MotorCycle"};

// The warzone: the soldiers' target, craft spawn points out at sea or in the air each paired
// with a landing point on the shore, and the jeeps' inland destinations and return points.
inline constexpr std::string_view kWarzoneTarget = "Warzone Target";
// The rocket tower at the shore's east end, looking west along the sand.
inline constexpr std::string_view kWarzoneRocketTower = "Warzone Rocket Tower";
inline constexpr std::array<std::string_view, 2> kWarzoneShipSpawns{"Warzone Ship Spawn 1", "Warzone Ship Spawn 2"};
inline constexpr std::array<std::string_view, 2> kWarzoneShipLandings{"Warzone Ship Landing 1",
                                                                      "Warzone Ship Landing 2"};
inline constexpr std::array<std::string_view, 3> kWarzoneBoatSpawns{"Warzone Boat Spawn 1", "Warzone Boat Spawn 2",
                                                                    "Warzone Boat Spawn 3"};
inline constexpr std::array<std::string_view, 3> kWarzoneBoatLandings{
    "Warzone Boat Landing 1", "Warzone Boat Landing 2", "Warzone Boat Landing 3"};
inline constexpr std::array<std::string_view, 2> kWarzoneHelicopterSpawns{"Warzone Helicopter Spawn 1",
                                                                          "Warzone Helicopter Spawn 2"};
inline constexpr std::array<std::string_view, 2> kWarzoneHelicopterLandings{"Warzone Helicopter Landing 1",
                                                                            "Warzone Helicopter Landing 2"};
inline constexpr std::array<std::string_view, 3> kWarzoneJeepDestinations{
    "Warzone Jeep Destination 1", "Warzone Jeep Destination 2", "Warzone Jeep Destination 3"};
inline constexpr std::array<std::string_view, 2> kWarzoneJeepReturns{"Warzone Jeep Return 1", "Warzone Jeep Return 2"};

// Development camera poses, in key order (1 to 9).
inline constexpr std::array<std::string_view, 9> kViewpoints{
    "Viewpoint Street", "Viewpoint Harbour", "Viewpoint Fairground", "Viewpoint Downtown", "Viewpoint Beach",
    "Viewpoint Jungle", "Viewpoint Airport", "Viewpoint Warzone",    "Viewpoint Overview"};

}  // namespace content::places
