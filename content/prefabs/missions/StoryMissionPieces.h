#pragma once
// The pieces the car chase, sniper, ship rescue and sky-wheel rescue are built from: the town's
// places (missing ones throw, which the manager logs as a failed load), the mission root at the
// origin, posed nodes, mission points, people, and cut-scenes of camera cuts with shown objects
// and signals to the mission.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace content {

class Town;

// Mission tuning the game tests read.
struct StoryTuning {
  static constexpr float kSniperSeconds = 45;  // a flying hero crosses the town in about half that
  static constexpr float kThiefSpeed = 55, kThiefSpeedWhenHit = 25;  // km/h
  static constexpr float kRamDamage = 0.25f;
  static constexpr float kBulletSeconds = 1.5f;
};

namespace pieces {

std::shared_ptr<engine::Material> Paint(const engine::Color& c);
Town& NeedTown(std::string_view mission);
engine::Transform& NeedPlace(Town& town, std::string_view name, std::string_view mission);
// A mission root at the world origin, where the manager makes it: its children's local poses
// are world poses, as the missions' spots expect.
engine::GameObject& Root(std::string_view name);
engine::GameObject& Node(const char* name, engine::Transform& parent, const engine::Vector3& at, float yaw = 0);
// A mission point: an active trigger box centred on `centre` where the pending step runs when
// the hero (or what he drives) arrives.
engine::GameObject& Point(const char* name, engine::Transform& parent, const engine::Vector3& centre,
                          const engine::Vector3& size);
struct CutShot {
  engine::Vector3 from, at;
  double seconds;
};
// Camera cuts over the place, objects shown while it plays and signals to the mission.
engine::PlayableDirector& StoryCutScene(const char* name, engine::Transform& parent, const std::vector<CutShot>& shots,
                                        std::vector<engine::ActivationTrack> shown = {},
                                        std::vector<engine::SignalMarker> signals = {});
engine::ActivationTrack During(engine::GameObject& target, double start, double seconds);
// A standing figure (seated: smaller), feet at `at`.
engine::GameObject& Person(const char* name, engine::Transform& parent, const engine::Vector3& at, float yaw,
                           const engine::Color& shirt, bool seated = false);

}  // namespace pieces
}  // namespace content
