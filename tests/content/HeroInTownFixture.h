#pragma once
// The real gameplay scene with its hero, for tests that drive him as a player does.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "support/TestEngine.h"

namespace herotown_test {

using namespace engine;
using namespace com::tarvel::games;

inline std::string ShippedScript(const char* name) {
  std::ifstream in(Application::contentPath() + "/input/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class HeroInTown : public ::testing::Test {
 protected:
  void Load(int scene, std::uint32_t seed = 1, const std::function<void()>& before = {}) {
    engine::testing::TestEngineOptions o;
    o.seed = seed;
    t.reset();  // one engine at a time
    t = std::make_unique<engine::testing::TestEngine>(o);
    if (before) before();
    content::RegisterGame(t->engine());
    t->engine().LoadSceneNow(scene);
    t->Step(1);
    hero = RQ_CharacterController::instance;
    ASSERT_TRUE(hero);
    motor = hero->_qvThirdPersonMotor;
  }
  Vector3 position() const { return hero->transform().position(); }
  // The body of the parked car (a car record without a traffic vehicle) nearest the hero, of
  // the kind `reward` (a CarHandler on the record) or not; any kind when unset.
  Ref<GameObject> NearestParkedCar(std::optional<bool> reward = {}) const {
    Ref<GameObject> car;
    for (const auto& record : FindObjectsOfType<TrafficCarSpawner>()) {
      if (record->GetComponent<kit::traffic::Vehicle>()) continue;
      if (reward && *reward != static_cast<bool>(record->GetComponent<CarHandler>())) continue;
      auto body = record->transform().Find("Body");
      if (body && (!car || (body->position() - position()).sqrMagnitude() <
                               (car->transform().position() - position()).sqrMagnitude()))
        car = Ref<GameObject>(body->gameObject());
    }
    return car;
  }
  // Turns the hero's camera until the middle of the screen lies on `point`.
  void Aim(const Vector3& point) {
    auto rig = hero->_HeroCamera;
    ASSERT_TRUE(rig);
    for (int i = 0; i < 4; ++i) {
      const Vector3 to = point - Camera::main()->transform().position();
      rig->mouseX = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
      rig->mouseY = -std::asin(to.y / to.magnitude()) * Mathf::Rad2Deg;
      t->Step(3);
    }
  }

  std::unique_ptr<engine::testing::TestEngine> t;
  Ref<RQ_CharacterController> hero;
  Ref<qvThirdPersonMotor> motor;
};

}  // namespace herotown_test
