/*
 * Assembles the sky wheel rescue under one root and stores references to its pieces in the
 * mission's fields. The town's wheel is copied and posed first, then its highest car is swapped
 * for an open gondola. The girl, her trigger, the glow and the hero's pose after the pick are
 * placed from her town place, the drop trigger and closing scene from the drop place. The glow,
 * the drop trigger and the closing scene are left switched off.
 */
#include "content/prefabs/missions/StoryMissions.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/missions/StoryMissionPieces.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "missions/story/SkyWheelMission.h"

namespace content {

using namespace engine;
using namespace pieces;

namespace {

// The top car's box gives way to an open gondola: a floor, two side walls and a roof, open to
// the front and back so the hero can fly in beside her.
Vector3 OpenTopGondola(Transform& wheel) {
  Transform* top = nullptr;
  for (int i = 0; i < wheel.childCount(); ++i) {
    Transform* c = &wheel.GetChild(i);
    if (c->gameObject().name() == "Wheel Car" && (!top || c->position().y > top->position().y)) top = c;
  }
  if (!top) return {};
  // Read before the car goes, since the gondola takes its centre, size and paint.
  const Vector3 centre = top->position(), size = top->lossyScale();
  std::shared_ptr<Material> paint;
  if (auto renderer = top->GetComponent<MeshRenderer>()) paint = renderer->sharedMaterial();
  top->gameObject().SetActive(false);  // gone at the end of the frame; the copy is still being made
  Destroy(&top->gameObject());
  GameObject& gondola = Node("Wheel Gondola", wheel, centre - wheel.position());
  constexpr float kFloor = 0.2f, kWall = 0.15f;
  const float h = size.y, w = size.x, d = size.z;
  auto slab = [&](const char* name, const Vector3& at, const Vector3& s) {
    PrimitivePart(PrimitiveType::Cube, name, gondola.transform(), at, s, paint).AddComponent<BoxCollider>();
  };
  // With h = 2 the floor fills -1 to -0.8, the roof fills 0.8 to 1, and the sides are 1.6 high,
  // just closing the gap between them. The outside keeps the size of the old car.
  slab("Gondola Floor", {0, -h / 2 + kFloor / 2, 0}, {w, kFloor, d});
  slab("Gondola Roof", {0, h / 2 - kFloor / 2, 0}, {w, kFloor, d});
  for (float side : {-1.0f, 1.0f}) slab("Gondola Side", {side * (w / 2 - kWall / 2), 0, 0}, {kWall, h - 2 * kFloor, d});
  return centre + Vector3(0, -h / 2 + kFloor, 0);
}

ControllerPtr StuckGirlAnimator() {
  // Made on the first call and shared by every later one, so a change to it reaches each girl
  // animated with it.
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Stuck Girl";
    c->parameters = {AnimatorControllerParameter::Trigger(SkyWheelMission::kInHands)};
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.defaultState = "Waving";
    AnimatorState waving;
    waving.name = "Waving";
    AnimatorStateTransition carried;
    carried.destination = "Carried";
    // This trigger is the only way out of Waving, and Carried has no transition back, so once
    // picked up she stays in it.
    carried.conditions = {{AnimatorConditionMode::If, SkyWheelMission::kInHands, 0}};
    carried.duration = 0.2f;
    waving.transitions = {carried};
    AnimatorState held;
    held.name = "Carried";
    base.states = {waving, held};
    c->layers.push_back(base);
    return ControllerPtr(c);
  }();
  return controller;
}


}  // namespace

