/*
 * Gives a motorcycle one seat node and a standing point on either side, and lists both in its
 * qvVehicleGetOnOff. The two entries share the seat and camera state and differ in side and point.
 */
#include "content/prefabs/vehicles/BikeEntryPoints.h"

#include "content/prefabs/PrimitivePart.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

void AddBikeEntryPoints(GameObject& bike, const Vector3& seat, const std::string& cameraState, float sideDistance) {
  // A bike that already has the component keeps its entry points as they are, so a second call
  // adds no duplicates.
  if (bike.GetComponent<qvVehicleGetOnOff>()) return;
  auto& getOnOff = bike.AddComponent<qvVehicleGetOnOff>();
  Transform& t = bike.transform();
  GameObject& seatNode = ChildNode("Seat", t, seat);
  for (EntrySide side : {EntrySide::Left, EntrySide::Right}) {
    const float x = side == EntrySide::Left ? -sideDistance : sideDistance;
    // He stands beside the seat facing the bike's nose, and gets off there again.
    GameObject& point = ChildNode(side == EntrySide::Left ? "Entry Point L" : "Entry Point R", t, {x, 0, seat.z});
    EntryPoint p;
    p.point = Ref<Transform>(point.transform());
    p.seat = Ref<Transform>(seatNode.transform());
    p.side = side;
    p.cameraState = cameraState;
    getOnOff.entryPoints.push_back(p);
  }
}

}  // namespace content
