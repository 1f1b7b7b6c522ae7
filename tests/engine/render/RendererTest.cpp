// Materials and renderers: shared assets versus per-renderer copies, properties by name
// and id, visibility and culling (null device).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/CountingDevice.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::CountingDevice;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

TEST(Materials, RendererCopiesAreTheirOwnSharedOnesAreNot) {
  TestEngine t;
  auto shared = Material::Create(ShaderKind::Lit, Color::white);
  shared->SetName("Brick");
  MeshRenderer& a = *CreatePrimitive(PrimitiveType::Cube, "a").GetComponent<MeshRenderer>();
  MeshRenderer& b = *CreatePrimitive(PrimitiveType::Cube, "b").GetComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  auto own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Brick (Instance)");
  EXPECT_EQ(a.material(), own);        // made once
  EXPECT_EQ(a.sharedMaterial(), own);  // and now the renderer's asset
  own->SetColor(Color::red);
  EXPECT_EQ(shared->color(), Color::white);
  EXPECT_EQ(b.sharedMaterial(), shared);

  shared->SetColor(Color::blue);  // an asset change shows everywhere it is shared
  EXPECT_EQ(b.sharedMaterial()->color(), Color::blue);
  EXPECT_EQ(a.material()->color(), Color::red);

  // The array getter hands out a copy; setting replaces it and forgets the old copies.
  auto list = b.sharedMaterials();
  list.push_back(shared);
  EXPECT_EQ(b.materialCount(), 1);
  a.SetSharedMaterials({shared, shared});
  EXPECT_EQ(a.sharedMaterial(), shared);
  auto copies = a.materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_NE(copies[0], shared);

  // A clone shares the source's materials and copies on demand.
  MeshRenderer& c = *Instantiate(b.gameObject()).GetComponent<MeshRenderer>();
  EXPECT_EQ(c.sharedMaterial(), shared);
  EXPECT_NE(c.material(), shared);
  EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST(Materials, PropertiesByNameAndIdUnknownOnesIgnored) {
  TestEngine t;
  Material m("Unlit/Color");
  EXPECT_EQ(m.shader(), ShaderKind::Unlit);
  m.SetTextureOffset("_MainTex", {0.25f, 0});
  EXPECT_TRUE(Near(m.mainTextureOffset(), {0.25f, 0}));
  m.SetMainTextureScale({2, 3});
  EXPECT_TRUE(Near(m.GetTextureScale(Shader::PropertyToID("_MainTex")), {2, 3}));
  m.SetColor(Shader::PropertyToID("_Color"), Color::green);
  EXPECT_EQ(m.GetColor("_Color"), Color::green);
  EXPECT_EQ(m.color(), Color::green);
  m.SetFloat("_NoSuchThing", 4);  // kept, unused, no complaint
  EXPECT_EQ(m.GetFloat("_NoSuchThing"), 4);
  EXPECT_FALSE(m.HasProperty("_NoSuchThing"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  EXPECT_FALSE(m.HasProperty("_EmissionColor"));
  EXPECT_EQ(t.log().entries().size(), 0u);

  struct Name {
    const char* name;
    ShaderKind kind;
    int queue;
  } names[] = {{"Standard", ShaderKind::Lit, 2000},
               {"Particles/Additive", ShaderKind::Additive, 3000},
               {"Particles/Alpha Blended", ShaderKind::Particle, 3000},
               {"Unlit/Transparent", ShaderKind::Transparent, 3000},
               {"Skybox/Procedural", ShaderKind::Sky, 1000},
               {"UI/Default", ShaderKind::UI, 3000}};
  for (const Name& n : names) {
    Material byName(n.name);
    EXPECT_EQ(byName.shader(), n.kind) << n.name;
    EXPECT_EQ(byName.renderQueue(), n.queue) << n.name;
  }
  Material unknown("Custom/Water");
  EXPECT_EQ(unknown.shader(), ShaderKind::Lit);
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "Shader 'Custom/Water' not found; using Standard"));
  unknown.SetRenderQueue(2450);
  EXPECT_EQ(unknown.renderQueue(), 2450);
}

TEST(Materials, ResolveFollowsChangesAndTextureUploads) {
  TestEngine t;
  auto& gpu = RenderModule::Get().gpu();
  Material m(ShaderKind::Lit);
  m.SetColor(Color::red);
  m.SetColor("_EmissionColor", Color(0.5f, 0, 0, 1));
  const gfx::Material& r = m.Resolve(gpu);
  EXPECT_EQ(r.color.r, 1);
  EXPECT_EQ(r.color.g, 0);
  EXPECT_EQ(r.emission.r, 0.5f);
  EXPECT_FALSE(r.texture);
  auto tex = std::make_shared<Texture2D>(4, 4);
  m.SetMainTexture(tex);
  m.SetMainTextureOffset({0.5f, 0});
  EXPECT_TRUE(m.Resolve(gpu).texture);
  EXPECT_EQ(m.Resolve(gpu).textureOffset.x, 0.5f);
  // A new wrap mode remakes the device texture; the material picks up the new handle.
  const gfx::TextureHandle before = m.Resolve(gpu).texture;
  tex->SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_FALSE(m.Resolve(gpu).texture == before);
  EXPECT_FALSE(tex->SetPixels(std::vector<Color>(3, Color::red)));
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Texture2D '': SetPixels needs 16 pixels, got 3"));
}

TEST(Renderers, CullingByFrustumDistanceMaskAndEnabled) {
  TestEngine t;
  auto& camGo = GameObject::Create("cam");
  Camera& cam = camGo.AddComponent<Camera>();
  MeshRenderer& ahead = *CreatePrimitive(PrimitiveType::Sphere, "ahead").GetComponent<MeshRenderer>();
  ahead.transform().SetPosition({0, 0, 10});
  MeshRenderer& behind = *CreatePrimitive(PrimitiveType::Sphere, "behind").GetComponent<MeshRenderer>();
  behind.transform().SetPosition({0, 0, -10});
  MeshRenderer& far = *CreatePrimitive(PrimitiveType::Sphere, "far").GetComponent<MeshRenderer>();
  far.transform().SetPosition({0, 0, 300});
  MeshRenderer& edge = *CreatePrimitive(PrimitiveType::Cube, "edge").GetComponent<MeshRenderer>();
  // Centre just outside the left edge; its size reaches in.
  edge.transform().SetPosition({-std::tan(30 * Mathf::Deg2Rad) * 10 * 1280 / 720 - 1, 0, 10});
  edge.transform().SetLocalScale({4, 1, 1});

  QualitySettings::SetDrawDistance(100);
  t.Step();
  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());
  EXPECT_FALSE(far.isVisible());
  EXPECT_TRUE(edge.isVisible());
  EXPECT_EQ(RenderModule::Get().stats().renderersDrawn, 2);
  EXPECT_EQ(RenderModule::Get().stats().renderersCulled, 2);
  EXPECT_TRUE(Near(edge.bounds().size(), {4, 1, 1}));

  // Moving is seen next frame (cached poses follow the transform).
  far.transform().SetPosition({0, 0, 50});
  camGo.transform().SetEulerAngles({0, 180, 0});
  t.Step();
  EXPECT_TRUE(behind.isVisible());
  EXPECT_FALSE(ahead.isVisible());
  EXPECT_FALSE(far.isVisible());
  camGo.transform().SetEulerAngles({0, 0, 0});

  ahead.gameObject().SetLayer(8);
  cam.SetCullingMask(~(1 << 8));
  far.SetEnabled(false);
  t.Step();
  EXPECT_FALSE(ahead.isVisible());
  EXPECT_FALSE(far.isVisible());
  EXPECT_EQ(RenderModule::Get().stats().renderersDrawn, 1);  // the edge cube
}

