#pragma once
// A lock-on stage: the main camera at eye height looking along +Z, the target manager with its
// overlay and a marker template, the player standing under the camera, and enemies with health
// placed at an angle and a distance from the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "content/ui/LockOnMarkers.h"
#include "engine/render/Camera.h"
#include "hero/qvHealthController.h"
#include "support/TestEngine.h"

namespace lockontest {

using namespace engine;
using namespace com::tarvel::games;

constexpr float kEye = 1.6f;

class LockOnFixture : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  GameObject& camera = MainCamera();
  content::ui::LockOnOverlay overlay = content::ui::BuildLockOnOverlay();
  GameObject& marker = content::ui::BuildLockOnMarkerTemplate(overlay.canvas->transform(), "Marker", 2);
  GameObject& player = Player();

  qvTargetManager& manager() { return *overlay.manager; }

  // An enemy on the ground `metres` from the camera, `degrees` to the right of its forward
  // (negative: left); its aim point at eye height.
  qvTarget& Enemy(const std::string& name, float degrees, float metres, int health = 100) {
    const float r = degrees * 3.14159265f / 180;
    GameObject& e = GameObject::Create(name);
    e.transform().SetPosition({std::sin(r) * metres, 0, std::cos(r) * metres});
    e.AddComponent<qvHealthController>().maxHealth = health;
    return content::ui::AddLockOnTarget(e, name, kEye, marker);
  }
  // The player is the measuring character; the markers show once the manager is told to.
  void Ready() {
    manager().SetPlayer(Ref<Transform>(player.transform()), {0, kEye, 0});
    manager().SetIndicatorVisible(true);
    t.Step(2);
    manager().FindTarget();
    manager().UpdateIndicators();
  }

 private:
  static GameObject& MainCamera() {
    GameObject& c = GameObject::Create("Main Camera");
    c.SetTag("MainCamera");
    c.AddComponent<Camera>();
    c.transform().SetPosition({0, kEye, 0});
    return c;
  }
  static GameObject& Player() {
    GameObject& p = GameObject::Create("Player");
    return p;
  }
};

}  // namespace lockontest
