// The minimap: its camera over the target, the arrow, and which markers it draws where.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/minimap/Minimap.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::minimap::Map;
using kit::minimap::Marker;

namespace {

// A map wired to a canvas and a hero at the origin. The engine member comes first because the hero
// is created by the next member's initialiser, and the constructor body needs both.
struct Fixture {
  engine::testing::TestEngine t;
  GameObject& hero = GameObject::Create("Hero");
  Map* map = nullptr;
  Fixture() {
    GameObject& c = GameObject::CreateWith<RectTransform>("Map Canvas");
    Canvas& canvas = c.AddComponent<Canvas>();
    map = &GameObject::Create("Minimap").AddComponent<Map>();
    map->canvas = Ref<Canvas>(canvas);
    map->target = Ref<Transform>(hero.transform());
    map->targetObject = Ref<GameObject>(hero);
  }
  Marker& MarkerAt(const Vector3& p) {
    GameObject& go = GameObject::Create("Marked");
    go.transform().SetPosition(p);
    return go.AddComponent<Marker>();
  }
};

}  // namespace

TEST(Minimap, LooksDownFromAboveItsTargetAndFollowsANewOne) {
  Fixture f;
  f.hero.transform().SetPositionAndRotation({10, 2, -5}, Quaternion::Euler(0, 30, 0));
  f.t.Step();
  Ref<Camera> cam = f.map->mapCamera();
  ASSERT_TRUE(cam);
  EXPECT_TRUE(cam->orthographic());
  // The orthographic size is half the visible height, so 60 shows 120 units.
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 60) << "120 m across";
  // The camera hangs 100 above the target's own height: the hero at y = 2 puts it at 102, and the
  // car at y = 0 puts it at 100.
  EXPECT_LT((cam->transform().position() - Vector3(10, 102, -5)).magnitude(), 1e-3f);
  EXPECT_LT(Vector3::Angle(cam->transform().forward(), Vector3::down), 0.1f);
  EXPECT_NEAR(f.map->mapYaw(), 30, 1e-3f) << "turns with the target";
  EXPECT_GT(cam->rect().width, 0);
  {
    // The arrow in the middle of the round.
    Vector3 a[4], p[4];
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre of the rectangle
    // even when it is turned.
    f.map->arrow()->GetWorldCorners(a);
    f.map->panel->GetWorldCorners(p);
    EXPECT_LT(((a[0] + a[2]) * 0.5f - (p[0] + p[2]) * 0.5f).magnitude(), 0.5f);
  }

  GameObject& car = GameObject::Create("Car");
  car.transform().SetPosition({-200, 0, 40});
  // Only target is replaced while targetObject still names the hero, so the camera's place must
  // come from target.
  f.map->target = Ref<Transform>(car.transform());
  f.t.Step();
  EXPECT_LT((cam->transform().position() - Vector3(-200, 100, 40)).magnitude(), 1e-3f);
  f.map->rotateWithTarget = false;
  f.t.Step();
  EXPECT_EQ(f.map->mapYaw(), 0);
}

TEST(Minimap, DrawsEnabledMarkersInsideTheRoundAtTheirPlaces) {
  Fixture f;
  f.map->rotateWithTarget = false;
  Marker& ahead = f.MarkerAt({0, 0, 30});  // 30 m north: a quarter of the way up the 260-unit panel
  Marker& off = f.MarkerAt({-20, 0, 0});
  // Far beyond the 60 units the map shows to each side of its target.
  Marker& far = f.MarkerAt({500, 0, 0});
  off.colour = Color::red;
  off.SetEnabled(false);
  f.t.Step(2);
  Ref<Image> a = f.map->MarkerImage(ahead);
  ASSERT_TRUE(a);
  const float panel = f.map->panel->rect().width;
  const Vector2 at = static_cast<RectTransform&>(a->transform()).anchoredPosition();
  EXPECT_NEAR(at.x, 0, 1e-3f);
  // The panel's width stands for 120 units of ground, so 30 units become a quarter of it: 65 on a
  // 260-unit panel.
  EXPECT_NEAR(at.y, 30 * panel / 120, 1e-3f);
  EXPECT_FALSE(f.map->MarkerImage(off)) << "disabled markers are not drawn";
  EXPECT_FALSE(f.map->MarkerImage(far)) << "outside the round";

  // Swapping which marker is enabled shows that images appear and vanish with the component at the
  // next step, and that the newly drawn one takes its marker's colour.
  off.SetEnabled(true);
  ahead.SetEnabled(false);
  f.t.Step();
  ASSERT_TRUE(f.map->MarkerImage(off));
  EXPECT_EQ(f.map->MarkerImage(off)->color, Color::red);
  EXPECT_FALSE(f.map->MarkerImage(ahead));

  // Turned with the hero facing east, what lies east is straight up on the map.
  f.map->rotateWithTarget = true;
  f.hero.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  f.t.Step();
  // With the hero turned 90 degrees, a point 30 units to the east lands where the northern one did
  // before, at 65 straight up.
  EXPECT_NEAR(f.map->PanelPoint({30, 0, 0}).y, 30 * panel / 120, 1e-3f);
  EXPECT_NEAR(f.map->PanelPoint({30, 0, 0}).x, 0, 1e-3f);
  EXPECT_NEAR(f.map->arrow()->localRotation().eulerAngles().z, 0, 1e-2f) << "the hero's arrow points up";
}
