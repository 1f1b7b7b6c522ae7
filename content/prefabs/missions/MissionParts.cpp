/*
 * Builds the shared mission pieces and hands them back for a mission builder to wire up. A missing
 * town place or fighter template is logged and answered with an empty result rather than thrown,
 * so callers must cope with one. CutScene lays its shots end to end on one timeline whose clips
 * switch the cameras on; a moving shot's camera carries ShotMove, which starts its travel afresh
 * each time it is enabled.
 */
#include "content/prefabs/missions/MissionParts.h"

#include <algorithm>
#include <memory>
#include <string>

#include "abilities/ai/qvControlAI.h"
#include "content/TagsAndLayers.h"
#include "content/town/Town.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kits/character/HealthController.h"
#include "missions/story/MissionManager.h"

namespace content {

using namespace engine;

Ref<Transform> MissionPlace(std::string_view name) {
  auto town = FindObjectOfType<Town>(true);
  Ref<Transform> place = town ? town->Place(name) : Ref<Transform>();
  if (!place) Log::Error("Mission: the town has no place '" + std::string(name) + "'");
  return place;
}

GameObject& MissionPoint(Transform& parent, const char* name, const Vector3& at, const Vector3& size) {
  GameObject& point = GameObject::Create(name);
  point.transform().SetParent(&parent, false);
  point.transform().SetLocalPosition(at);
  point.SetLayer(Layers::Triggers);
  auto& box = point.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(size);
  // The collider is centred half its height up, so the box stands on `at`: at the default height
  // of 4 it covers 0 to 4 above it.
  box.SetCenter({0, size.y / 2, 0});
  point.AddComponent<NewMissionTrigger>();
  point.SetActive(false);
  return point;
}

PlayableDirector& CutScene(Transform& parent, const char* name, const std::vector<Shot>& shots) {
  GameObject& holder = GameObject::Create(name);
  holder.transform().SetParent(&parent, false);
  auto asset = std::make_shared<TimelineAsset>();
  asset->name = name;
  CameraTrack cuts;
  double t = 0;
  int n = 0;
  for (const Shot& s : shots) {
    GameObject& cam = GameObject::Create("Shot " + std::to_string(++n));
    cam.transform().SetParent(&holder.transform(), false);
    cam.transform().SetPosition(s.from);
    cam.transform().LookAt(s.at);
    Camera& lens = cam.AddComponent<Camera>();
    lens.SetDepth(5);  // over the hero's camera, should it still be on
    lens.SetClearFlags(CameraClearFlags::Skybox);
    lens.SetFarClipPlane(900);
    if (!(s.to == s.from)) {
      ShotMove& move = cam.AddComponent<ShotMove>();
      move.from = s.from;
      move.to = s.to;
      move.at = s.at;
      move.seconds = static_cast<float>(s.seconds);
    }
    // Off until its clip plays; left on, every shot's camera would draw at the same depth.
    cam.SetActive(false);
    cuts.clips.push_back({{t, s.seconds}, Ref<GameObject>(cam)});
    t += s.seconds;
  }
  asset->cameraTracks.push_back(std::move(cuts));
  asset->fixedDuration = t;
  PlayableDirector& director = holder.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(asset);
  director.SetPlayOnAwake(true);
  director.SetExtrapolationMode(DirectorWrapMode::Hold);
  return director;
}

std::vector<GameObject*> Fighters(Transform& group, std::string_view templateName, const std::vector<Vector3>& at,
                                  const Vector3& face, int health) {
  std::vector<GameObject*> made;
  GameObject* source = nullptr;
  // Switched-off objects are searched too, because the template is one; a live fighter of the same
  // name is passed over.
  for (const auto& ai : FindObjectsOfType<com::tarvel::games::qvControlAI>(true))
    if (ai->gameObject().name() == templateName && !ai->gameObject().activeSelf()) {
      source = &ai->gameObject();
      break;
    }
  if (!source) {
    Log::Error("Mission: no fighter template '" + std::string(templateName) + "' in the town");
    return made;
  }
  for (const Vector3& p : at) {
    GameObject& g = Instantiate(*source, &group, false);
    g.transform().SetPosition(p);
    Vector3 look = face - p;
    look.y = 0;
    // Turned about the vertical only. A point within 0.1 of `face` on the level has no usable
    // direction and keeps the rotation it was copied with.
    if (look.sqrMagnitude() > 0.01f) g.transform().SetRotation(Quaternion::LookRotation(look.normalized()));
    if (auto body = g.GetComponent<kit::chr::HealthController>()) {
      body->maxHealth = health;
      body->ResetHealth();
    }
    g.SetActive(true);  // shown with its group
    made.push_back(&g);
  }
  return made;
}

void ShotMove::OnEnable() {
  elapsed_ = 0;
  transform().SetPosition(from);
  transform().LookAt(at);
}

void ShotMove::Update() {
  elapsed_ += Time::deltaTime();
  // Clamped so the camera rests at `to` once its time is up; 1.75 of 3.5 seconds gives 0.5. Zero
  // or negative seconds go straight to the end instead of dividing by zero.
  const float k = seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1;
  transform().SetPosition(Vector3::Lerp(from, to, k));
  transform().LookAt(at);
}

}  // namespace content
