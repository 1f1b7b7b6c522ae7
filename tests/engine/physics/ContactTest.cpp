/*
 * Checks which contact hooks run, on which object, in which order and in which physics step. Two
 * kinds of listener record them: StepLog writes the hooks of different objects into one shared
 * list, which shows order and step numbers, and ContactLog keeps the events of its own object
 * along with the collision data. Most scenes turn gravity off and place things already
 * overlapping, so that the first step is the one that enters and the step numbers can be counted
 * by hand.
 */
#include "PhysicsFixture.h"

#include "engine/core/Time.h"

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

// Listeners are created by AddComponent and get no arguments, so they find the running test's list
// through this pointer. While it is null, Note writes nothing.
std::vector<std::string>* g_log = nullptr;

// Writes "<object> <hook> <other> @<physics step>" to one shared log.
class StepLog : public Behaviour {
  ENGINE_COMPONENT(StepLog, Behaviour)
 public:
  // Assumes a fixed step of 0.02 s. The added 0.5 rounds to the nearest step, as a quotient such
  // as 4.9999 would otherwise be cut down to 4.
  static int Step() { return static_cast<int>(Time::fixedTime() / 0.02f + 0.5f); }
  void Note(const char* hook, const GameObject& other) {
    if (g_log) g_log->push_back(gameObject().name() + " " + hook + " " + other.name() + " @" + std::to_string(Step()));
  }
  void OnTriggerEnter(Collider& c) override { Note("TriggerEnter", c.gameObject()); }
  void OnTriggerStay(Collider& c) override { Note("TriggerStay", c.gameObject()); }
  void OnTriggerExit(Collider& c) override { Note("TriggerExit", c.gameObject()); }
  // The collider in a Collision is the other party's. Collision stays are not recorded here, so a
  // resting contact adds one line and then nothing until it ends.
  void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c.collider->gameObject()); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider->gameObject()); }
};

struct Contacts : ::testing::Test {
  TestEngine t;
  std::vector<std::string> log;
  void SetUp() override { g_log = &log; }
  // The list is declared after the engine and so is destroyed before it. Clearing the pointer
  // first keeps hooks that run during the engine's shutdown from writing to a dead vector.
  void TearDown() override { g_log = nullptr; }
  // Matches any part of a line: "Exit" counts trigger and collision exits together, and an
  // object's name counts both as listener and as the other party.
  int Count(const std::string& part) const {
    int n = 0;
    for (auto& e : log)
      if (e.find(part) != std::string::npos) ++n;
    return n;
  }
};

BoxCollider& TriggerZone(const std::string& name, const Vector3& pos, const Vector3& size) {
  BoxCollider& box = StaticBox(name, pos, size);
  box.SetIsTrigger(true);
  return box;
}

TEST_F(Contacts, TriggerEntersOnceStaysEveryLaterStepAndExits) {
  Physics::SetGravity({0, 0, 0});
  TriggerZone("zone", {0, 0, 0}, {2, 2, 2}).gameObject().AddComponent<ContactLog>();
  Rigidbody& ball = DynamicSphere("ball", {-3, 0, 0});
  auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
  ball.SetVelocity({5, 0, 0});
  t.SetFrameDelta(0.04);  // two steps a frame: stays still come once per step
  // The ball starts at x = -3 with 5 m/s, reaches the overlap at -1.5 after 0.3 s and leaves it at
  // 1.5 after 0.9 s, so both ends fall well inside the run.
  t.StepSeconds(1.6);
  ASSERT_FALSE(ballLog.events.empty());
  EXPECT_EQ(ballLog.events.front(), "TriggerEnter zone");
  EXPECT_EQ(ballLog.events.back(), "TriggerExit zone");
  EXPECT_EQ(ballLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog.Count("TriggerExit"), 1);
  // Overlapping while |x| < 1.5: 3 m at 5 m/s is 30 steps, the first of them the enter.
  EXPECT_NEAR(ballLog.Count("TriggerStay"), 29, 1);
  auto& zoneLog = *GameObject::Find("zone")->GetComponent<ContactLog>();
  EXPECT_EQ(zoneLog.events.size(), ballLog.events.size()) << "both sides hear";
  EXPECT_EQ(zoneLog.events.front(), "TriggerEnter ball");
}