// The town and its three places are looked up before the root is made. NeedTown and NeedPlace
// throw when one is missing, so a failed lookup leaves no half-made mission behind.
GameObject& BuildSkyWheelMission() {
  const std::string_view kName = "SkyWheelMission";
  Town& town = NeedTown(kName);
  Transform* girlPlace = &NeedPlace(town, places::kMissions[9], kName);
  Transform* drop = &NeedPlace(town, places::kMissions[10], kName);
  Transform* townWheel = &NeedPlace(town, places::kFerrisWheel, kName);
  GameObject& root = Root(kName);
  Transform& r = root.transform();
  auto& mission = root.AddComponent<SkyWheelMission>();
  mission.levelsStartInstruction =
      "A girl is stuck at the top of the sky wheel. Fly up to her, take her in your arms and bring her down to "
      "the plaza.";

  // The wheel she is stuck on, built as the town's (which the mission hides while it runs).
  Transform& wheel = Instantiate(townWheel->gameObject(), &r).transform();
  wheel.gameObject().SetName("Stuck Wheel");
  wheel.SetPositionAndRotation(townWheel->position(), townWheel->rotation());
  wheel.gameObject().SetActive(true);
  // Must follow the posing above: the top car is chosen by world height, and the gondola is placed
  // from world positions.
  OpenTopGondola(wheel);

  const Vector3 at = girlPlace->position();
  GameObject& girl = Person("Stuck Girl", r, at, girlPlace->eulerAngles().y, {0.95f, 0.4f, 0.6f, 1});
  girl.AddComponent<Animator>().SetRuntimeAnimatorController(StuckGirlAnimator());
  mission.stuckGirlTrans = Ref<Transform>(girl.transform());
  mission.stuckGirlAnimator = girl.GetComponent<Animator>();
  // Reaching her: a trigger over her and the space in front of the gondola's open side.
  mission.girlPoint = Ref<GameObject>(Point("Girl Point", r, at + Vector3(0, 1, 0) + girlPlace->forward() * 1.2f, {3, 3, 4.5f}));
  GameObject& help = Node("Help Glow", r, at + Vector3(0, 2.3f, 0));
  PrimitivePart(PrimitiveType::Sphere, "Glow", help.transform(), {}, {0.5f, 0.5f, 0.5f},
                Material::Create(ShaderKind::Unlit, {1, 0.4f, 0.7f, 1}));
  help.SetActive(false);
  mission.girlPsObj = Ref<GameObject>(help);
  // Carried across the hero's arms.
  mission.girlTransformDeatils = Ref<Transform>(Node("Girl In Arms", r, {0, -0.9f, 0.35f}, 90).transform());
  // Just in front of the gondola's open side, hovering.
  mission.playerPosAfterGirlPick =
      Ref<Transform>(Node("Player After Pick", r, at + girlPlace->forward() * 2.2f).transform());
  // Point centres its box on the position given, so 2 up with a height of 5 it reaches from 0.5
  // below the drop place to 4.5 above it.
  GameObject& dropPoint = Point("Drop Point", r, drop->position() + Vector3(0, 2, 0), {8, 5, 8});
  dropPoint.SetActive(false);
  mission.finalDropPoint = Ref<Transform>(dropPoint.transform());
  AudioSource& voice = root.AddComponent<AudioSource>();
  voice.SetClip(AudioSynth::Make("briefing_jingle", 44100));
  voice.SetPlayOnAwake(false);
  mission.startInstructionAS = Ref<AudioSource>(voice);

  const Vector3 out = girlPlace->forward();
  mission.playableDirector = Ref<PlayableDirector>(
      StoryCutScene("Intro", r,
               {{at + out * 30 + Vector3(0, -12, 0), at + Vector3(0, 1, 0), 2.5},
                {at + out * 5 + Vector3(1.5f, 0.5f, 0), at + Vector3(0, 1.4f, 0), 2.5}}));
  PlayableDirector& last =
      StoryCutScene("Outro", r, {{drop->position() + Vector3(6, 3, -8), drop->position() + Vector3(0, 1, 0), 3}});
  // The girl safe on the plaza in the closing shot.
  GameObject& safe = Person("Girl Safe", last.transform(), drop->position() + Vector3(1, 0, 0), 180,
                            {0.95f, 0.4f, 0.6f, 1});
  safe.SetActive(false);
  // The safe girl is a child of the finished cut-scene, so her track cannot be passed to
  // StoryCutScene. It is added to a copy of the timeline, which then replaces the first, and lasts
  // 3 seconds like the shot.
  auto asset = std::make_shared<TimelineAsset>(*last.playableAsset());
  asset->activationTracks.push_back(During(safe, 0, 3));
  last.SetPlayableAsset(asset);
  // StoryCutScene leaves its object on and its director set to play on awake; switched off, the
  // scene waits until its object is turned on.
  last.gameObject().SetActive(false);
  mission.secondCutScene = Ref<PlayableDirector>(last);
  return root;
}

}  // namespace content
