/*
 * Checks the toolkit's sound players, particle helpers and image functions against the engine
 * components they control. The sound players set pitch and clip on an AudioSource, the emitter
 * scales rates and bursts that were configured beforehand, and the particle player waits for its
 * effect to end before it switches its object off. The particle objects are built inactive,
 * because the helpers have to start from a fully configured system.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "shell/toolkit/KVXUI.h"
#include "shell/toolkit/qvAudioClipListPlayer.h"
#include "shell/toolkit/qvAudioClipPlayer.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "shell/toolkit/qvParticlePlayer.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

AudioClipPtr Clip(const char* name) { return AudioClip::Create(name, 4800, 1, 48000); }

TEST(AudioPlayers, PitchRangeAndEmptyLists) {
  TestEngine t;
  GameObject& go = GameObject::Create("Sound");
  AudioSource& source = go.AddComponent<AudioSource>();
  qvAudioClipPlayer& player = go.AddComponent<qvAudioClipPlayer>();
  player.Source = Ref<AudioSource>(source);
  player.clip = Clip("hit");
  // A range of 0 fixes the pitch at exactly 1. The 0.2 used below allows 1 - 0.2 to 1 + 0.2, so
  // repeated plays are held to 0.8 and 1.2.
  player.pitchRange = 0;
  player.Play();
  EXPECT_FLOAT_EQ(source.pitch(), 1);
  EXPECT_TRUE(player.IsPlaying());
  player.pitchRange = 0.2f;
  for (int i = 0; i < 20; ++i) {
    player.Play();
    EXPECT_GE(source.pitch(), 0.8f);
    EXPECT_LE(source.pitch(), 1.2f);
  }
  player.StopAudio();
  EXPECT_FALSE(player.IsPlaying());

  qvAudioClipListPlayer& list = go.AddComponent<qvAudioClipListPlayer>();
  list.Play();  // no source, no list
  list.Source = Ref<AudioSource>(source);
  list.audioClipList = std::make_shared<qvAudioClipListSO>();
  // The list now exists but is empty, so there is no clip to pick and the source must stay silent.
  list.Play();
  EXPECT_FALSE(source.isPlaying());
  list.audioClipList->list = {Clip("a"), Clip("b"), Clip("c")};
  std::set<std::string> heard;
  // Sixty plays give all three clips ample chance to come up, and the set keeps each name once.
  for (int i = 0; i < 60; ++i) {
    list.Play();
    heard.insert(source.clip()->name());
  }
  EXPECT_EQ(heard.size(), 3u);
}

TEST(ParticleEmitter, EmitMultiplyScalesTheConfiguredRates) {
  TestEngine t;
  GameObject& go = GameObject::Create("Exhaust");
  go.SetActive(false);
  ParticleSystem& ps = go.AddComponent<ParticleSystem>();
  ps.emission().rateOverTime = 10;
  ps.emission().rateOverDistance = 2;
  qvParticleEmitter& emitter = go.AddComponent<qvParticleEmitter>();
  go.SetActive(true);
  // Becoming active turns emission off, so nothing is emitted until a multiplier arrives.
  EXPECT_FALSE(ps.emission().enabled);
  emitter.EmitMultiply(2);
  EXPECT_TRUE(ps.emission().enabled);
  EXPECT_FLOAT_EQ(ps.emission().rateOverTime.constant(), 20);
  EXPECT_FLOAT_EQ(ps.emission().rateOverDistance.constant(), 4);
  // The factor applies to the configured rate and not to the last result: 10 x 1 gives 10, where
  // building on the previous 20 would give 20.
  emitter.EmitMultiply(1);
  EXPECT_FLOAT_EQ(ps.emission().rateOverTime.constant(), 10);
  emitter.EmitMultiply(0);
  EXPECT_FALSE(ps.emission().enabled);
}

TEST(ParticleEmitter, BurstsEmitScaledCounts) {
  TestEngine t;
  GameObject& go = GameObject::Create("Splash");
  go.SetActive(false);
  ParticleSystem& ps = go.AddComponent<ParticleSystem>();
  ps.main().playOnAwake = false;
  ps.emission().bursts = {ParticleBurst(0, 10)};
  qvParticleEmitter& emitter = go.AddComponent<qvParticleEmitter>();
  go.SetActive(true);
  // Clearing first leaves only the particles of the call below: a burst of 10 times 1.5 is 15.
  ps.Clear();
  emitter.EmitMultiply(1.5f);
  EXPECT_EQ(ps.particleCount(), 15);
}

TEST(ParticlePlayer, EndsItselfOnceTheParticlesAndSoundAreDone) {
  TestEngine t;
  GameObject& go = GameObject::Create("Boom");
  go.SetActive(false);
  ParticleSystem& outer = go.AddComponent<ParticleSystem>();
  outer.main().loop = false;
  outer.main().duration = 0.3f;
  outer.main().startLifetime = 0.5f;
  outer.main().playOnAwake = false;
  GameObject& child = GameObject::Create("Sparks");
  child.transform().SetParent(&go.transform(), false);
  ParticleSystem& inner = child.AddComponent<ParticleSystem>();
  inner.main().loop = false;
  inner.main().duration = 0.5f;
  // The child can live for 0.5 + 1.0 = 1.5 s and the outer system for 0.3 + 0.5 = 0.8 s, so a
  // player that watched only its own system would end too early.
  inner.main().startLifetime = 1.0f;
  inner.main().playOnAwake = false;
  qvParticlePlayer& player = go.AddComponent<qvParticlePlayer>();
  player.useAutoDestroy = true;
  int finished = 0;
  player.OnFinishAction.AddListener([&] { ++finished; });
  go.SetActive(true);
  player.Play();
  player.Play();  // only the second end check runs
  // The run is capped at 200 steps, so an effect that never ends fails here instead of hanging.
  ASSERT_TRUE(t.RunUntil([&] { return !go.activeSelf(); }, 200));
  EXPECT_FALSE(inner.IsAlive(true));
  // Two calls to Play still give one finish event.
  EXPECT_EQ(finished, 1);
}

TEST(KVXUI, AlphaOnlyChangesWhenItDiffers) {
  TestEngine t;
  Image& image = GameObject::CreateWith<RectTransform>("Image").AddComponent<Image>();
  image.color = {0.2f, 0.4f, 0.6f, 0.5f};
  KVXUI::SetAlpha(&image, 0.25f);
  EXPECT_EQ(image.color, Color(0.2f, 0.4f, 0.6f, 0.25f));
  // The separate alpha argument wins over the colour's own: 1 becomes 0.9.
  KVXUI::SetSprite(&image, Sprites::Get("Circle"), Color(1, 0, 0, 1), 0.9f);
  EXPECT_EQ(image.color, Color(1, 0, 0, 0.9f));
  KVXUI::ClearSprite(&image);
  EXPECT_FALSE(image.sprite);
  // Clearing keeps the red and only drops alpha to 0, so an image without a sprite does not show
  // as a plain block.
  EXPECT_EQ(image.color, Color(1, 0, 0, 0));
  // A null image must be ignored. The cast gives the null pointer the Image type the call needs.
  KVXUI::SetAlpha(static_cast<Image*>(nullptr), 1);
}

}  // namespace
