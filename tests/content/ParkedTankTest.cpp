// The reward tank's drivable copy: its cannon is armed and blows up with the cars' explosion.
#include <gtest/gtest.h>

#include "vehicles/weapons/qvVWDeadExplosion.h"

#include "content/prefabs/vehicles/TrafficTargets.h"
#include "engine/core/Engine.h"
#include "kits/launcher/Launcher.h"
#include "support/TestEngine.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;

TEST(ParkedTank, TheDrivableTankCarriesACannonWithAShellAndTheExplosion) {
  engine::testing::TestEngine t;
  GameObject& boom = GameObject::Create("Boom");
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
  EXPECT_TRUE(handler->weapon->transform().IsChildOf(record->NewTrafficCar->transform()));
  ASSERT_TRUE(handler->weapon->projectilePrefab);
  EXPECT_FALSE(handler->weapon->projectilePrefab->activeSelf()) << "the shell is a template";
  EXPECT_EQ(handler->weapon->explosionEffect, wreck.GetComponent<com::tarvel::games::qvVWDeadExplosion>()->explosionFx)
      << "the wreck's explosion";
  // A plain reward car has no cannon.
  content::ParkedCar plain{"Reward Car", {10, 0, 0}, Quaternion::identity, {0.1f, 0.35f, 0.8f, 1},
                           content::ParkedKind::Reward};
  GameObject& other = content::BuildParkedCar(plain, wreck);
  EXPECT_FALSE(other.GetComponent<TrafficCarSpawner>()->NewTrafficCar->GetComponent<CarHandler>()->weapon);
}
