// The edge of the world: walls round the whole map, from under the sea floor to high above
// anything that flies, and the net under the sea that puts back whatever falls out.
#include "content/town/TownBounds.h"
#include "content/town/TownBuilder.h"
#include "content/town/TownPlaces.h"
#include "engine/physics/BoxCollider.h"

namespace content {

using namespace engine;

void TownBuilder::BuildBounds() {
  constexpr float kBottom = TownBounds::kKillHeight, kTop = 1500;
  // Thick enough that nothing moving at game speeds passes through in one physics step.
  constexpr float kThickness = 40;
  Transform& group = Group("World Bounds", root_);
  TownBounds& bounds = group.gameObject().AddComponent<TownBounds>();
  bounds.west = Town::kWest;
  bounds.east = Town::kEast;
  bounds.south = Town::kSouth;
  bounds.north = Town::kNorth;
  town_->bounds = Ref<TownBounds>(bounds);

  const float height = kTop - kBottom, midY = (kTop + kBottom) / 2;
  const float wide = Town::kEast - Town::kWest + 2 * kThickness, deep = Town::kNorth - Town::kSouth + 2 * kThickness;
  const float midX = (Town::kWest + Town::kEast) / 2, midZ = (Town::kSouth + Town::kNorth) / 2;
  struct Wall {
    const char* name;
    Vector3 centre, size;
  } walls[] = {
      {"World Edge North", {midX, midY, Town::kNorth + kThickness / 2}, {wide, height, kThickness}},
      {"World Edge South", {midX, midY, Town::kSouth - kThickness / 2}, {wide, height, kThickness}},
      {"World Edge East", {Town::kEast + kThickness / 2, midY, midZ}, {kThickness, height, deep}},
      {"World Edge West", {Town::kWest - kThickness / 2, midY, midZ}, {kThickness, height, deep}},
  };
  for (const Wall& w : walls) {
    GameObject& wall = GameObject::Create(w.name);
    wall.transform().SetParent(&group, false);
    wall.transform().SetPosition(w.centre);
    wall.SetLayer(Layers::WorldBounds);
    wall.AddComponent<BoxCollider>().SetSize(w.size);
  }

  // The places a fallen hero is put back at: where the game itself puts him down.
  auto safe = [&](std::string_view name) {
    if (Ref<Transform> p = town_->Place(name)) bounds.safePlaces.push_back(p);
  };
  safe(places::kPlayerStart);
  for (std::string_view name : places::kTeleports) safe(name);
  for (std::string_view name : places::kTeleportDrops) safe(name);
}

}  // namespace content
