// The warzone in the real gameplay scene: the post's view in and out, a level played to its
// quota by damage to the soldiers ashore, the same frame for the same seed, and nothing left
// or arriving after the exit.
#include <gtest/gtest.h>

#include "content/scenes/GameplayWarzone.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/Damage.h"
#include "kits/vin/VirtualInput.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"
#include "shell/SavedKeys.h"
#include "tests/content/HeroInTownFixture.h"

namespace herotown_test {
namespace {

class WarzoneInTown : public HeroInTown {
 protected:
  Ref<WarzoneHandler> handler;
  Ref<RQ_HeroPlayerSkinsHandler> skins;
  Ref<GameObject> heroCamera;

  void Open(std::uint32_t seed = 1) {
    Load(2, seed);
    handler = WarzoneHandler::instance;
    ASSERT_TRUE(handler);
    skins = RQ_HeroPlayerSkinsHandler::Instance;
    ASSERT_TRUE(skins && skins->_HeroCamera);
    heroCamera = Ref<GameObject>(skins->_HeroCamera->gameObject());
  }
  int Left() const {
    return static_cast<int>(FindObjectsOfType<SoldierBehavior>().size() + FindObjectsOfType<LandingBoat>().size() +
                            FindObjectsOfType<LandingHelicopter>().size() + FindObjectsOfType<LandingShip>().size());
  }
  // Kills soldiers ashore by damage until the level completes; the frame of the last kill.
  int PlayToQuota() {
    for (int frame = 0; frame < 5000; ++frame) {
      if (handler->levelCompleted()) return frame;
      for (const auto& s : FindObjectsOfType<SoldierBehavior>()) {
        if (s->isDead || s->transform().parent() || !s->isShooting) continue;
        kit::chr::DamageRecord hit(100);
        kit::chr::ApplyDamage(s->gameObject(), hit);
      }
      t->Step();
    }
    return -1;
  }
};

TEST_F(WarzoneInTown, ThePostCarriesTheViewWhileALevelRunsAndTheHeroGetsItBack) {
  Open();
  GameObject& post = handler->globalTarget->gameObject();
  EXPECT_FALSE(post.activeSelf());
  EXPECT_TRUE(handler->killsUIObject && handler->instructionPanel && handler->loadingPanel);  // DisableAllUI's three
  EXPECT_FALSE(handler->extraUIComponents.empty());
  skins->EnterWarZoneMode();
  t->Step();
  EXPECT_TRUE(post.activeSelf());
  EXPECT_FALSE(heroCamera->activeSelf());
  ASSERT_TRUE(Camera::main());
  EXPECT_EQ(&Camera::main()->gameObject(), &post.transform().Find("Warzone Camera")->gameObject());
  EXPECT_TRUE(post.transform().Find("Warzone Camera")->GetComponent<AudioListener>()->isActiveAndEnabled());
  for (const auto& c : handler->extraUIComponents) EXPECT_FALSE(c->activeSelf()) << c->name();
  skins->EndWarZone();
  t->Step();
  EXPECT_FALSE(post.activeSelf());
  EXPECT_TRUE(heroCamera->activeSelf());
  EXPECT_EQ(&Camera::main()->gameObject(), heroCamera.get());
  EXPECT_FALSE(RQ_HeroPlayerSkinsHandler::Instance->WarZoneBool);
}

TEST_F(WarzoneInTown, ALevelPlayedToItsQuotaCompletesOnceTheSameFrameForTheSameSeedAndExitLeavesNothing) {
  int last[2] = {-1, -1};
  for (int run = 0; run < 2; ++run) {
    Open(7);
    skins->EnterWarZoneMode();
    last[run] = PlayToQuota();
    ASSERT_GE(last[run], 0) << "the quota was never reached";
    EXPECT_GE(handler->soldiersKilled, handler->GetSoldiersToKillInLevel());  // several may fall in the last frame
    t->StepSeconds(5.1);
    EXPECT_TRUE(handler->levelSuccessUI->activeSelf());
    EXPECT_EQ(t->log().Count("Level 0 completed successfully!"), 1);
    skins->EndWarZone();
    t->Step(2);
    EXPECT_EQ(Left(), 0);
    t->StepSeconds(30);
    EXPECT_EQ(Left(), 0);  // none arriving later
    EXPECT_EQ(SavedKeys::CurrentWarzoneLevel.Get(), 0);
  }
  EXPECT_EQ(last[0], last[1]);
}

TEST_F(WarzoneInTown, ThePostsLaunchersLockedOnTheSoldiersPlayALevelToItsQuota) {
  Open();
  skins->EnterWarZoneMode();
  kit::vin::SetButtonDown("Shoot");
  int frame = 0;
  for (; frame < 6000 && !handler->levelCompleted(); ++frame) {
    // A fresh lock every second, on the soldier the manager offers next.
    if (frame % 50 == 0) kit::vin::SetButtonDown("LockOn");
    if (frame % 50 == 1) kit::vin::SetButtonUp("LockOn");
    t->Step();
  }
  kit::vin::SetButtonUp("Shoot");
  EXPECT_TRUE(handler->levelCompleted()) << handler->soldiersKilled << " killed in " << frame << " frames";
  t->StepSeconds(5.1);
  EXPECT_EQ(t->log().Count("Level 0 completed successfully!"), 1);
}

}  // namespace
}  // namespace herotown_test
