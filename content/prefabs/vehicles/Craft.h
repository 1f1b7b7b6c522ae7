#pragma once
// The self-driving, flying and floating craft: the warzone jeep, the fairground tram, the
// helicopter, the airplane, the player's boat and the jet ski, and the police cars' sirens.
#include "engine/core/GameObject.h"

namespace content {

class Town;

// The jeep the landing ships carry: agent, tyres, seats, soldier template and wreck (inactive).
engine::GameObject& BuildWarzoneJeepTemplate();
// The fairground train on its "Tram Waypoint" stops of "Ride Tram", halting for the hero.
engine::GameObject* BuildTram(Town& town);
// The hero's helicopter: body, rotors, controller. `flying` leaves its controller on.
engine::GameObject& BuildHelicopter(const char* name, const engine::Vector3& at, const engine::Quaternion& rotation,
                                    bool flying);
// The airplane; parked ones stand with their controller off and their body at rest.
engine::GameObject& BuildAirplane(const char* name, const engine::Vector3& at, const engine::Quaternion& rotation,
                                  bool flying);
// The jet ski with its wave; parked ones as the airplane.
engine::GameObject& BuildJetSki(const char* name, const engine::Vector3& at, const engine::Quaternion& rotation,
                                bool riding);
// The player's boat: a car of the car kit riding on the boat floor, with its engine sound,
// livery, speed-widened view, foam and wake. Built inactive, as the template the rides clone.
engine::GameObject& BuildPlayerBoatTemplate();
// The hidden floor just under the water the boat's wheels roll on, over `centre` and `size`.
engine::GameObject& BuildBoatFloor(const engine::Vector3& centre, const engine::Vector3& size);
// A red and a blue lamp over `bar`, flashed by a siren on `car`.
void AddPoliceSiren(engine::GameObject& car, const engine::Vector3& red, const engine::Vector3& blue);

}  // namespace content
