#pragma once
// The pieces the story missions are built from: mission points, cut-scenes of camera shots, and
// fighters taken from the town's wave templates.
#include <string_view>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"

namespace content {

// The town's place `name`, or none (logged) when the town or the place is missing.
engine::Ref<engine::Transform> MissionPlace(std::string_view name);

// A mission point: an inactive trigger box on the "Triggers" layer with NewMissionTrigger, its
// base at `at`.
engine::GameObject& MissionPoint(engine::Transform& parent, const char* name, const engine::Vector3& at,
                                 const engine::Vector3& size = {5, 4, 5});

// One camera shot: from `from` looking at `at`, moving to `to` over its time (or standing when
// `to` is `from`).
struct Shot {
  engine::Vector3 from, at;
  double seconds = 3;
  engine::Vector3 to = from;
};
// A cut-scene of shots cut one after another, playing when its object comes on.
engine::PlayableDirector& CutScene(engine::Transform& parent, const char* name, const std::vector<Shot>& shots);

// Copies of the town's wave template `templateName` ("Wave Fighter", "Wave Gunner"), each under
// `group` at its point, facing `face`; each carries the template's lock-on target of kind "Enemy".
std::vector<engine::GameObject*> Fighters(engine::Transform& group, std::string_view templateName,
                                          const std::vector<engine::Vector3>& at, const engine::Vector3& face,
                                          int health);

// Moves its object from `from` to `to` over `seconds` while active, looking at `at`: a camera's
// move in a cut-scene.
class ShotMove : public engine::Behaviour {
  ENGINE_COMPONENT(ShotMove, engine::Behaviour)
 public:
  engine::Vector3 from, to, at;
  float seconds = 3;
  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace content
