#pragma once
// The town's traffic models, drawn from primitives: saloon, hatchback, van, taxi and police car.
// Each builder makes one inactive template the traffic system copies: a dynamic body on the
// root tagged "TrafficCar" on the traffic layer, one box collider round the whole car (pivot on
// the ground, nose along +Z) and its look. DressTrafficCar is the one place every model passes
// through last; the game's components of a traffic car (spawner, health, door trigger, outline)
// go there.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace content {

enum class TrafficModel { Saloon, Hatchback, Van, Taxi, PoliceCar };

engine::GameObject& BuildTrafficSaloon(const engine::Color& paint);
engine::GameObject& BuildTrafficHatchback(const engine::Color& paint);
engine::GameObject& BuildTrafficVan(const engine::Color& paint);
engine::GameObject& BuildTrafficTaxi();
engine::GameObject& BuildTrafficPoliceCar();

// Called by every builder above on the finished car.
void DressTrafficCar(engine::GameObject& car, TrafficModel model);

// The scene's templates: every model, the saloon and hatchback in a few paints, under one
// inactive group.
std::vector<engine::Ref<engine::GameObject>> BuildTrafficTemplates();

}  // namespace content
