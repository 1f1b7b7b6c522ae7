// The last places (the robot's and the motorcycle's spots, the car chase start, development
// viewpoints) and the ordered lists the town hands out.
#include "content/town/TownBuilder.h"

#include <string>

#include "content/town/TownPlaces.h"
#include "engine/core/Log.h"

namespace content {

using namespace engine;

void TownBuilder::BuildPlaces() {
  Place(*places_, "Spot Robot", {-40, kKerb, 66}, 180);
  Place(*places_, "Spot MotorCycle", {-47, kKerb, 7.5f}, 90);
  // The chase starts on the coast road heading east; the thief waits a block ahead.
  Place(*places_, "Mission CarChase", {-120, kStreet, -81.75f}, 90);
  Place(*places_, "Mission CarChase Thief", {-60, kStreet, -81.75f}, 90);

  struct View {
    Vector3 from, at;
  };
  const View views[] = {
      {{-120, 22, 0}, {-80, 0, 0}},             // above the crossing west of the start, where traffic queues
      {{10, 55, -340}, {50, 0, -130}},          // above the harbour
      {{250, 30, -75}, {320, 15, 110}},         // the fairground from its south-west corner
      {{-120, 90, -40}, {20, 20, 120}},         // over downtown
      {{-120, 12, -190}, {-220, 2, -110}},      // the beach from the water
      {{-300, 30, 100}, {-420, 5, 190}},        // over the jungle to the stunt clearing
      {{-150, 50, 190}, {60, 0, 320}},          // the airport
      {{300, 28, -270}, {300, 0, -110}},        // the warzone shore from the sea
      {{0, 260, -230}, {0, 0, 60}},             // the town from high above the harbour
  };
  static_assert(std::size(views) == places::kViewpoints.size());
  Transform& viewpoints = Group("Viewpoints", places_);
  for (std::size_t i = 0; i < places::kViewpoints.size(); ++i) {
    Transform& v = Place(viewpoints, places::kViewpoints[i], views[i].from);
    v.SetRotation(Quaternion::LookRotation(views[i].at - views[i].from));
    town_->viewpoints.emplace_back(v);
  }

  auto ordered = [&](std::string_view name) {
    Ref<Transform> t = town_->Place(name);
    // Every name in the lists is placed above; a gap here is a fault in this file.
    if (!t) Log::Error("Town: no place named '" + std::string(name) + "'");
    town_->teleportLocations.push_back(t);
  };
  for (std::string_view name : places::kTeleports) ordered(name);
  for (std::string_view name : places::kTeleportDrops) ordered(name);
}

}  // namespace content
