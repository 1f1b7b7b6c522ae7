// Canvases over time: cloned widgets, world-space canvases through a camera, nested canvases
// switched off, and what survives a scene load.
#include "UiFixture.h"

using namespace engine;

namespace {

using engine::testing::UiFixture;

class CanvasTest : public UiFixture {};

// The clone must keep the anchored placement it was copied with, then answer to its own position
// and listeners. Clicks run in both directions, so a listener list shared by the two buttons would
// show up in one of the counts.
TEST_F(CanvasTest, ACloneKeepsItsPlacementAndWorksOnItsOwn) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  Button& original = MakeButton(canvas, "Item", {-200, 0}, {100, 50}, &clicks);
  original.rectTransform().SetAnchorMin({0, 1});
  original.rectTransform().SetAnchorMax({0, 1});
  original.rectTransform().SetAnchoredPosition({80, -40});
  GameObject& copy = Instantiate(original.gameObject(), &canvas.transform());
  auto& rt = static_cast<RectTransform&>(copy.transform());
  EXPECT_EQ(rt.anchoredPosition(), Vector2(80, -40));
  EXPECT_EQ(rt.anchorMin(), Vector2(0, 1));
  // The copy lands exactly on the original, so it is moved 220 px to the right. Both are 100 px
  // wide, which leaves no overlap that could send a click to the wrong one.
  rt.SetAnchoredPosition({300, -40});
  Button& clone = *copy.GetComponent<Button>();
  int cloneClicks = 0;
  // Drops whatever listeners came along with the copy. If both buttons shared one list, this would
  // also strip the original's counter and the later count of 1 would fail.
  clone.onClick.RemoveAllListeners();
  clone.onClick.AddListener([&] { ++cloneClicks; });
  t.Step();
  Click(ScreenPoint(clone));
  EXPECT_EQ(cloneClicks, 1);
  EXPECT_EQ(clicks, 0);
  Click(ScreenPoint(original));
  EXPECT_EQ(clicks, 1);
  Destroy(&copy);
  t.Step();
  // With the copy destroyed, the original still has to count: 1 becomes 2.
  Click(ScreenPoint(original));
  EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasTest, WorldSpaceCanvasesDrawAndHitThroughTheCamera) {
  // A camera looking down +Z from the origin: 100 px per metre at z = 10, centred.
  UIWorldCamera camera;
  // Pixels per unit are 1000 / z, so (1, 0, 10) lands at 640 + 1000 / 10 = 740 across and 360 up.
  // Returning false for z <= 0 keeps the division away from zero and tells the caller that the
  // point has no place on the screen.
  camera.worldToScreen = [](const Vector3& w, Vector3& s) {
    if (w.z <= 0) return false;
    s = Vector3(640 + w.x * 1000 / w.z, 360 + w.y * 1000 / w.z, w.z);
    return true;
  };
  // The inverse of the projection above: pixel (740, 360) gives the direction (0.1, 0, 1), which
  // reaches (1, 0, 10) at z = 10. The two must agree, or a widget would be hit somewhere other
  // than where it is drawn.
  camera.screenPointToRay = [](const Vector2& p) { return Ray(Vector3::zero, Vector3((p.x - 640) / 1000, (p.y - 360) / 1000, 1)); };
  UIModule::Get().SetWorldCamera(camera);

  Canvas& sign = MakeCanvas("Sign");
  sign.renderMode = RenderMode::WorldSpace;
  auto& rt = sign.rectTransform();
  rt.SetSizeDelta({200, 100});
  rt.SetPosition({1, 0, 10});
  rt.SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 m x 1 m
  int clicks = 0;
  Button& b = MakeButton(sign, "Open", {0, 0}, {100, 50}, &clicks);
  t.Step();
  // The button spans 1 m x 0.5 m around (1, 0, 10): 100 x 50 px around (740, 360).
  const auto& v = UIModule::Get().canvasBatch().vertices();
  ASSERT_EQ(v.size(), 4u);
  // The first vertex is the low corner: 740 - 50 = 690 and 360 - 25 = 335.
  EXPECT_NEAR(v[0].x, 690, 1e-2f);
  EXPECT_NEAR(v[0].y, 335, 1e-2f);
  Click({740, 360});
  EXPECT_EQ(clicks, 1);
  // The ray through the screen centre meets the sign's plane at x = 0, while the button covers 0.5
  // to 1.5 m, so the count stays at 1.
  Click({640, 360});
  EXPECT_EQ(clicks, 1);
  // Behind the camera: neither drawn nor hit.
  rt.SetPosition({1, 0, -10});
  t.Step();
  EXPECT_TRUE(UIModule::Get().canvasBatch().empty());
  (void)b;
}

