// The grappling hook and rope in the real gameplay scenes: the animator and camera states they
// name, the roof anchors, the hero's colliders against the hook's sight, the shipped hook run,
// and the rope's ray on a bare facade and on a wall-run slab.
#include "content/TagsAndLayers.h"
#include <algorithm>

#include "HeroInTownFixture.h"
#include "abilities/grapple/qvGrapplingHookMelee.h"
#include "abilities/grapple/qvGrapplingHookTarget.h"
#include "abilities/grapple/qvGrapplingRopeShooter.h"
#include "content/scenes/GameplayGrapple.h"
#include "content/town/TownPlaces.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "hero/qvThirdPersonInput.h"

namespace herotown_test {
namespace {

// Tests the grappling hook and rope against the real scenes, from the names they look up to
// complete scripted runs. Each scene load replaces the engine, so the hero, his motor and the two
// abilities must be fetched again and nothing may be kept from an earlier load. The scripted tests
// start twice from the same place with the same seed and compare end positions, which makes them
// checks of repeatability too. The remaining tests use the scene's tagged anchors and slabs to
// check what the sight rays accept.
class GrapplingInTown : public HeroInTown {
 protected:
  void LoadAt(int scene, const std::string& startAt) {
    engine::testing::TestEngineOptions o;
    o.seed = 1;
    // The old engine is destroyed before the new one is built. Assigning the new one alone would
    // construct it while the first was still alive, with both sharing the static instances.
    t.reset();
    t = std::make_unique<engine::testing::TestEngine>(o);
    content::GameOptions options;
    options.startAt = startAt;
    content::RegisterGame(t->engine(), options);
    t->engine().LoadSceneNow(scene);
    t->Step(1);
    // These still point into the previous engine after a reload, so they are renewed before any
    // test uses them.
    hero = RQ_CharacterController::instance;
    ASSERT_TRUE(hero);
    motor = hero->_qvThirdPersonMotor;
  }
  qvGrapplingHookMelee& hook() { return *hero->GetComponent<qvGrapplingHookMelee>(); }
  qvGrapplingRopeShooter& rope() { return *hero->GetComponent<qvGrapplingRopeShooter>(); }
};

TEST_F(GrapplingInTown, EveryStateAndParameterTheHookAndRopeNameIsInBothScenes) {
  for (int scene : {2, 3}) {
    Load(scene);
    auto animator = hero->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    const auto& c = *animator->runtimeAnimatorController();
    for (const char* p : {"GrapplingHookState", "GrapplingRopeState", "IsGrounded", "IsCrouching"})
      EXPECT_TRUE(std::any_of(c.parameters.begin(), c.parameters.end(), [&](const auto& q) { return q.name == p; })) << p;
    // Only the first animator layer is searched, so a state placed on another layer counts as
    // absent.
    const auto& states = c.layers.front().states;
    for (const char* s : {"GrapplingHookThrow", "GrapplingTwistFlip", "GrapplingSwing", "GrapplingUp", "GrapplingNormal",
                          "GrapplingRopeThrow", "GrapplingRopeMove"})
      EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const auto& q) { return q.name == s; })) << s;
    auto rig = hero->_HeroCamera;
    ASSERT_TRUE(rig);
    for (const char* s : {"GrapplingHookMove", "GrapplingRope", "Aiming", "default"})
      EXPECT_TRUE(std::any_of(rig->states.begin(), rig->states.end(), [&](const auto& q) { return q.name == s; })) << s;
    EXPECT_TRUE(hook().IsAvailable());
    EXPECT_TRUE(rope().IsAvailable());
  }
}

