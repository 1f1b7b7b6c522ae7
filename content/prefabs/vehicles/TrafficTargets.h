#pragma once
// Parked cars in the kerbside bays and a sparring figure. A parked car is no traffic: the rings
// never count or despawn it. Its root carries the car's record (TrafficCarSpawner) and its
// parked marker (DummyRobots); its "Body" child is the solid, outlined car the crosshair takes
// (tag "TrafficCar", traffic layer). A plain car's door trigger is a child; a reward car (also a
// CarHandler) is its own door, so the prompts find the handler and record on what they touch.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace content {

// A wreck copy template carrying the explosion `explosion` (an inactive template).
engine::GameObject& BuildCarWreckTemplate(engine::GameObject& explosion);
// The skins handler's dummy vehicles: inactive whole cars that blow up with the wreck's explosion.
std::vector<engine::Ref<engine::GameObject>> BuildDummyVehicleTemplates(engine::GameObject& wreck);
enum class ParkedKind { Plain, Reward, Tank };
struct ParkedCar {
  const char* name;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Color paint;
  ParkedKind kind = ParkedKind::Plain;
  int picture = 0;  // the car's picture in the vehicle reward panel
};
engine::GameObject& BuildParkedCar(const ParkedCar& car, engine::GameObject& wreck);
// The car's picture for the vehicle reward panel, registered under "Parked " + its name.
std::shared_ptr<const engine::Sprite> ParkedCarPicture(const ParkedCar& car);
// A figure tagged "Enemy" on the enemy layer that the hero's powers can burn.
engine::GameObject& BuildSparringFigure(const engine::Vector3& position, const engine::Quaternion& rotation);

}  // namespace content
