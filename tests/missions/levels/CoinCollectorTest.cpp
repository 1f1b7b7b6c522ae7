/*
 * Calls a coin's trigger handler directly with a car's collider and checks what becomes of the
 * coin and its effect. Each row of the table runs in a fresh engine, since a manager left from one
 * row would change the next. The coin must be hidden only for a toucher with a damage receiver,
 * and a copy of the manager's effect must appear at the coin and be gone about two seconds later.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "kits/character/Damage.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "missions/levels/CoinCollector.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct CoinCase {
  const char* name;
  bool receiver;      // the toucher carries a damage receiver
  bool manager;       // a stunt manager with its coin effect exists
  bool collected;
  int effects;        // coin effects placed
};

TEST(CoinCollector, ACoinGoesOnlyToAReceiverAndItsEffectOnlyWithTheCourse) {
  const CoinCase cases[] = {
      {"no receiver", false, true, false, 0},
      {"receiver, no course", true, false, true, 0},
      {"receiver on the course", true, true, true, 1},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestEngine t;
    if (c.manager) {
      auto& m = GameObject::Create("Manager").AddComponent<RQ_JungleStuntGameManager>();
      GameObject& sparkle = GameObject::Create("Sparkle");
      // An inactive template: the copies made from it are recognised by the "(Clone)" added to the
      // name, so the template itself is not counted.
      sparkle.SetActive(false);
      m.coinParticle = Ref<GameObject>(sparkle);
    }
    GameObject& coin = GameObject::Create("Coin");
    coin.transform().SetPosition({3, 1, 4});
    coin.AddComponent<SphereCollider>().SetIsTrigger(true);
    auto& collector = coin.AddComponent<CoinCollector>();
    Ref<GameObject> coinRef(coin);
    GameObject& car = GameObject::Create("Car");
    SphereCollider& body = car.AddComponent<SphereCollider>();
    if (c.receiver) car.AddComponent<kit::chr::DamageReceiver>();
    t.Step();
    collector.OnTriggerEnter(body);
    // A destroyed object would be gone after this step, so the reference still holding proves that
    // the coin was only hidden.
    t.Step();
    ASSERT_TRUE(coinRef) << "a taken coin is hidden, for the reused course to show again";
    EXPECT_EQ(!coinRef->activeSelf(), c.collected);
    int effects = 0;
    for (const auto& go : FindObjectsOfType<Transform>())
      if (go->gameObject().name() == "Sparkle(Clone)") {
        ++effects;
        EXPECT_LT((go->position() - Vector3(3, 1, 4)).magnitude(), 0.01f);
      }
    EXPECT_EQ(effects, c.effects);
    t.StepSeconds(2.1);
    int left = 0;
    for (const auto& go : FindObjectsOfType<Transform>())
      if (go->gameObject().name() == "Sparkle(Clone)") ++left;
    EXPECT_EQ(left, 0) << "the effect is gone after 2 s";
  }
}

}  // namespace
