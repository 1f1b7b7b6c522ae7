/*
 * Fits small helpers onto things the scene already holds, then gives the hero his PlayerEvents.
 * The figure and the barrels are found by object name and the ramp by its town place; a lookup
 * that fails drops its own helper and leaves the others standing. AddHeroHelpers looks once, so it
 * has to run after those objects and the place exist.
 */
#include "content/scenes/GameplayHeroHelpers.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "content/TagsAndLayers.h"
#include "content/town/Town.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/BendingTrail.h"
#include "hero/PlayerEvents.h"
#include "hero/RotationStabilizer.h"
#include "hero/vDamageAudio.h"

namespace content {

using namespace engine;

namespace {

// Without the melee AI there is no damage or death event to bind to, so the figure is left as it
// was, with no audio source added.
void SparringSounds(GameObject& figure) {
  auto ai = figure.GetComponent<com::tarvel::games::qvControlAIMelee>();
  if (!ai) return;
  AudioSource& source = figure.AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetSpatialBlend(1);
  auto& audio = figure.AddComponent<vDamageAudio>();
  audio.damageAudioClips = {AudioSynth::Make("punch_hit", 44100), AudioSynth::Make("body_hit", 44100)};
  ai->onReceiveDamage.Bind(Ref<Object>(audio), "OnReceiveDamage");
  ai->onDead.Bind(Ref<Object>(audio), "Dead");
}

// Past the kicker's lip, where a car comes down.
void LandingHold(GameObject& barrels) {
  GameObject& zone = GameObject::Create("Landing Stabilizer");
  zone.transform().SetParent(&barrels.transform(), false);
  // In the barrels' own frame the box reaches from z 5 to z 13, 2.5 to either side and from the
  // ground to 2 high.
  zone.transform().SetLocalPosition({0, 1, 9});
  zone.SetLayer(Layers::Triggers);
  BoxCollider& box = zone.AddComponent<BoxCollider>();
  box.SetSize({5, 2, 8});
  box.SetIsTrigger(true);
  zone.AddComponent<RotationStabilizer>();
}

void TrailTo(GameObject& hero, const Ref<Transform>& target) {
  GameObject& go = GameObject::Create("Target Trail");
  LineRenderer& line = go.AddComponent<LineRenderer>();
  // World space lets the points run between hero and target, wherever the line's own object
  // stands.
  line.SetUseWorldSpace(true);
  line.SetStartWidth(0.08f);
  line.SetEndWidth(0.08f);
  line.SetStartColor({0.2f, 0.9f, 1, 0.6f});
  line.SetEndColor({0.2f, 0.9f, 1, 0.2f});
  line.SetSharedMaterial(Material::Create(ShaderKind::Transparent, Color::white));
  auto& trail = go.AddComponent<BendingTrail>();
  trail.playerTrans = Ref<Transform>(hero.transform());
  trail.target = target;
  trail.obstacleMask = 1 << Layers::Default;
}

}  // namespace

void AddHeroHelpers(Town& town, GameObject& hero) {
  if (Ref<GameObject> figure = GameObject::Find("Sparring Figure")) SparringSounds(*figure);
  if (Ref<GameObject> barrels = GameObject::Find("Jump Barrels")) LandingHold(*barrels);
  if (Ref<Transform> ramp = town.Place("MiniGame MegaRamp")) TrailTo(hero, ramp);
  hero.AddComponent<PlayerEvents>();
}

}  // namespace content