TEST_F(Contacts, StayNeverComesInTheEnterStep) {
  Physics::SetGravity({0, 0, 0});
  TriggerZone("zone", {0, 0, 0}, {2, 2, 2});
  Rigidbody& ball = DynamicSphere("ball", {0, 0, 0});
  ball.gameObject().AddComponent<StepLog>();
  t.Step(3);
  ASSERT_EQ(log.size(), 3u) << "an overlap that exists at creation enters in the first step";
  EXPECT_EQ(log[0], "ball TriggerEnter zone @1");
  EXPECT_EQ(log[1], "ball TriggerStay zone @2");
  EXPECT_EQ(log[2], "ball TriggerStay zone @3");
}

// One pair gives three calls. The zone was created first and hears first, and it is told of the
// sensor, not of the body that owns it. On the other side the collider's own object comes before
// the object that carries the Rigidbody.
TEST_F(Contacts, BothSidesHearFirstCreatedFirstAndTheBodyHearsChildTriggers) {
  Physics::SetGravity({0, 0, 0});
  GameObject& zone = TriggerZone("zone", {0, 0, 0}, {2, 2, 2}).gameObject();
  zone.AddComponent<StepLog>();
  GameObject& hero = GameObject::Create("hero");
  hero.transform().SetPosition({0, 0, 0});
  hero.AddComponent<StepLog>();
  GameObject& sensor = GameObject::Create("sensor");
  sensor.transform().SetParent(&hero.transform(), false);
  sensor.AddComponent<SphereCollider>().SetIsTrigger(true);
  sensor.AddComponent<StepLog>();
  hero.AddComponent<Rigidbody>().SetIsKinematic(true);
  t.Step();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "zone TriggerEnter sensor @1");
  EXPECT_EQ(log[1], "sensor TriggerEnter zone @1");
  EXPECT_EQ(log[2], "hero TriggerEnter zone @1") << "the body's object hears its child's trigger";
}

// By steps: enter in 1, stay in 2, collider off for 3 and 4, enter in 5, object inactive for 6 and
// 7, enter in 8, stay in 9. That makes three enters and no exit, since an exit is kept for pairs
// that part while both are still in physics.
TEST_F(Contacts, LeavingPhysicsEndsContactsWithoutExitAndComingBackEntersAgain) {
  Physics::SetGravity({0, 0, 0});
  TriggerZone("zone", {0, 0, 0}, {2, 2, 2}).gameObject().AddComponent<StepLog>();
  Rigidbody& ball = DynamicSphere("ball", {0, 0, 0});
  auto& sphere = *ball.GetComponent<SphereCollider>();
  t.Step(2);
  sphere.SetEnabled(false);
  t.Step(2);
  sphere.SetEnabled(true);
  t.Step();
  ball.gameObject().SetActive(false);
  t.Step(2);
  ball.gameObject().SetActive(true);
  t.Step();
  EXPECT_EQ(log.back(), "zone TriggerEnter ball @8");
  Destroy(&ball.gameObject());
  t.Step(3);  // still there in step 9, gone after that frame
  EXPECT_EQ(Count("Exit"), 0);
  EXPECT_EQ(Count("TriggerEnter"), 3);
  EXPECT_EQ(log.back(), "zone TriggerStay ball @9");
  // A new one in the same place enters as a stranger.
  DynamicSphere("ball", {0, 0, 0});
  t.Step();
  EXPECT_EQ(log.back(), "zone TriggerEnter ball @12");
}

TEST_F(Contacts, CollisionCarriesNormalVelocityImpulseAndPoints) {
  Ground().gameObject().AddComponent<ContactLog>();
  Rigidbody& ball = DynamicSphere("ball", {0, 0.6f, 0});
  auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
  ball.SetVelocity({0, -4, 0});
  t.Step(10);
  ASSERT_EQ(ballLog.Count("CollisionEnter"), 1);
  const Collision& c = ballLog.collisions.front();
  EXPECT_EQ(c.collider->gameObject().name(), "Ground");
  EXPECT_FALSE(c.rigidbody);
  EXPECT_EQ(c.transform.get(), &GameObject::Find("Ground")->transform());
  // Each side sees the hit from its own view. The ball gets its own -4 less the ground's 0 and a
  // normal pointing up; the ground gets about +4 and a normal pointing down.
  EXPECT_LT(c.relativeVelocity.y, -3.5f) << "own minus other, before the hit";
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_TRUE(Near(c.GetContact(0).normal, Vector3::up, 1e-3f)) << "towards the receiver";
  EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_EQ(c.GetContact(0).thisCollider.get(), ball.GetComponent<SphereCollider>().get());
  EXPECT_GT(c.impulse.y, 0.0f);
  EXPECT_THROW(c.GetContact(c.contactCount()), IndexOutOfRange);
  auto& groundLog = *GameObject::Find("Ground")->GetComponent<ContactLog>();
  ASSERT_EQ(groundLog.collisions.size(), 1u);
  const Collision& g = groundLog.collisions.front();
  EXPECT_EQ(g.rigidbody.get(), &ball);
  EXPECT_TRUE(Near(g.GetContact(0).normal, Vector3::down, 1e-3f));
  EXPECT_GT(g.relativeVelocity.y, 3.5f);
  EXPECT_GT(ballLog.Count("CollisionStay"), 5) << "resting contact stays";
  ball.SetVelocity({0, 8, 0});
  // At 8 m/s the ball is still in the air after these 0.2 s, so it cannot land again and blur the
  // count of exits.
  t.Step(10);
  EXPECT_EQ(ballLog.Count("CollisionExit"), 1);
}

