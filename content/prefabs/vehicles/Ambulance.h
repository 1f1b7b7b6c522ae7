#pragma once
// The ambulance of the ambulance levels: a drivable car in white with a red cross and a light bar,
// two rear doors on hinges (closed at local (-90, 0, 0), as the level's door moves expect), a
// stretcher that slides out behind it, and one patient model per level number lying on the
// stretcher, all hidden until the patient is loaded.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

class AmbulanceManager;

namespace content {

struct Ambulance {
  engine::GameObject* root = nullptr;
  engine::Transform* leftDoor = nullptr;
  engine::Transform* rightDoor = nullptr;
  engine::Transform* stretcher = nullptr;
  AmbulanceManager* manager = nullptr;
};

// Built under `parent` (keep it inactive, so nothing wakes before the level is made).
Ambulance BuildAmbulance(const char* name, engine::Transform& parent, const engine::Vector3& position,
                         const engine::Quaternion& rotation, int patients);

// A casualty lying on the ground: a figure on its back.
engine::GameObject& LyingFigure(const char* name, engine::Transform& parent, const engine::Vector3& local,
                                const engine::Color& shirt);

}  // namespace content
