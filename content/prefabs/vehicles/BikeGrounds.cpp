/*
 * Builds one table of tyre behaviour per surface and hands it out as shared data. Build turns each
 * row of surfaces into a friction entry with its own skid sound, dust template and skid-mark
 * template, and makes the skid-mark manager template alongside. The templates hang under an
 * inactive root and belong to the scene, while the table is held in a static, so BikeGroundData
 * checks that they still exist before it reuses the table. Wheel friction and suspension data hold
 * no templates made here and are created once.
 */
#include "content/prefabs/vehicles/BikeGrounds.h"

#include "content/town/TownGrounds.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "vehicles/wheels/qvSkidmark.h"
#include "vehicles/wheels/qvSkidmarkManager.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// One row of the table in Build. `material` goes into the entry as its physics material, and
// `name` ends up in the names of the templates and in the key of the skid sound.
struct Surface {
  const char* name;
  std::shared_ptr<PhysicMaterial> material;
  float forwardStiffness, sidewaysStiffness, slip, damping, volume;
  Color markTone;  // the mark's colour; its alpha scales the slip's
  Color dust;      // zero alpha: no dust
};

GameObject& SkidmarkTemplate(Transform& parent, const Surface& s) {
  GameObject& go = GameObject::Create(std::string("Skidmarks ") + s.name);
  // Put under the inactive root before any component is added, so nothing on the template starts
  // running.
  go.transform().SetParent(&parent, false);
  go.AddComponent<MeshFilter>().SetMesh(std::make_shared<Mesh>(std::string("Skidmarks ") + s.name));
  // Vertex colours are black with the slip in alpha; the tone comes through the emission.
  auto material = Material::Create(ShaderKind::VertexColor, Color(1, 1, 1, s.markTone.a));
  material->SetName(std::string("Skidmark ") + s.name);
  material->SetColor(Material::kEmissionId, Color(s.markTone.r, s.markTone.g, s.markTone.b, 1));
  go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  go.AddComponent<qvSkidmark>();
  return go;
}

GameObject& DustTemplate(Transform& parent, const Surface& s) {
  GameObject& go = GameObject::Create(std::string("Tyre Dust ") + s.name);
  go.transform().SetParent(&parent, false);
  ParticleSystem& p = go.AddComponent<ParticleSystem>();
  auto& main = p.main();
  main.startLifetime = MinMaxCurve(0.8f, 1.6f);
  main.startSpeed = MinMaxCurve(0.3f, 1.2f);
  main.startSize = MinMaxCurve(0.5f, 1.1f);
  // Each particle's colour lies between the full tone and a darker, thinner one: the road's alpha
  // of 0.35 gives a range down to 0.35 * 0.6 = 0.21.
  main.startColor = MinMaxGradient(s.dust, Color(s.dust.r * 0.9f, s.dust.g * 0.9f, s.dust.b * 0.9f, s.dust.a * 0.6f));
  main.gravityModifier = -0.05f;
  // In world space the dust stays where it was thrown up instead of travelling with the wheel.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  main.maxParticles = 150;
  p.emission().rateOverTime = s.dust.a > 0 ? 30.0f : 0.0f;
  p.sizeOverLifetime().enabled = true;
  // Scales the start size over the particle's life: one born at 1.0 grows from 0.6 to 1.6 while
  // the colour below fades it out.
  p.sizeOverLifetime().size = MinMaxCurve(1, AnimationCurve::Linear(0, 0.6f, 1, 1.6f));
  p.colorOverLifetime().enabled = true;
  p.colorOverLifetime().color = Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  go.AddComponent<ParticleSystemRenderer>();
  go.AddComponent<qvParticleEmitter>();
  return go;
}

// Set by Build together with the table, so the two come from the same scene.
Ref<GameObject> managerTemplate;

std::shared_ptr<qvGroundData> Build() {
  const TownGrounds& g = TownGrounds::Get();
  // Entry 0 is also where an unknown surface falls back: the road.
  const Surface surfaces[] = {
      {"Road", g.road, 1.0f, 1.0f, 0.25f, 1, 0.55f, Color(0.03f, 0.03f, 0.03f, 0.85f), Color(0.75f, 0.75f, 0.75f, 0.35f)},
      {"Pavement", g.pavement, 0.95f, 0.95f, 0.25f, 1, 0.5f, Color(0.08f, 0.08f, 0.08f, 0.7f), Color(0.8f, 0.8f, 0.78f, 0.3f)},
      {"Grass", g.grass, 0.7f, 0.65f, 0.2f, 2, 0.35f, Color(0.32f, 0.24f, 0.12f, 0.55f), Color(0.55f, 0.45f, 0.3f, 0.6f)},
      {"Sand", g.sand, 0.6f, 0.55f, 0.15f, 3, 0.3f, Color(0.55f, 0.45f, 0.3f, 0.5f), Color(0.85f, 0.75f, 0.55f, 0.7f)},
  };
  GameObject& root = GameObject::Create("Bike Grounds");
  // The root alone is switched off. The templates under it keep their own switch on, so a copy
  // placed elsewhere is active without further steps.
  root.SetActive(false);  // templates only
  auto data = std::make_shared<qvGroundData>();
  for (const Surface& s : surfaces) {
    qvGroundData::GroundFrictions entry;
    entry.physicsMaterial = s.material;
    entry.forwardStiffness = s.forwardStiffness;
    entry.sidewaysStiffness = s.sidewaysStiffness;
    entry.slip = s.slip;
    entry.wheelDampingRate = s.damping;
    entry.volume = s.volume;
    entry.acSkid = AudioSynth::Make(std::string("tyre_skid_swish_") + s.name, 44100);
    entry.slipSmokePrefab = Ref<GameObject>(DustTemplate(root.transform(), s));
    entry.skidmark = SkidmarkTemplate(root.transform(), s).GetComponent<qvSkidmark>();
    data->groundFrictions.push_back(entry);
  }
  GameObject& manager = GameObject::Create("Skidmark Manager");
  manager.transform().SetParent(&root.transform(), false);
  manager.AddComponent<qvSkidmarkManager>();
  managerTemplate = Ref<GameObject>(manager);
  return data;
}

}  // namespace

std::shared_ptr<qvGroundData> BikeGroundData() {
  // One set per scene: a scene change takes the templates with it.
  static std::shared_ptr<qvGroundData> data;
  // Entry 0's skid mark stands for the whole set: the templates share one root, so when this Ref
  // is empty the set is built anew.
  if (!data || data->groundFrictions.empty() || !data->groundFrictions[0].skidmark) data = Build();
  return data;
}

Ref<GameObject> BikeSkidmarkManagerTemplate() {
  // Called for its effect: it makes or renews the templates, so the Ref returned next is never one
  // left from an earlier scene.
  BikeGroundData();
  return managerTemplate;
}

std::shared_ptr<qvWheelFrictionData> BikeWheelFrictionData() {
  static auto data = std::make_shared<qvWheelFrictionData>();
  return data;
}

// The spring and damper are set on first use; the other fields keep their defaults. Every caller
// gets the same object, so a change made through one bike reaches the others.
std::shared_ptr<qvSuspensionData> BikeSuspensionData() {
  static auto data = [] {
    auto d = std::make_shared<qvSuspensionData>();
    d->suspensionSpring = 30000;
    d->suspensionDamper = 3500;
    return d;
  }();
  return data;
}

}  // namespace content
