#include "content/prefabs/missions/StoryMissionPieces.h"

#include <stdexcept>

#include "content/TagsAndLayers.h"
#include "content/prefabs/world/TownPopulation.h"
#include "content/town/Town.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "missions/story/MissionManager.h"

namespace content::pieces {

using namespace engine;

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }



Town& NeedTown(std::string_view mission) {
  Ref<Town> town = Town::Find();
  if (!town) throw std::runtime_error(std::string(mission) + ": no town in the scene");
  return *town;
}

Transform& NeedPlace(Town& town, std::string_view name, std::string_view mission) {
  Ref<Transform> place = town.Place(name);
  if (!place) throw std::runtime_error(std::string(mission) + ": the town has no place '" + std::string(name) + "'");
  return *place;
}

// A mission root at the world origin, where the manager makes it: its children's local poses
// are world poses, as the missions' spots expect.
GameObject& Root(std::string_view name) { return GameObject::Create(name); }

GameObject& Node(const char* name, Transform& parent, const Vector3& at, float yaw) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

// A mission point: a trigger box where the pending step runs when the hero (or what he drives) arrives.
GameObject& Point(const char* name, Transform& parent, const Vector3& centre, const Vector3& size) {
  GameObject& go = Node(name, parent, centre);
  go.SetLayer(Layers::Triggers);
  BoxCollider& box = go.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  go.AddComponent<NewMissionTrigger>();
  return go;
}

GameObject& ShotCamera(const std::string& name, Transform& parent, const CutShot& shot) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(shot.from);
  go.transform().SetLocalRotation(Quaternion::LookRotation(shot.at - shot.from));
  Camera& lens = go.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  lens.SetFieldOfView(55);
  lens.SetDepth(5);  // above the gameplay cameras while it shows
  go.SetActive(false);
  return go;
}

// A cut-scene: camera cuts over the place, shown objects and signals to the mission.
PlayableDirector& StoryCutScene(const char* name, Transform& parent, const std::vector<CutShot>& shots,
                                std::vector<ActivationTrack> shown, std::vector<SignalMarker> signals) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  auto asset = std::make_shared<TimelineAsset>();
  asset->name = name;
  CameraTrack cuts;
  double t = 0;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    GameObject& lens = ShotCamera(std::string(name) + " Camera " + std::to_string(i + 1), go.transform(), shots[i]);
    cuts.clips.push_back({{t, shots[i].seconds}, Ref<GameObject>(lens)});
    t += shots[i].seconds;
  }
  asset->cameraTracks.push_back(cuts);
  asset->activationTracks = std::move(shown);
  if (!signals.empty()) asset->signalTracks.push_back({std::move(signals)});
  asset->fixedDuration = t;
  PlayableDirector& director = go.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(asset);
  director.SetExtrapolationMode(DirectorWrapMode::Hold);
  director.SetPlayOnAwake(true);
  // Made live, its object was switched on before it had its timeline.
  if (go.activeInHierarchy()) director.Play();
  return director;
}

ActivationTrack During(GameObject& target, double start, double seconds) {
  ActivationTrack track;
  track.target = Ref<GameObject>(target);
  track.clips = {{start, seconds}};
  track.postPlaybackState = ActivationPostPlayback::Inactive;
  return track;
}

GameObject& Person(const char* name, Transform& parent, const Vector3& at, float yaw, const Color& shirt,
                   bool seated) {
  GameObject& go = Node(name, parent, at, yaw);
  BuildFigure(go.transform(), shirt, {0.2f, 0.2f, 0.35f, 1}, {0.9f, 0.7f, 0.55f, 1}, seated ? 0.8f : 1);
  return go;
}


}  // namespace content::pieces