TEST_F(GrapplingInTown, EveryAnchorCanBeSeenAndLandsTheHeroOnItsRoof) {
  Load(2);
  const int mask = hook().findTargetLayerMask;
  // As bits, -257 is the inverse of 256, or 1 << 8: the sight ray meets every layer except layer
  // 8.
  ASSERT_EQ(mask, -257);
  const auto anchors = GameObject::FindGameObjectsWithTag("GrapplingTarget");
  ASSERT_GE(anchors.size(), 10u);
  // The hook's own list must hold as many targets as the scene has tagged anchors, so none was
  // missed when it was filled.
  EXPECT_EQ(hook().grapplingHookTargetList.size(), anchors.size());
  for (const auto& a : anchors) {
    auto target = a->GetComponent<qvGrapplingHookTarget>();
    ASSERT_TRUE(target) << a->name();
    auto collider = target->hookTargetTransform->GetComponent<Collider>();
    ASSERT_TRUE(collider);
    // The anchor's collider has to be on a layer the ray can hit, or the hook could never see it.
    EXPECT_NE(mask & (1 << collider->gameObject().layer()), 0);
    const Vector3 landing = target->destinationTransform->position();
    RaycastHit roof;
    // The ray starts one unit above the landing point and is two long, so the roof may lie at most
    // one unit above or below that point.
    ASSERT_TRUE(Physics::Raycast(landing + Vector3(0, 1, 0), Vector3::down, roof, 2));
    EXPECT_TRUE(roof.collider->gameObject().CompareTag("Buildings"));
  }
  // Nothing of the hero's stops the sight ray from his head. His small vehicle-detection trigger
  // sits at his hips, below any ray from the head up to a roof.
  for (const auto& c : hero->GetComponentsInChildren<Collider>(true)) {
    // Inactive children are included in this loop, so a collider switched on later is covered as
    // well.
    if (c->gameObject().layer() == content::Layers::PlayerDetection) {
      EXPECT_LT(c->bounds().max().y, hero->transform().position().y + 1) << c->gameObject().name();
      continue;
    }
    // With this mask a zero result means that the collider is on layer 8, the one layer the ray
    // ignores.
    EXPECT_EQ(mask & (1 << c->gameObject().layer()), 0) << c->gameObject().name();
  }
}

struct HookRun {
  Vector3 end, landing;
  int hooks = 0;
  // The defaults are the failing values, so a run that never filled them in cannot pass.
  bool lockedAfter = true, gravityAfter = false;
  std::string camera;
};

TEST_F(GrapplingInTown, TheShippedHookRunLandsOnTheRoofOneHookSpentTheSameEveryTime) {
  const std::string script = ShippedScript("grapple_hook.txt");
  ASSERT_FALSE(script.empty());
  HookRun runs[2];
  for (HookRun& r : runs) {
    LoadAt(2, "Hook Start");
    auto place = GameObject::Find(content::places::kHookStart);
    // The place object alone is not enough; it must also report that it found a spot to start
    // from.
    ASSERT_TRUE(place && place->GetComponent<content::HookStartPlace>()->found);
    InputModule::Get().Play(InputScript::Parse(script, "grapple_hook.txt"));
    Ref<qvGrapplingHookTarget> taken;
    for (int i = 0; i < 15 * 50; ++i) {
      t->Step(1);
      // The target is caught on the first step of the move, because the hook is back in its idle
      // state by the time the loop ends.
      if (!taken && hook().isOnMoveAction) taken = hook().currentTarget;
    }
    ASSERT_TRUE(taken);
    r.end = position();
    r.landing = taken->destinationTransform->position();
    r.hooks = hook().hookAmount;
    r.lockedAfter = hero->GetComponent<qvThirdPersonInput>()->lockInput;
    r.gravityAfter = motor->rigidbody->useGravity();
    r.camera = hero->GetComponent<qvThirdPersonInput>()->customCameraState();
  }
  for (const HookRun& r : runs) {
    // Height is left out here and has its own, tighter limit below; the extra thousandth allows
    // for rounding.
    EXPECT_LT(Vector3(r.end.x - r.landing.x, 0, r.end.z - r.landing.z).magnitude(), 0.3f + 1e-3f);
    EXPECT_NEAR(r.end.y, r.landing.y, 0.2f);
    EXPECT_EQ(r.hooks, 4);
    EXPECT_FALSE(r.lockedAfter);
    EXPECT_TRUE(r.gravityAfter);
    EXPECT_TRUE(r.camera.empty());
  }
  // The first engine is gone by now, so this reads the hook of the second run only.
  EXPECT_EQ(hook().GrapplingHookState(), GrapplingHookStateType::None);
  EXPECT_LT((runs[0].end - runs[1].end).magnitude(), 0.001f);
}

