#pragma once
// The gameplay scenes' toolkit motorcycle: parked in a kerbside bay near the hero's start, the
// skins handler's current motorbike, and the camera state the hero rides it under.
#include "content/town/Town.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"

namespace content {

// In the nearest bay to `start` that no parked car, seated car or bus holds; none when there is none.
// Armed with a gun by the head lamp and a rocket pod on the tail, whose rockets blow up in
// `explosion`'s look (unarmed without it).
engine::GameObject* ParkToolkitMotorcycle(Town& town, const engine::Vector3& start, RQ_HeroPlayerSkinsHandler& skins,
                                          engine::GameObject* explosion = nullptr);
void AddMotorcycleCameraState(com::tarvel::games::qvThirdPersonCamera& rig);

}  // namespace content
