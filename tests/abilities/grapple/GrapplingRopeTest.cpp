// The grappling rope: what the aiming ray arms, the aim and the throw 0.3 s later (and never
// after a cancel), the pull's arc and its ending, and the variants' input locks.
#include <cmath>

#include "GrappleFixture.h"
#include "content/animators/HeroAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

namespace grappletest {
namespace {

class Rope : public GrappleFixture {
 public:
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  RQ_CharacterController* flags = nullptr;
  Image* crosshairImage = nullptr;
  GameObject* ropeButton = nullptr;
  GameObject* ropeImage = nullptr;
  Animator* animator = nullptr;
  std::vector<Ref<GameObject>> made;

  // Everything Town() made, gone at the end of the next frame.
  void Clear() {
    for (const auto& g : made)
      if (g) Destroy(*g);
    made.clear();
    t.Step(1);
  }

  // A building face 10 m ahead of the camera (which stands 4 m behind the hero).
  void Town(const char* tag = "Buildings") {
    Box("Facade", {0, 10, 7}, {30, 20, 2}, tag);
    GameObject& s = GameObject::Create("Skins");
    skins = &s.AddComponent<RQ_HeroPlayerSkinsHandler>();
    GameObject& cross = GameObject::CreateWith<RectTransform>("Crosshair");
    cross.transform().SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
    skins->crosshair = Ref<RectTransform>(static_cast<RectTransform&>(cross.transform()));
    crosshairImage = &cross.AddComponent<Image>();
    skins->crosshairImage = Ref<Image>(*crosshairImage);
    ropeButton = &GameObject::Create("Rope Button");
    ropeImage = &GameObject::Create("Rope Image");
    ropeButton->SetActive(false);
    ropeImage->SetActive(false);
    skins->ThrowRopeButton = Ref<GameObject>(*ropeButton);
    skins->RopeImage = Ref<GameObject>(*ropeImage);
    skins->RopeBool = true;
    // The hero controller's flags, on an object of their own that never runs.
    GameObject& c = GameObject::Create("Flags");
    c.SetActive(false);
    flags = &c.AddComponent<RQ_CharacterController>();
    c.SetActive(true);
    flags->SetEnabled(false);
    Start();
    for (GameObject* g : {GameObject::Find("Facade").get(), &s, &cross, ropeButton, ropeImage, &c, hero.go,
                          &Camera::main()->gameObject(), GameObject::Find("Floor").get()})
      if (g) made.emplace_back(*g);
    animator = &hero.go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(content::HeroAnimatorController());
    hero.input->animator = Ref<Animator>(*animator);
    rope().springRope->SetThrowTransform(Ref<Transform>(*hero.hand));
    skins->targetCamera = Camera::main();
    t.Step(2);
  }
};

// One table for what a frame's aim does with each kind of hit.
TEST_F(Rope, TheAimingRayArmsOnlyOnABuildingTheHeroCanSwingFrom) {
  struct Case {
    const char* name;
    const char* tag;
    std::function<void(Rope&)> setup;
    bool armed, valid;
  };
  const Case cases[] = {
      {"building, grounded", "Buildings", [](Rope&) {}, true, true},
      {"sky", "Buildings", [](Rope& r) { r.hero.go->transform().SetEulerAngles({0, 180, 0}); Camera::main()->transform().SetEulerAngles({0, 180, 0}); }, false, false},
      {"building, airborne", "Buildings", [](Rope& r) { r.animator->SetBool("IsGrounded", false); r.motor().isGrounded = false; }, false, true},
      {"building, punching", "Buildings", [](Rope& r) { r.flags->PunchAttackBool = true; }, false, true},
      {"building, holding a vehicle", "Buildings", [](Rope& r) { r.flags->heldVehicle = Ref<GameObject>(*r.ropeButton); }, false, true},
      {"wall-run slab", "WallRun", [](Rope&) {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Town(c.tag);
    c.setup(*this);
    // As it stood before anything armed it: being busy leaves an arm as it was.
    rope().THrowRopeBool = false;
    ropeButton->SetActive(false);
    rope().UpdateAimPosition();
    EXPECT_EQ(rope().THrowRopeBool, c.armed);
    EXPECT_EQ(rope().isValidTarget, c.valid);
    EXPECT_EQ(ropeButton->activeSelf(), c.armed);
    // The crosshair never simply vanishes: its own image or the rope's shows.
    EXPECT_TRUE(crosshairImage->enabled() || ropeImage->activeSelf());
    if (c.armed) {
      EXPECT_NEAR(rope().aimPosition.z, 6, 1e-3f);
    }
    // Never the world's origin: a throw now would go where the camera looks.
    EXPECT_GT(rope().aimPosition.sqrMagnitude(), 1);
    if (std::string(c.name) == "sky") {
      EXPECT_EQ(crosshairImage->color, Color(0, 1, 0, 1));
    }
    Clear();
  }
}

TEST_F(Rope, AHitOnTheHerosOwnColliderAimsAtTheNearestHitBeyondIt) {
  Town();
  GameObject& own = GameObject::Create("Own Part");
  own.transform().SetParent(&hero.go->transform(), false);
  own.transform().SetPosition({0, 2, -2});
  own.AddComponent<BoxCollider>().SetSize({1, 1, 1});
  t.Step(1);
  rope().UpdateAimPosition();
  EXPECT_TRUE(rope().isValidTarget);
  EXPECT_NEAR(rope().aimPosition.z, 6, 1e-3f);
}

TEST_F(Rope, TheAimThrowsAfterExactlyAThirdOfASecondAndNeverAfterACancel) {
  LogCapture log;
  Town();
  Press("T");
  t.Step(1);
  EXPECT_EQ(rope().GrapplingRopeState(), RopeState::Aiming);
  EXPECT_TRUE(log.Contains("Enter AimInput Modeffffffffffffffffffffff"));
  EXPECT_TRUE(motor().isStrafing);
  EXPECT_TRUE(hero.input->lockShooterInput);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  t.StepSeconds(0.26);
  EXPECT_EQ(rope().GrapplingRopeState(), RopeState::Aiming);
  t.StepSeconds(0.06);
  EXPECT_EQ(rope().GrapplingRopeState(), RopeState::Throw);
  EXPECT_TRUE(log.Contains("Enter Rope THrow Mode"));
  EXPECT_FALSE(hero.input->lockShooterInput);
  EXPECT_FALSE(hero.input->lockMeleeInput);
  rope().Interrupt();

  // A cancel, an interrupt or death inside the aim: no throw follows.
  const std::function<void(Rope&)> stops[] = {[](Rope&) { Press("Y"); }, [](Rope& r) { r.rope().Interrupt(); },
                                               [](Rope& r) { r.motor().ChangeHealth(0); }};
  for (const auto& stop : stops) {
    log.Clear();
    t.Step(2);
    Press("T");
    t.Step(1);
    ASSERT_EQ(rope().GrapplingRopeState(), RopeState::Aiming);
    stop(*this);
    t.StepSeconds(0.6);
    EXPECT_EQ(rope().GrapplingRopeState(), RopeState::None);
    EXPECT_FALSE(log.Contains("Enter Rope THrow Mode"));
    EXPECT_FALSE(rope().isOnAction);
  }
}

TEST_F(Rope, APullArcsToOneCapsuleHeightAboveTheHitAndEndsOnce) {
  LogCapture log;
  Town();
  rope().grapplingStamina = 0;
  Press("T");
  t.StepSeconds(0.4);
  rope().ThrowRope();
  const Vector3 hit = hero.ropeLine->targetPosition;
  rope().ReadyToGrappleRope();
  EXPECT_LT(Vector3::Distance(rope().targetPosition, hit + Vector3(0, 1.8f, 0)), 1e-4f);
  bool lifted = false;
  int steps = 0;
  while (rope().isOnMoveAction && steps < 300) {
    t.Step(1);
    ++steps;
    const Vector3 p = position();
    ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    const Vector3 line = Vector3::Lerp(rope().startPosition, rope().targetPosition, rope().timer * 10 / rope().targetDistance);
    lifted |= p.y > line.y + 0.01f;
  }
  EXPECT_TRUE(lifted);
  EXPECT_LT(steps * 0.02f, rope().targetDistance / 10);  // the speed curve brings him in early
  EXPECT_FALSE(rope().isOnAction);
  EXPECT_FALSE(hero.input->lockInput);
  EXPECT_TRUE(motor().rigidbody->useGravity());
  EXPECT_FALSE(motor().disableCheckGround);
  const Vector3 end = position();
  t.Step(1);
  EXPECT_EQ(log.Count("FinishGrapplingMove"), 0);
  EXPECT_LT(end.y - position().y, 0.1f);  // gravity has him now, nothing drags him back
}

TEST_F(Rope, AZeroLengthPullFinishesAtOnce) {
  Town();
  Press("T");
  t.StepSeconds(0.4);
  rope().ThrowRope();
  hero.ropeLine->targetPosition = position() - Vector3(0, 1.8f, 0);
  rope().ReadyToGrappleRope();
  t.Step(2);
  EXPECT_FALSE(rope().isOnMoveAction);
  EXPECT_FALSE(std::isnan(position().y));
}

TEST_F(Rope, LimitedRopesRunOut) {
  Town();
  rope().useUnlimitedRope = false;
  rope().ropeAmount = 0;
  int empty = 0;
  rope().OnRopeEmpty.AddListener([&] { ++empty; });
  Press("T");
  t.Step(1);
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(rope().GrapplingRopeState(), RopeState::None);
}

}  // namespace
}  // namespace grappletest