TEST_F(GrapplingInTown, TheShippedRopeRunAimsThrowsAndPullsTheHeroToTheFacadeTheSameEveryTime) {
  const std::string script = ShippedScript("grapple_rope.txt");
  ASSERT_FALSE(script.empty());
  Vector3 ends[2];
  for (Vector3& end : ends) {
    LoadAt(2, "Hook Start");
    const Vector3 start = position();
    InputModule::Get().Play(InputScript::Parse(script, "grapple_rope.txt"));
    bool armed = false, pulled = false;
    for (int i = 0; i < 6 * 50; ++i) {
      t->Step(1);
      // Both flags stay set once seen, since the button and the pull are passing states that may
      // be over when the run ends.
      armed = armed || (RQ_HeroPlayerSkinsHandler::Instance->ThrowRopeButton &&
                        RQ_HeroPlayerSkinsHandler::Instance->ThrowRopeButton->activeSelf());
      pulled = pulled || rope().isOnMoveAction;
    }
    EXPECT_TRUE(armed);
    EXPECT_TRUE(pulled);
    const auto lines = t->log().entries();
    const auto at = [&](const std::string& text) {
      // Gives the index of the first entry with exactly this text, or the number of entries if
      // there is none.
      return std::find_if(lines.begin(), lines.end(), [&](const auto& e) { return e.text == text; }) - lines.begin();
    };
    const auto aim = at("Enter AimInput Modeffffffffffffffffffffff"), thrown = at("Enter Rope THrow Mode");
    // Together the two checks prove that both lines exist and in which order. In a log of 40
    // entries a missing aim line would give 40, which cannot be below the index of the throw.
    EXPECT_LT(aim, thrown);
    EXPECT_LT(thrown, static_cast<long>(lines.size()));
    end = position();
    EXPECT_GT(Vector3(end.x - start.x, 0, end.z - start.z).magnitude(), 6);  // across the pavement
    EXPECT_EQ(rope().GrapplingRopeState(), GrapplingRopeStateType::None);
    EXPECT_FALSE(hero->GetComponent<qvThirdPersonInput>()->lockInput);
    EXPECT_TRUE(motor->rigidbody->useGravity());
  }
  EXPECT_LT((ends[0] - ends[1]).magnitude(), 0.001f);
}

TEST_F(GrapplingInTown, TheRopeArmsOnABareFacadeAndNotOnAWallRunSlab) {
  Load(2);
  t->Step(5);
  ASSERT_TRUE(RQ_HeroPlayerSkinsHandler::Instance);
  // A slab with a bare strip of facade beside it, and a spot in the street facing both.
  Ref<GameObject> slab;
  Vector3 outward, along;
  for (const auto& s : GameObject::FindGameObjectsWithTag("WallRun")) {
    const Bounds b = s->GetComponent<Collider>()->bounds();
    // The thinner horizontal side gives the direction the slab faces: extents of 0.1 by 4 in x and
    // z make it face along x.
    const bool thinX = b.extents.x < b.extents.z;
    const Vector3 n = thinX ? Vector3::right : Vector3::forward;
    for (float side : {1.0f, -1.0f}) {
      const Vector3 spot = b.center + n * (side * 9);
      // A spot is refused if anything on layer 0 is within 0.6 of it, so the hero is not placed
      // inside a wall; the slab's other side is tried next.
      if (Physics::CheckSphere({spot.x, 2.5f, spot.z}, 0.6f, 1)) continue;
      slab = s;
      outward = n * side;
      along = thinX ? Vector3::forward : Vector3::right;
      break;
    }
    // The inner break only leaves the loop over the two sides, so the search over slabs needs its
    // own.
    if (slab) break;
  }
  ASSERT_TRUE(slab);
  const Bounds b = slab->GetComponent<Collider>()->bounds();
  const Vector3 face = b.center + outward * 0.2f;
  // The aim at bare facade goes one unit past this half length: for a slab 6 long it lands 4 from
  // the middle, clear of the end at 3.
  const float halfLength = std::max(b.extents.x, b.extents.z);
  hero->transform().SetPosition({face.x + outward.x * 9, 1.5f, face.z + outward.z * 9});
  hero->transform().SetRotation(Quaternion::LookRotation(-outward));
  t->Step(10);
  Aim({face.x, 4, face.z});
  // The slab is still a valid target for the ray, yet it must not arm the rope, so the two flags
  // differ here.
  EXPECT_FALSE(rope().THrowRopeBool);
  EXPECT_TRUE(rope().isValidTarget);
  // Beside the slab, on the building itself.
  const Vector3 bare = face - outward * 0.4f + along * (halfLength + 1);
  Aim({bare.x, 4, bare.z});
  EXPECT_TRUE(rope().THrowRopeBool);
  EXPECT_TRUE(RQ_HeroPlayerSkinsHandler::Instance->ThrowRopeButton->activeSelf());
}

}  // namespace
}  // namespace herotown_test
