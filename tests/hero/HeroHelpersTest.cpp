/*
 * Exercises four small hero components on one shared fixture: the trail that bends round walls,
 * the stabilizer that rights a car, the damage sounds and the floating hit report. Trigger, damage
 * and death events are called directly on the components, and the engine is then stepped so that
 * their timed effects can be read back. Timed behaviour is mostly checked just before and just
 * after its limit, which keeps the tests independent of the exact frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "hero/BendingTrail.h"
#include "hero/Hit.h"
#include "hero/RotationStabilizer.h"
#include "hero/vDamageAudio.h"
#include "kits/carphysics/Controller.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class HeroHelpers : public ::testing::Test {
 protected:
  // A thin wall across the line of sight at depth z, `halfWidth` to each side.
  void Wall(Transform& parent, float z, float halfWidth) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetParent(&parent, false);
    // Set in world space after the parenting. Height 1 is that of the traced line, so the wall's
    // centre lies on it.
    wall.transform().SetPosition({0, 1, z});
    wall.AddComponent<BoxCollider>().SetSize({halfWidth * 2, 4, 0.2f});
  }
  engine::testing::TestEngine t;
};

TEST_F(HeroHelpers, TheTrailBendsRoundEachObstacleAndEndsShortWhenEveryBounceHits) {
  const Vector3 from{0, 1, 0}, to{0, 1, 10};
  const struct {
    std::vector<std::pair<float, float>> walls;  // depth, half width
    std::size_t points;
    bool reachesTarget;
  } cases[] = {
      {{}, 2, true},
      {{{2, 1}}, 4, true},
      {{{2, 1}, {4, 3}, {6, 6}}, 7, false},
  };
  GameObject& host = GameObject::Create("Trail");
  auto& trail = host.AddComponent<BendingTrail>();
  trail.offsetDistance = 1.5f;
  for (const auto& c : cases) {
    GameObject& walls = GameObject::Create("Walls");
    for (auto [z, w] : c.walls) Wall(walls.transform(), z, w);
    // The new colliders get a frame before the path is traced. The step after Destroy does the
    // same for their removal, so one case's walls do not stand in the next.
    t.Step();
    const std::vector<Vector3> path = trail.Path(from, to);
    SCOPED_TRACE(c.walls.size());
    ASSERT_EQ(path.size(), c.points);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back() == to, c.reachesTarget);
    if (c.walls.size() == 1) {
      EXPECT_NEAR(path[2].x - path[1].x, 1.5f, 1e-4f);  // the side step
    }
    Destroy(walls);
    t.Step();
  }
}

TEST_F(HeroHelpers, TheStabilizerHoldsACarUntilTheCarsOwnColliderLeaves) {
  GameObject& car = GameObject::Create("Car");
  // Kinematic, so gravity and contacts do not turn the car and the righting seen below is the
  // zone's work.
  car.AddComponent<Rigidbody>().SetIsKinematic(true);
  auto& body = car.AddComponent<BoxCollider>();
  auto& controller = car.AddComponent<kit::car::Controller>();
  GameObject& bumper = GameObject::Create("Bumper");
  bumper.transform().SetParent(&car.transform(), false);
  auto& bumperCollider = bumper.AddComponent<BoxCollider>();
  auto& zone = GameObject::Create("Landing").AddComponent<RotationStabilizer>();

  // The collider that enters belongs to a child; the zone has to find the controller on the car
  // above it.
  zone.OnTriggerEnter(bumperCollider);
  EXPECT_EQ(zone.vehicleController.get(), &controller);
  car.transform().SetRotation(Quaternion::Euler(0, 0, 40));
  zone.OnTriggerExit(bumperCollider);  // a child leaving keeps the hold
  EXPECT_TRUE(zone.isVehicleInside);
  // Fifty frames bring the 40 degree roll to under half a degree, after the bumper has already
  // left.
  t.Step(50);
  EXPECT_LT(Quaternion::Angle(car.transform().rotation(), Quaternion::identity), 0.5f);
  zone.OnTriggerExit(body);
  EXPECT_FALSE(zone.isVehicleInside);
  EXPECT_FALSE(zone.vehicleController);
}

TEST_F(HeroHelpers, DamageSoundsNeverOverlapAndADeadFighterIsPutAwayWhole) {
  GameObject& fighter = GameObject::Create("Fighter");
  auto& ai = fighter.AddComponent<com::tarvel::games::qvControlAIMelee>();
  auto& source = fighter.AddComponent<AudioSource>();
  // Without this the source could start by itself, and isPlaying would say nothing about the
  // damage call.
  source.SetPlayOnAwake(false);
  auto& audio = fighter.AddComponent<vDamageAudio>();
  audio.damageAudioClips = {AudioSynth::Make("punch_hit", 44100), AudioSynth::Make("click", 44100)};
  t.Step();
  audio.OnReceiveDamage();
  ASSERT_TRUE(source.isPlaying());
  const auto first = source.clip();
  t.Step(2);
  const float playedFor = source.time();
  ASSERT_GT(playedFor, 0);
  audio.OnReceiveDamage();  // still playing: silent
  EXPECT_EQ(source.clip(), first);
  // The random choice could fall on the same clip again, so an equal clip alone proves little. A
  // playback time that has not gone back shows the sound was not restarted.
  EXPECT_GE(source.time(), playedFor);

  ai.SetIsDead(true);
  audio.Dead();
  // The two waits add up to 5.1 s and bracket the 5 s after which the body is put away. It is
  // deactivated, not destroyed, with its death undone and its health full.
  t.StepSeconds(4.9);
  EXPECT_TRUE(fighter.activeSelf());
  t.StepSeconds(0.2);
  EXPECT_FALSE(fighter.activeSelf());
  EXPECT_FALSE(ai.isDead());
  EXPECT_EQ(ai.currentHealth(), static_cast<float>(ai.maxHealth));
}

TEST_F(HeroHelpers, AHitRisesFadesAfterItsFadeTimeAndGoesAfterItsLifespan) {
  GameObject& report = GameObject::Create("Hit");
  auto& hit = report.AddComponent<Hit>();
  auto& yellow = GameObject::Create("Yellow").AddComponent<Text>();
  hit.yellow = Ref<Text>(yellow);
  hit.lifespan = 1;
  hit.fadeTime = 0.5f;
  hit.fadeSpeed = 0.5f;
  hit.text = "25";
  hit.speed = 1.5f;
  // Turns false once the object is destroyed, so it can be asked safely where the plain reference
  // could not.
  Ref<GameObject> alive(report);
  t.Step();
  const float y0 = report.transform().position().y;
  t.StepSeconds(0.4);
  EXPECT_EQ(yellow.text, "25");
  EXPECT_EQ(yellow.color.a, 1);
  EXPECT_GT(report.transform().position().y, y0);
  t.StepSeconds(0.35);  // 0.75 s: half faded
  ASSERT_NEAR(hit.currentTime, 0.75f, 0.05f);
  // Computed from the report's own clock, as frames do not land exactly on 0.75 s. At 0.75 it
  // gives (0.5 - 0.25) / 0.5 = 0.5.
  EXPECT_NEAR(yellow.color.a, (0.5f - (hit.currentTime - 0.5f)) / 0.5f, 1e-4f);
  // Brings the total to 1.05 s, just past the lifespan of 1.
  t.StepSeconds(0.3);
  EXPECT_FALSE(alive);
}

}  // namespace
