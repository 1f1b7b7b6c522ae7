/*
 * Switches an outline on and off and checks that it lights the object's renderers through other
 * materials, then hands the original back.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/outline/Outline.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(Outline, GlowsWhileEnabledAndGivesTheMaterialsBack) {
  engine::testing::TestEngine t;
  GameObject& car = CreatePrimitive(PrimitiveType::Cube, "Car");
  GameObject& wheel = CreatePrimitive(PrimitiveType::Cylinder, "Wheel");
  // The wheel has no outline of its own. It is parented before the component is added, and has to
  // glow through its parent.
  wheel.transform().SetParent(&car.transform(), false);
  auto paint = Material::Create(ShaderKind::Lit, {0, 0, 1, 1});
  car.GetComponent<MeshRenderer>()->SetSharedMaterial(paint);
  auto& outline = car.AddComponent<kit::outline::Outline>();
  outline.SetEnabled(false);
  EXPECT_FALSE(outline.highlighted());
  outline.SetEnabled(true);
  ASSERT_TRUE(outline.highlighted());
  auto lit = car.GetComponent<MeshRenderer>()->sharedMaterials();
  // Compares identity, not colour: the glow must sit on another material, or everything sharing
  // this paint would light up.
  EXPECT_NE(lit[0], paint);
  EXPECT_GT(lit[0]->GetColor("_EmissionColor").r, 0.3f);
  EXPECT_GT(wheel.GetComponent<MeshRenderer>()->sharedMaterials()[0]->GetColor("_EmissionColor").r, 0.3f);
  outline.SetEnabled(false);
  EXPECT_EQ(car.GetComponent<MeshRenderer>()->sharedMaterials()[0], paint);
}
