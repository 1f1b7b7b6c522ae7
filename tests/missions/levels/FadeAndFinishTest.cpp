/*
 * Drives the screen fade, the finish point and the checkpoint by direct calls and engine time,
 * without a level around them. Delays are bracketed by a look shortly before and shortly after the
 * moment due, so a change of timing fails on one side or the other. The fixture's engine is new
 * for each test, and everything made in it is reached through references.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/levels/Checkpoint.h"
#include "missions/levels/FadeInOutEffect.h"
#include "missions/levels/FinishPointHandler.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class FadeAndFinishTest : public ::testing::Test {
 protected:
  // Hidden and fully transparent, so a test that finds the image shown or opaque knows that the
  // effect did it.
  Image& FadeImage() {
    GameObject& go = GameObject::Create("Fade Image");
    go.SetActive(false);
    Image& image = go.AddComponent<Image>();
    image.color = {0, 0, 0, 0};
    return image;
  }
  engine::testing::TestEngine t;
};

TEST_F(FadeAndFinishTest, AFastFadeDuringASlowOneIsOpaqueAtOnceAndClear2sLater) {
  Image& image = FadeImage();
  auto& fade = GameObject::Create("Fade").AddComponent<FadeInOutEffect>();
  fade.image = Ref<Image>(image);
  t.Step();
  ASSERT_EQ(FadeInOutEffect::instance.get(), &fade);
  fade.StartEffect();
  EXPECT_TRUE(image.gameObject().activeSelf());
  // The slow fade is half opaque after 2.5 s. The fast one starts from full at once, is back at
  // half after 1 s, and has hidden the image by 2.05 s.
  t.StepSeconds(2.5);
  EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
  fade.StartFastEffect();
  EXPECT_FLOAT_EQ(image.color.a, 1);
  t.StepSeconds(1);
  EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
  t.StepSeconds(1.05);
  EXPECT_FALSE(image.gameObject().activeSelf());
  // The slow one it replaced does not come back.
  t.StepSeconds(3);
  EXPECT_FALSE(image.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(image.color.a, 0);
}

TEST_F(FadeAndFinishTest, TheFinishShowsItsCameraAndConfettiAtOnceAndThePanelAfterItsDelay) {
  auto& skins = GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
  GameObject& ramp = GameObject::Create("Ramp Success");
  GameObject& parking = GameObject::Create("Parking Success");
  ramp.SetActive(false);
  parking.SetActive(false);
  skins.MegaRampSuccessPannel = Ref<GameObject>(ramp);
  skins.CarParkingSuccessPannel = Ref<GameObject>(parking);
  auto& finish = GameObject::Create("Finish").AddComponent<FinishPointHandler>();
  GameObject& camera = GameObject::Create("Finish Camera");
  GameObject& confetti = GameObject::Create("Confetti");
  camera.SetActive(false);
  confetti.SetActive(false);
  finish.FinishPointCamera = Ref<GameObject>(camera);
  finish.FinishPointConfetti.emplace_back(confetti);

  finish.FinishPoint();
  EXPECT_TRUE(camera.activeSelf());
  EXPECT_TRUE(confetti.activeSelf());
  // The ramp's panel is due after 2 s, hence the looks at 1.9 and 2.1; the parking one takes 3 s,
  // hence 2.9 and 3.1.
  t.StepSeconds(1.9);
  EXPECT_FALSE(ramp.activeSelf());
  t.StepSeconds(0.2);
  EXPECT_TRUE(ramp.activeSelf());

  finish.FinishPointCarParking();
  t.StepSeconds(2.9);
  EXPECT_FALSE(parking.activeSelf());
  t.StepSeconds(0.2);
  EXPECT_TRUE(parking.activeSelf());
}

TEST_F(FadeAndFinishTest, ACheckpointLogsAndRaisesItsEventForAnyCollider) {
  LogCapture log;
  auto& checkpoint = GameObject::Create("Checkpoint").AddComponent<Checkpoint>();
  GameObject& flag = GameObject::Create("Flag");
  flag.SetActive(false);
  // Binding the event to SetActive with true makes its firing visible: the flag starts off and
  // nothing else here turns it on.
  checkpoint.CheckpointActivated.Bind(Ref<Object>(flag), "SetActive", true);
  checkpoint.OnTriggerEnter(GameObject::Create("Stone").AddComponent<BoxCollider>());
  EXPECT_TRUE(log.Contains("Activate"));
  EXPECT_TRUE(flag.activeSelf());
}

}  // namespace
