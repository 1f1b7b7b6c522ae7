/*
 * Awake hands the hull's rigid body to the engine, and Setup assigns the player index, the
 * camera's layer and the colours. From then on LateUpdate reads the squared speed that the engine
 * sampled in its physics step and eases the camera's field of view towards the matching target.
 */
#include "vehicles/boats/Boat.h"
#include "engine/core/Log.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/boats/Engine.h"

using engine::Color;
using engine::Mathf;

void BoatData::SetController(engine::GameObject& object, Boat& b) {
  BoatObject = engine::Ref<engine::GameObject>(object);
  boat = engine::Ref<Boat>(b);
}

void Boat::Reflect(engine::TypeBuilder<Boat>& t) {
  t.Op("ColorizeInvoke", &Boat::ColorizeInvoke).Op("ResetPosition", &Boat::ResetPosition);
}

void Boat::Awake() {
  if (debugControl) Setup(1, false, RandomLivery());
  _spawnPosition = transform().localToWorldMatrix();
  // Engine applies no force and samples no speed until it has this body.
  if (engine) engine->RB = GetComponent<engine::Rigidbody>();
}

void Boat::Setup(int player, bool isHuman, const BoatLivery& livery) {
  (void)isHuman;
  // Players are numbered from 1 but indexed from 0: player 1 gets index 0 and the layer "Player1".
  _playerIndex = player - 1;
  if (cam) {
    const std::string layerName = "Player" + std::to_string(player);
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0)
      // Without the layer the camera keeps the one it has rather than falling to layer 0.
      engine::Log::Warning("Boat: no layer \"" + layerName + "\"; the camera keeps its layer", {this});
    else
      cam->gameObject().SetLayer(layer);
  }
  Colorize(livery);
}

void Boat::Colorize(const BoatLivery& livery) { Colorize(livery.primaryColor, livery.trimColor); }

void Boat::Colorize(const Color& primary, const Color& trim) {
  for (auto* r : {boatRenderer.get(), engineRenderer.get()})
    if (r)
      for (auto& m : r->materials()) m->SetColor(LiveryPrimary, primary);
  for (auto* r : {boatRenderer.get(), engineRenderer.get()})
    if (r)
      for (auto& m : r->materials()) m->SetColor(LiveryTrim, trim);
}

void Boat::ResetPosition() {
  if (auto rb = GetComponent<engine::Rigidbody>()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
  }
}

void Boat::EnteredWaypoint(int index, int) {
  // Waypoint 0 closes a lap; other indices change nothing.
  if (index != 0) return;
  ++LapCount;
  MatchComplete = true;
}

float Boat::TargetFieldOfView(float velocityMag) {
  // The input is a squared speed, so t reaches 1 at 200, about 14.1 units per second.
  const float t = Mathf::Clamp01(velocityMag * 0.005f);
  // Smoothstep between 80 and 100 degrees, flat at both ends: a squared speed of 50 gives t = 0.25
  // and about 83.1 degrees, and 100 gives 90.
  return 80 + (100 - 80) * (3 * t * t - 2 * t * t * t);
}

void Boat::LateUpdate() {
  if (!cam) return;
  const float v = engine ? engine->VelocityMag : 0;
  // _camFovVel carries the damping velocity from frame to frame, so it must persist between calls.
  cam->SetFieldOfView(Mathf::SmoothDamp(cam->fieldOfView(), TargetFieldOfView(v), _camFovVel, 0.5f, Mathf::Infinity,
                                        engine::Time::deltaTime()));
}