// Frames nobody keeps (headless, between screenshots) send the device nothing, yet answer
// visibility and the frame's counts as a drawn frame would.
TEST(Renderers, FramesNobodyWantsDrawNothingAndStillAnswerVisibility) {
  TestEngine t;
  auto device = std::make_unique<CountingDevice>();
  CountingDevice& dev = *device;
  RenderModule& render = RenderModule::Get();
  render.SetDevice(std::move(device));
  bool wanted = true;
  render.SetFrameWanted([&] { return wanted; });

  GameObject::Create("cam").AddComponent<Camera>();
  MeshRenderer& ahead = *CreatePrimitive(PrimitiveType::Sphere, "ahead").GetComponent<MeshRenderer>();
  ahead.transform().SetPosition({0, 0, 10});
  MeshRenderer& behind = *CreatePrimitive(PrimitiveType::Cube, "behind").GetComponent<MeshRenderer>();
  behind.transform().SetPosition({0, 0, -10});
  auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {0, 0, 10});
  line.SetPosition(1, {1, 0, 10});
  auto& fx = GameObject::Create("fx");
  fx.SetActive(false);
  ParticleSystem& ps = fx.AddComponent<ParticleSystem>();
  auto& sparks = fx.AddComponent<ParticleSystemRenderer>();
  ps.main().playOnAwake = false;
  ps.main().startLifetime = 100;
  ps.main().startSpeed = 0;
  ps.emission().rateOverTime = 0;
  fx.SetActive(true);
  fx.transform().SetPosition({0, 0, 10});
  ps.Emit(7);
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Image>();

  t.Step();
  const PresentStats drawn = render.stats();
  EXPECT_TRUE(render.drawing());
  EXPECT_EQ(dev.frames, 1);
  EXPECT_EQ(dev.views, 1);
  EXPECT_EQ(dev.uiBatches, 1);
  EXPECT_EQ(drawn.renderersDrawn, 1);
  EXPECT_EQ(drawn.renderersCulled, 1);
  EXPECT_EQ(drawn.lines, 1);
  EXPECT_EQ(drawn.particles, 7);

  wanted = false;
  t.Step(3);
  EXPECT_FALSE(render.drawing());
  EXPECT_EQ(dev.frames, 1);
  EXPECT_EQ(dev.views, 1);
  EXPECT_EQ(dev.uiBatches, 1);
  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());
  EXPECT_TRUE(line.isVisible());
  EXPECT_TRUE(sparks.isVisible());
  const PresentStats& skipped = render.stats();
  EXPECT_EQ(skipped.cameras, drawn.cameras);
  EXPECT_EQ(skipped.renderersDrawn, drawn.renderersDrawn);
  EXPECT_EQ(skipped.renderersCulled, drawn.renderersCulled);
  EXPECT_EQ(skipped.lines, drawn.lines);
  EXPECT_EQ(skipped.particles, drawn.particles);

  // Moved while nobody looked: the next wanted frame draws it where it is now.
  behind.transform().SetPosition({2, 0, 10});
  wanted = true;
  t.Step();
  EXPECT_EQ(dev.frames, 2);
  EXPECT_EQ(dev.lastItems, 2u);
  EXPECT_TRUE(behind.isVisible());
}

TEST(Renderers, SunIsTheSetLightElseTheBrightestDirectional) {
  TestEngine t;
  EXPECT_FALSE(RenderSettings::sun());
  auto& a = GameObject::Create("a").AddComponent<Light>();
  a.SetType(LightType::Directional);
  a.SetIntensity(0.5f);
  auto& b = GameObject::Create("b").AddComponent<Light>();
  b.SetType(LightType::Directional);
  b.SetIntensity(0.8f);
  GameObject::Create("point").AddComponent<Light>().SetIntensity(5);
  EXPECT_EQ(RenderSettings::sun().get(), &b);
  b.SetEnabled(false);
  EXPECT_EQ(RenderSettings::sun().get(), &a);
  RenderSettings::SetSun(&b);
  EXPECT_EQ(RenderSettings::sun().get(), &b);
  b.SetShadows(LightShadows::Soft);
  EXPECT_EQ(b.shadows(), LightShadows::Soft);
  // Each scene starts from the defaults.
  RenderSettings::SetFog(true);
  RenderModule::Get().OnSceneUnloading();
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::sun().get(), &a);
}

}  // namespace
