#pragma once
// The steps the seated car and the bus share: the inactive root, the door triggers, the four
// wheels on the car kit's controller and the assistant's common set-up with its game components.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"

namespace kit::car {
class Controller;
}
namespace com::tarvel::games {
class qvCarAssistant;
}

namespace content {

// Inactive until built, so the components' creation runs with everything in place; the root
// stands `rideHeight` over `position`.
engine::GameObject& SeatedVehicleRoot(const char* name, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, float rideHeight);

// A "CPCCarDoor" trigger that offers `seatName` of `entryName` to the hero walking up to it.
engine::GameObject& AddDoorTrigger(engine::Transform& vehicle, const char* name, const engine::Vector3& at,
                                   const engine::Vector3& size, const std::string& entryName,
                                   const std::string& seatName);

// Four wheels at `spots` (front two first): the front ones steer, the rear ones drive and brake.
void AddFourWheels(kit::car::Controller& controller, engine::Transform& vehicle, const engine::Vector3 (&spots)[4],
                   float radius, const engine::Vector3& tyreScale, const std::shared_ptr<engine::Material>& tyre,
                   std::optional<engine::JointSpring> spring = {});

// The camera views, the layers the ground and crash casts see, the dead reset, the health bar and
// the car camera settings with the exit position at `exitAt`.
void FinishSeatedVehicle(engine::GameObject& vehicle, com::tarvel::games::qvCarAssistant& assistant,
                         const engine::Vector3& exitAt);

}  // namespace content
