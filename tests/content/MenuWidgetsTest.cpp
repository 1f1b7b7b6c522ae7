// The menu's own widgets as a player sees them once placed on the screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "shell/ui/RQ_MainMenu.h"
#include "support/GameFixture.h"

using namespace engine;
using shelltest::GameFixture;

namespace {

// Starts the menu scene and checks, from world positions, the shape of the loading bar's knob and
// the way the stage heroes face.
class MenuWidgets : public GameFixture {};

TEST_F(MenuWidgets, SliderKnobsAreRoundAndAsTallAsTheirBar) {
  Start(1);
  t.Step();
  GameObject& loading = *RQ_MainMenu::instance->LoadingPannel;
  // Switched on by hand; the step after it lets the panel lay itself out before its corners are
  // read.
  loading.SetActive(true);
  t.Step();
  Ref<Transform> bar = loading.transform().Find("Loading Slider");
  Ref<Transform> knob = loading.transform().Find("Loading Slider/Handle Slide Area/Handle");
  ASSERT_TRUE(bar && knob);
  Vector3 b[4], k[4];
  AsRect(bar.get())->GetWorldCorners(b);
  AsRect(knob.get())->GetWorldCorners(k);
  const float width = k[2].x - k[0].x, height = k[2].y - k[0].y;
  EXPECT_GT(width, 0);
  EXPECT_NEAR(width, height, 0.5f);
  EXPECT_NEAR(height, b[2].y - b[0].y, 0.5f);
}

TEST_F(MenuWidgets, TheStageHeroFacesBothMenuCameras) {
  Start(1);
  t.Step();
  RQ_MainMenu& menu = *RQ_MainMenu::instance;
  for (GameObject* hero : {menu.boy.get(), menu.girl.get()}) {
    ASSERT_TRUE(hero);
    for (GameObject* camera : {menu.MainMenuCamera.get(), menu.CharacterSelectionCamera.get()}) {
      ASSERT_TRUE(camera);
      // The dot product with this vector is positive while the camera lies within 90 degrees of
      // the hero's forward direction, and negative once it is behind him.
      const Vector3 toCamera = camera->transform().position() - hero->transform().position();
      EXPECT_GT(Vector3::Dot(hero->transform().forward(), toCamera), 0) << hero->name() << " / " << camera->name();
    }
  }
}

}  // namespace