TEST_F(Contacts, LayerMatrixAndIgnoreCollisionStopContacts) {
  Ground().gameObject().AddComponent<ContactLog>();
  Rigidbody& ghost = DynamicSphere("ghost", {-3, 1, 0});
  ghost.gameObject().SetLayer(8);
  Rigidbody& ignored = DynamicSphere("ignored", {3, 1, 0});
  Rigidbody& normal = DynamicSphere("normal", {0, 1, 0});
  Physics::IgnoreLayerCollision(0, 8);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
  Collider& ground = *GameObject::Find("Ground")->GetComponent<BoxCollider>();
  Physics::IgnoreCollision(*ignored.GetComponent<SphereCollider>(), ground);
  EXPECT_TRUE(Physics::GetIgnoreCollision(ground, *ignored.GetComponent<SphereCollider>()));
  // One second of falling takes the two ignored balls nearly 5 m down from y = 1, far past the -1
  // tested, if nothing holds them.
  t.Step(50);
  EXPECT_LT(ghost.transform().position().y, -1.0f);
  EXPECT_LT(ignored.transform().position().y, -1.0f);
  EXPECT_NEAR(normal.transform().position().y, 0.5f, 0.02f);
  auto& groundLog = *GameObject::Find("Ground")->GetComponent<ContactLog>();
  EXPECT_EQ(groundLog.events.front(), "CollisionEnter normal");
  EXPECT_EQ(groundLog.Count("CollisionEnter"), 1);

  // Ignoring a touching pair ends it without an exit; a disable forgets the ignore.
  Collider& n = *normal.GetComponent<SphereCollider>();
  Physics::IgnoreCollision(n, ground);
  t.Step(3);
  EXPECT_EQ(groundLog.Count("CollisionExit"), 0);
  EXPECT_LT(normal.transform().position().y, 0.49f) << "falls through";
  // Switching the collider off and on drops the ignored pair, so the ball, put back above the
  // ground, lands again and brings the second enter.
  n.SetEnabled(false);
  n.SetEnabled(true);
  EXPECT_FALSE(Physics::GetIgnoreCollision(n, ground));
  normal.transform().SetPosition({0, 1, 0});
  normal.SetVelocity(Vector3::zero);
  t.Step(50);
  EXPECT_NEAR(normal.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(groundLog.Count("CollisionEnter"), 2);
  Physics::IgnoreLayerCollision(0, 8, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
}

TEST_F(Contacts, AListenerAddedDuringAContactHearsItFromTheNextStep) {
  Ground();
  Rigidbody& crate = DynamicBox("crate", {0, 0.5f, 0});
  t.Step(5);
  crate.gameObject().AddComponent<StepLog>();
  t.Step(2);
  // The contact has existed since before step 6, yet a new listener is given an enter first. Step
  // 7 is a stay, which StepLog does not record, so one line is right.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "crate CollisionEnter Ground @6");
}

TEST_F(Contacts, AColliderTakenInByAListeningBodyReportsForIt) {
  // Until the part is taken in, nothing in the world has a collider that anybody hears.
  Ground();
  GameObject& hull = GameObject::Create("hull");
  hull.transform().SetPosition({0, 0.5f, 0});
  // Without a collider of its own the hull would fall through the ground, so gravity stays off
  // until the part has joined it.
  hull.AddComponent<Rigidbody>().SetUseGravity(false);
  hull.AddComponent<StepLog>();
  BoxCollider& part = StaticBox("part", {0, 0.5f, 0}, Vector3::one);
  t.Step(5);
  part.transform().SetParent(&hull.transform());
  hull.GetComponent<Rigidbody>()->SetUseGravity(true);
  t.Step(5);
  EXPECT_EQ(Count("hull CollisionEnter Ground"), 1);
}

// All three objects overlap at the origin. Zone and wall have no body between them and stay
// silent. The platform's kinematic body is enough for the trigger pair but not for a solid contact
// with the static wall.
TEST_F(Contacts, TriggersNeedABodyAndStaticPairsNeverReport) {
  TriggerZone("zone", {0, 0, 0}, {2, 2, 2}).gameObject().AddComponent<StepLog>();
  StaticBox("wall", {0, 0, 0}, {1, 1, 1}).gameObject().AddComponent<StepLog>();
  GameObject& kin = GameObject::Create("platform");
  kin.AddComponent<BoxCollider>();
  kin.AddComponent<Rigidbody>().SetIsKinematic(true);
  kin.AddComponent<StepLog>();
  t.Step(2);
  // Only the kinematic body's trigger pair reports; solid kinematic-static pairs do not.
  EXPECT_EQ(Count("zone TriggerEnter platform"), 1);
  EXPECT_EQ(Count("wall"), 0);
  EXPECT_EQ(Count("Collision"), 0);
}

// Takes away what it touches from inside the hook.
class Remover : public Behaviour {
  ENGINE_COMPONENT(Remover, Behaviour)
 public:
  int enters = 0;
  void OnTriggerEnter(Collider& c) override {
    ++enters;
    c.SetEnabled(false);
  }
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    // The object is gone before the hook returns, so whatever delivers contacts must cope with
    // losing one party halfway through.
    DestroyImmediate(&c.collider->gameObject());
  }
};

TEST_F(Contacts, RestingPairsKeepStayingWhileTheBodySleeps) {
  Ground();
  TriggerZone("zone", {5, 0.5f, 0}, {2, 2, 2});
  Rigidbody& crate = DynamicBox("crate", {0, 0.5f, 0});
  Rigidbody& ball = DynamicSphere("ball", {5, 0.5f, 0});
  // Without gravity the ball floats at rest inside the zone and can fall asleep there. The counts
  // are taken after both bodies sleep, so the 50 further stays come from sleeping pairs.
  ball.SetUseGravity(false);
  auto& crateLog = crate.gameObject().AddComponent<ContactLog>();
  auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
  t.Step(300);
  ASSERT_TRUE(crate.IsSleeping());
  ASSERT_TRUE(ball.IsSleeping());
  const int crateStays = crateLog.Count("CollisionStay"), ballStays = ballLog.Count("TriggerStay");
  t.Step(50);
  EXPECT_EQ(crateLog.Count("CollisionStay") - crateStays, 50);
  EXPECT_EQ(ballLog.Count("TriggerStay") - ballStays, 50);
  EXPECT_EQ(crateLog.Count("CollisionExit") + ballLog.Count("TriggerExit"), 0);
}

TEST_F(Contacts, HooksMayDisableOrDestroyWhatTheyTouch) {
  Physics::SetGravity({0, 0, 0});
  auto& zone = TriggerZone("zone", {0, 0, 0}, {2, 2, 2}).gameObject().AddComponent<Remover>();
  Rigidbody& ball = DynamicSphere("ball", {0, 0, 0});
  ball.gameObject().AddComponent<StepLog>();
  t.Step(3);
  EXPECT_EQ(zone.enters, 1);
  EXPECT_EQ(Count("Exit"), 0);
  auto& wall = StaticBox("wall", {5, 0, 0}, {1, 4, 4}).gameObject().AddComponent<Remover>();
  // The zone switched this collider off in the first step. It is moved out to x = 3 before the
  // next step, clear of the zone, so the zone does not hear it again. The wall's face is 1 m from
  // the ball's surface, which 10 m/s covers in five of the ten steps.
  ball.GetComponent<SphereCollider>()->SetEnabled(true);
  ball.transform().SetPosition({3, 0, 0});
  ball.SetVelocity({10, 0, 0});
  t.Step(10);
  EXPECT_EQ(wall.enters, 1);
  EXPECT_EQ(GameObject::Find("ball"), nullptr);
  EXPECT_EQ(Count("Exit"), 0);
}

}  // namespace
