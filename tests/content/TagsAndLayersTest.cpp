/*
 * Pins down the layer numbers, masks and collision pairs that Layers::Apply sets up. Each test
 * makes an engine of its own and applies the layers before it asks LayerMask or Physics anything.
 * In the matrix, true from GetIgnoreLayerCollision means that the two layers do not collide.
 */
#include <gtest/gtest.h>

#include "content/TagsAndLayers.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Layers;

TEST(TagsAndLayers, NamesTheLayersAtTheNumbersTheGamesMasksUse) {
  engine::testing::TestEngine t;
  Layers::Apply();
  // The masks the game's code is written with: water 16, the hero's 256, weapons' 512, doors 2^29.
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0}, {"Ignore Raycast", 2}, {"Water", 4},       {"UI", 5},
                        {"Player", 8},  {"Enemy", 9},          {"Pedestrian", 10}, {"Triggers", 11},
                        {"Props", 12},  {"World Bounds", 13},  {"Traffic", 17},    {"Door", 29},
                        {"Vehicle", 30}};
  // Expectations that do not stop the test, so one run names every layer that has the wrong
  // number.
  for (const Case& c : cases) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
  // A mask has the bit of its layer's number set: layer 4 gives 16 and layer 29 gives 536870912.
  // Several layers are joined, so 0 and 4 give 1 + 16 = 17.
  EXPECT_EQ(LayerMask::GetMask({"Water"}), 16);
  EXPECT_EQ(LayerMask::GetMask({"Door"}), 536870912);
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), 17);
}

TEST(TagsAndLayers, TheMatrixKeepsHeldVehiclesOffTheHeroUIOutOfTheWorldAndDoorsForTheHero) {
  engine::testing::TestEngine t;
  Layers::Apply();
  Layers::Apply();  // applying twice changes nothing
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::IgnoreRaycast, Layers::Player));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::IgnoreRaycast, Layers::Default));
  for (int other = 0; other < 32; ++other) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::UI, other)) << other;
    // The expected value is itself a comparison: for layer 8, the hero's, it is false, so doors
    // must stop him, and for the other 31, doors included, it is true.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(Layers::Door, other), other != Layers::Player) << other;
  }
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Player, Layers::Water));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Traffic, Layers::Pedestrian));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Vehicle, Layers::Default));
  for (int body : {Layers::Player, Layers::Vehicle, Layers::Traffic, Layers::Pedestrian, Layers::Enemy, Layers::Default})
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::WorldBounds, body)) << body;  // the edge stops them all
}

TEST(TagsAndLayers, TheHerosDetectionTriggerMeetsOnlyThePreparedVehiclesAndTheyNeverMeetTheHero) {
  engine::testing::TestEngine t;
  Layers::Apply();
  // Goes through all 32 layers, named or not, so a layer that starts to meet the detection trigger
  // by default is noticed as well.
  for (int layer = 0; layer < 32; ++layer)
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(Layers::PlayerDetection, layer), layer != Layers::PreparedVehicle) << layer;
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::PreparedVehicle, Layers::Player));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::PreparedVehicle, Layers::Default));
}