// A screen canvas under a moving object (a bike's gauge) stays on the screen, and the object's
// moves do not reach its widgets; placed in the world it follows the object again.
TEST_F(CanvasTest, AScreenCanvasUnderAMovingObjectIgnoresItsMoves) {
  GameObject& bike = GameObject::Create("Bike");
  bike.transform().SetLocalScale({2, 2, 2});
  Canvas& gauge = MakeCanvas("Gauge");
  // Passing false keeps the local values instead of the world pose. The parent's scale of 2 would
  // then reach an ordinary child, which is what the lossyScale check further down rules out for a
  // screen canvas.
  gauge.transform().SetParent(&bike.transform(), false);
  int clicks = 0;
  Button& b = MakeButton(gauge, "Needle", {100, 50}, {80, 40}, &clicks);
  t.Step();
  const Vector3 centre(640, 360, 0);
  EXPECT_EQ(gauge.transform().position(), centre);
  const Vector2 at = ScreenPoint(b);
  // The canvas centre plus the button's offset: 640 + 100 and 360 + 50, with no trace of the
  // bike's scale of 2.
  EXPECT_EQ(at, Vector2(740, 410));
  // Plain auto makes a copy here. A reference would follow the batch as later frames refill it,
  // and the comparison below would check the batch against itself.
  const auto drawn = UIModule::Get().canvasBatch().vertices();
  // Taken after the first frame has placed everything, so that a later difference can come from
  // the bike's moves.
  const std::uint32_t version = b.transform().poseVersion();
  for (int i = 1; i <= 3; ++i) {
    bike.transform().SetPositionAndRotation({10.0f * i, 0, 5}, Quaternion::Euler(0, 30.0f * i, 10));
    t.Step();
  }
  EXPECT_EQ(b.transform().poseVersion(), version) << "the bike's moves re-marked the gauge";
  EXPECT_EQ(gauge.transform().position(), centre);
  EXPECT_EQ(gauge.transform().lossyScale(), Vector3::one);
  ASSERT_EQ(UIModule::Get().canvasBatch().vertices().size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Compared exactly, without a tolerance: the gauge is not to be recomputed through the bike's
    // pose, so not even rounding may creep in.
    EXPECT_EQ(UIModule::Get().canvasBatch().vertices()[i].x, drawn[i].x);
    EXPECT_EQ(UIModule::Get().canvasBatch().vertices()[i].y, drawn[i].y);
  }
  Click(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(gauge.transform().parentRaw(), &bike.transform()) << "still found among the bike's children";

  gauge.renderMode = RenderMode::WorldSpace;
  t.Step();
  const Vector3 before = gauge.transform().position();
  // The tolerance is for rounding, as the pose now has to be expressed through a parent that is
  // turned and scaled.
  EXPECT_LT((before - centre).magnitude(), 1e-3f) << "the switch keeps the pose";
  bike.transform().Translate({0, 3, 0}, Space::World);
  // A world-space shift of the parent carries its children along one to one, whatever its rotation
  // and scale, so 3 up for the bike is 3 up for the gauge.
  EXPECT_LT((gauge.transform().position() - (before + Vector3(0, 3, 0))).magnitude(), 1e-3f);
  EXPECT_NE(b.transform().poseVersion(), version);
}

TEST_F(CanvasTest, ASwitchedOffNestedCanvasHidesItsSubtree) {
  Canvas& canvas = MakeCanvas();
  RectTransform& popup = MakeRect(canvas, "Popup", {0, 0}, {300, 300});
  Canvas& nested = popup.gameObject().AddComponent<Canvas>();
  nested.sortingOrder = 99;  // not a root: its order is not used
  MakeImage(popup, "Picture", {0, 0}, {100, 100});
  t.Step();
  EXPECT_EQ(UIModule::Get().canvasBatch().vertices().size(), 4u);
  // The popup's own rect has no graphic, so the four vertices above are the picture's. They must
  // vanish although the picture and the outer canvas are still switched on.
  nested.SetEnabled(false);
  t.Step();
  EXPECT_TRUE(UIModule::Get().canvasBatch().empty());
}

TEST_F(CanvasTest, TheOverlayOutlivesASceneLoadAndAnEventSystemIsMadeAgain) {
  t.engine().SetBuildList({{"Menu", [] {}}, {"Town", [] {}}});
  t.engine().LoadSceneNow(0);
  MakeCanvas();
  // Kept as a reference so that its address can be compared after the load; an overlay that was
  // rebuilt would not pass by merely looking the same.
  Canvas& overlay = UIModule::Get().Overlay();
  MakeImage(overlay, "Banner", {0, 0}, {100, 20});
  t.Step();
  // A Ref turns false once its object is destroyed, which lets the test ask after the load whether
  // the old event system is gone. A raw pointer could not tell.
  Ref<EventSystem> first(&EventSystem::current());
  SceneManager::LoadScene(1);
  t.Step();
  EXPECT_FALSE(first);
  // The new scene starts without a canvas of its own; this one and the frame after it give the UI
  // a reason and a chance to have its event system again.
  MakeCanvas();
  t.Step();
  EXPECT_EQ(&UIModule::Get().Overlay(), &overlay);
  EXPECT_FALSE(UIModule::Get().overlayBatch().empty());
  // The argument true counts switched-off ones too, so a leftover that is merely disabled would be
  // noticed.
  EXPECT_EQ(FindObjectsOfType<EventSystem>(true).size(), 1u);
}

}  // namespace
