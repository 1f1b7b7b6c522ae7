/*
 * Gives the hero two grappling abilities, a hook and a rope, each split over two objects. The
 * ability component sits on the hero's root, while its rope component sits on a child made by
 * RopeObject. Each rope component is added first, because the ability is then handed a reference
 * to it. The root must already exist, and every call adds another full set, so call it once per
 * hero.
 */
#include "content/prefabs/hero/HeroGrapple.h"

#include "abilities/grapple/qvGrapplingHookMelee.h"
#include "abilities/grapple/qvGrapplingRopeShooter.h"
#include "abilities/grapple/qvHookSpringRope.h"
#include "abilities/grapple/qvSpringRope.h"
#include "content/TagsAndLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// A child of the hero holding a rope's line and the audio source its ability plays through.
GameObject& RopeObject(GameObject& hero, const char* name, const Color& colour) {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(Layers::Player);
  go.transform().SetParent(&hero.transform(), false);
  LineRenderer& line = go.AddComponent<LineRenderer>();
  // Points are world positions, so moving the hero does not drag them along, although the line is
  // his child.
  line.SetUseWorldSpace(true);
  // With no points the line draws nothing until some are set.
  line.SetPositionCount(0);
  line.SetStartColor(colour);
  line.SetEndColor(colour);
  line.SetSharedMaterial(Material::Create(ShaderKind::Unlit, colour));
  AudioSource& source = go.AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  return go;
}

}  // namespace

void AddGrappling(Hero& h) {
  GameObject& root = *h.root;
  GameObject& hookLine = RopeObject(root, "Hook Rope", {0.85f, 0.85f, 0.8f, 1});
  auto& hookRope = hookLine.AddComponent<qvHookSpringRope>();
  hookRope.ropeWidth = 0.04f;
  auto& hook = root.AddComponent<qvGrapplingHookMelee>();
  hook.springRope = Ref<qvHookSpringRope>(hookRope);
  // Throw and cancel share one on-screen button.
  hook.throwInput.mobile = "Hook";
  hook.cancelInput.mobile = "Hook";
  hook.useUnlimitedHook = false;  // counted, so the counter and the pickups matter
  hook.hookAmount = 5;
  hook.hookMaxAmount = 10;
  hook.acThrowHook = AudioSynth::Make("hook_throw_whoosh", 44100);
  hook.acStartGrappling = AudioSynth::Make("hook_pull_swoosh", 44100);

  GameObject& ropeLine = RopeObject(root, "Grappling Rope", {0.95f, 0.75f, 0.3f, 1});
  auto& springRope = ropeLine.AddComponent<qvSpringRope>();
  springRope.ropeWidth = 0.05f;
  auto& rope = root.AddComponent<qvGrapplingRopeShooter>();
  rope.springRope = Ref<qvSpringRope>(springRope);
  rope.aimInput.mobile = "RopeAim";
  // The same on-screen button as the hook's, so one press reaches both abilities' inputs.
  rope.cancelInput.mobile = "Hook";
  // A mask with one bit per layer: only Default is set, so Props is left out.
  rope.targetLayerMask = 1 << Layers::Default;
  rope.acStartGrappling = AudioSynth::Make("rope_pull_swoosh", 44100);
}

}  // namespace content
