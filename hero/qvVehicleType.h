#pragma once
// The kinds of rideable vehicle. It sits below the vehicles so the hero's motor can answer
// what it rides without including them; qvVehicleAssistant::VehicleType names it.
namespace com::tarvel::games {

enum class qvVehicleType { None = 0, Car = 1, Helicopter = 2, Motorcycle = 3, RowingBoat = 4 };

}  // namespace com::tarvel::games
