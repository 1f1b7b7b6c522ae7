// The reward tank's drivable copy: its cannon is armed and blows up with the cars' explosion.
#include <gtest/gtest.h>

#include "vehicles/weapons/qvVWDeadExplosion.h"

#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "content/prefabs/vehicles/TrafficCars.h"
#include "content/prefabs/vehicles/TrafficTargets.h"
#include "kits/character/ShooterWeapon.h"
#include "vehicles/weapons/qvVWExternalForceReceiver.h"
#include "engine/core/Engine.h"
#include "kits/launcher/Launcher.h"
#include "support/TestEngine.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;

// Builds parked cars of several kinds against one wreck template and checks what their drivable
// copies carry. A parked car holds a TrafficCarSpawner whose NewTrafficCar is the drivable copy,
// and the checks look at that copy and its CarHandler, not at the parked object. The wreck has to
// be built first, since its explosion effect is what the copies are compared with. The second test
// repeats this over a table of kinds and then over the traffic models.
TEST(ParkedTank, TheDrivableTankCarriesACannonWithAShellAndTheExplosion) {
  engine::testing::TestEngine t;
  GameObject& boom = GameObject::Create("Boom");
  // Kept inactive, as it serves only as the effect the wreck template is built from.
  boom.SetActive(false);
  GameObject& wreck = content::BuildCarWreckTemplate(boom);
  content::ParkedCar parked{"Reward Tank", {0, 0, 0}, Quaternion::identity, {0.35f, 0.42f, 0.2f, 1},
                            content::ParkedKind::Tank};
  GameObject& car = content::BuildParkedCar(parked, wreck);
  auto record = car.GetComponent<TrafficCarSpawner>();
  ASSERT_TRUE(record && record->NewTrafficCar);
  auto handler = record->NewTrafficCar->GetComponent<CarHandler>();
  ASSERT_TRUE(handler);
  ASSERT_TRUE(handler->weapon) << "the tank's cannon";
  // Being a child of the copy, the cannon moves and turns with it.
  EXPECT_TRUE(handler->weapon->transform().IsChildOf(record->NewTrafficCar->transform()));
  ASSERT_TRUE(handler->weapon->projectilePrefab);
  EXPECT_FALSE(handler->weapon->projectilePrefab->activeSelf()) << "the shell is a template";
  // Compares the references, so an equal-looking clone of the effect would fail.
  EXPECT_EQ(handler->weapon->explosionEffect, wreck.GetComponent<com::tarvel::games::qvVWDeadExplosion>()->explosionFx)
      << "the wreck's explosion";
  // A plain reward car has no cannon.
  content::ParkedCar plain{"Reward Car", {10, 0, 0}, Quaternion::identity, {0.1f, 0.35f, 0.8f, 1},
                           content::ParkedKind::Reward};
  GameObject& other = content::BuildParkedCar(plain, wreck);
  // The handler is there but its weapon is empty, so the cannon belongs to the tank kind.
  EXPECT_FALSE(other.GetComponent<TrafficCarSpawner>()->NewTrafficCar->GetComponent<CarHandler>()->weapon);
}

// Every drivable copy dies as the traffic cars do; cars (not the tank) are thrown by a blast; the
// plain reward car is the weapon car.
TEST(ParkedTank, TheDrivableCopiesCarryTheWrecksBlastAndOnlyTheRewardCarHasGuns) {
  using com::tarvel::games::qvVWDeadExplosion;
  using com::tarvel::games::qvVWExternalForceReceiver;
  engine::testing::TestEngine t;
  GameObject& boom = GameObject::Create("Boom");
  boom.SetActive(false);
  GameObject& wreck = content::BuildCarWreckTemplate(boom);
  // Read once here and used for the parked kinds and the traffic models alike, so they must all
  // share this one object.
  const Ref<GameObject> effect = wreck.GetComponent<qvVWDeadExplosion>()->explosionFx;
  // The flags are the expected results per kind: the tank row expects neither a force receiver nor
  // guns.
  const struct {
    content::ParkedKind kind;
    bool thrown, guns;
  } cases[] = {{content::ParkedKind::Plain, true, false},
               {content::ParkedKind::Reward, true, true},
               {content::ParkedKind::Tank, false, false}};
  for (const auto& c : cases) {
    // Adds the kind's number to failure messages, since the cases share the same checks.
    SCOPED_TRACE(static_cast<int>(c.kind));
    content::ParkedCar parked{"Car", {0, 0, 0}, Quaternion::identity, {0.5f, 0.5f, 0.5f, 1}, c.kind};
    GameObject& copy = *content::BuildParkedCar(parked, wreck).GetComponent<TrafficCarSpawner>()->NewTrafficCar;
    auto dead = copy.GetComponent<qvVWDeadExplosion>();
    // A failed assertion here ends the whole test, so the remaining kinds and the traffic models
    // go unchecked.
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->explosionFx, effect);
    EXPECT_EQ(static_cast<bool>(copy.GetComponent<qvVWExternalForceReceiver>()), c.thrown);
    auto handler = copy.GetComponent<CarHandler>();
    EXPECT_EQ(handler->EnableWeapon, c.guns);
    // Two guns for the reward car and none for the others; the tank's cannon sits in the handler's
    // weapon, not in this list.
    EXPECT_EQ(handler->guns.size(), c.guns ? 2u : 0u);
    // Doesn't run for an empty list, which is why the size is checked first.
    for (const auto& gun : handler->guns) EXPECT_TRUE(gun && gun->GetComponent<kit::chr::ShooterWeapon>());
  }
  // The traffic models' copies too.
  auto templates = content::BuildTrafficTemplates();
  // Has to come before the loop below, which looks for the wreck's effect on the templates'
  // copies.
  content::FitTrafficBlasts(templates, wreck);
  for (const auto& car : templates) {
    GameObject& copy = *car->GetComponent<TrafficCarSpawner>()->NewTrafficCar;
    // Tests that the component exists before reading its effect, so a car without one fails by
    // name instead of crashing.
    EXPECT_TRUE(copy.GetComponent<qvVWDeadExplosion>() && copy.GetComponent<qvVWDeadExplosion>()->explosionFx == effect)
        << car->name();
    EXPECT_TRUE(copy.GetComponent<qvVWExternalForceReceiver>()) << car->name();
  }
}
