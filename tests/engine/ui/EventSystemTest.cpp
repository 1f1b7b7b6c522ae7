// Pointer events: clicks reach the topmost target only, selection comes before the click,
// drags follow the threshold and refusals, scrolls and triggers bubble.
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;

namespace {

using engine::testing::UiFixture;

enum class Blocker { None, SiblingAbove, SiblingNotTarget, CanvasAbove, CanvasAboveNoRaycaster, GroupNotBlocking,
                     NotInteractable, GroupNotInteractable, CanvasBelow };

// One row of the table: the name becomes part of the test's name, the blocker selects the setup,
// and clicked says whether the button should get the click.
struct ClickCase {
  const char* name;
  Blocker blocker;
  bool clicked;
};

class ClickTest : public UiFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ReachesTheButtonOnlyWhenNothingAboveTakesTheHit) {
  Canvas& canvas = MakeCanvas("Game", 0);
  RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
  int clicks = 0;
  Button& button = MakeButton(panel, "Play", {100, 50}, {160, 60}, &clicks);
  // A cover the size of the whole 1280 x 720 screen. Added after the button, it lies above it when
  // both share the panel. The pointer lets a case adjust the cover afterwards.
  auto cover = [&](Component& parent) { return &MakeImage(parent, "Cover", {0, 0}, {1280, 720}); };
  switch (GetParam().blocker) {
    case Blocker::None: break;
    case Blocker::SiblingAbove: cover(panel); break;
    case Blocker::SiblingNotTarget: cover(panel)->raycastTarget = false; break;
    case Blocker::CanvasAbove: cover(MakeCanvas("Popup", 5)); break;
    // The last argument leaves out the raycaster: this canvas is drawn above the game but does not
    // take part in hit tests.
    case Blocker::CanvasAboveNoRaycaster: cover(MakeCanvas("Hud", 5, false)); break;
    // The group sits on the cover itself, so it lets hits through the cover and leaves the panel
    // with the button as it was.
    case Blocker::GroupNotBlocking: cover(panel)->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; break;
    case Blocker::NotInteractable: button.SetInteractable(false); break;
    // This group sits on the button's parent, so the button is switched off from above while its
    // own flag stays on.
    case Blocker::GroupNotInteractable: panel.gameObject().AddComponent<CanvasGroup>().interactable = false; break;
    // Order -5 is below the game canvas at 0, so the full-screen cover gets the hit only where
    // nothing lies above it.
    case Blocker::CanvasBelow: cover(MakeCanvas("Backdrop", -5)); break;
  }
  t.Step();
  Click(ScreenPoint(button));
  // Exactly 1, so a click delivered twice would fail as well.
  EXPECT_EQ(clicks, GetParam().clicked ? 1 : 0);
}

// GoogleTest puts the returned name into the test's name, so it must be unique and made of
// letters, digits and underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ClickTest,
                         ::testing::Values(ClickCase{"plain", Blocker::None, true},
                                           ClickCase{"sibling_above", Blocker::SiblingAbove, false},
                                           ClickCase{"sibling_not_a_target", Blocker::SiblingNotTarget, true},
                                           ClickCase{"canvas_above", Blocker::CanvasAbove, false},
                                           ClickCase{"canvas_above_without_raycaster", Blocker::CanvasAboveNoRaycaster, true},
                                           ClickCase{"group_not_blocking", Blocker::GroupNotBlocking, true},
                                           ClickCase{"not_interactable", Blocker::NotInteractable, false},
                                           ClickCase{"group_not_interactable", Blocker::GroupNotInteractable, false},
                                           ClickCase{"canvas_below", Blocker::CanvasBelow, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, PressSelectsBeforeTheClickAndReleaseElsewhereDoesNotClick) {
  Canvas& canvas = MakeCanvas();
  Button& a = MakeButton(canvas, "A", {-200, 0}, {100, 50});
  Button& b = MakeButton(canvas, "B", {200, 0}, {100, 50});
  std::vector<std::string> seen;
  // Notes who is selected while the click is being handled. If selection came after the click,
  // this would record \"A\", selected by the earlier press.
  b.onClick.AddListener([&] {
    GameObject* sel = EventSystem::current().selectedObject();
    seen.push_back(sel ? sel->name() : "none");
  });
  t.Step();
  Mouse(ScreenPoint(a), true);
  EXPECT_EQ(EventSystem::current().selectedObject(), &a.gameObject());  // selected on the press
  Mouse(ScreenPoint(a), false);
  Click(ScreenPoint(b));
  EXPECT_EQ(seen, std::vector<std::string>{"B"});
  // Pressed on B, released on A: no click; pressing empty space drops the selection.
  Mouse(ScreenPoint(b), true);
  Mouse(ScreenPoint(a), false);
  EXPECT_EQ(seen.size(), 1u);
  // The buttons span x 390..490 and 790..890 around the middle of the screen, so the corner is
  // empty.
  Click({5, 5});
  EXPECT_EQ(EventSystem::current().selectedObject(), nullptr);
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject() == false);
  // A hover with no button held is enough to count as being over the UI.
  Mouse(ScreenPoint(a), false);
  EXPECT_TRUE(EventSystem::current().IsPointerOverUI());
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(3));  // no such touch
}

// Records every pointer event it gets.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
  ENGINE_COMPONENT(Recorder, Behaviour)
 public:
  std::vector<std::string> events;
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  // The movement is cut to a whole number, so that a test can compare the events as plain text.
  void OnDrag(PointerEventData& e) override { events.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
  void OnScroll(PointerEventData& e) override { events.push_back("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y))); }
};

TEST_F(EventSystemTest, TouchDragPastTheThresholdBeginsDragsAndEnds) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage(canvas, "Pad", {0, 0}, {400, 400});
  Recorder& rec = image.gameObject().AddComponent<Recorder>();
  t.Step();
  const Vector2 c = ScreenPoint(image);
  // Replaces the list with one finger, id 0, held at p, and runs a frame. Each call is thus one
  // frame of the drag.
  auto touch = [&](Vector2 p) {
    pointers = {PointerSample{0, p, true, {}}};
    t.Step();
  };
  touch(c);
  touch(c + Vector2(6, 0));   // under the 10 px threshold
  touch(c + Vector2(12, 0));  // past it
  touch(c + Vector2(20, 0));
  // An empty list is how a finger goes away. Unlike a mouse it does not stay hovering, which is
  // why an exit ends the list below.
  pointers.clear();  // the finger lifts
  t.Step();
  // Pressed and dragged on one object: released over it, that is still its click.
  const std::vector<std::string> want{"enter", "down", "begin", "drag 6", "drag 8", "up", "click", "end", "exit"};
  EXPECT_EQ(rec.events, want);
}

TEST_F(EventSystemTest, ClickCountsAndScrollBubbleToTheFirstHandler) {
  Canvas& canvas = MakeCanvas();
  Image& parent = MakeImage(canvas, "List", {0, 0}, {400, 400});
  Recorder& rec = parent.gameObject().AddComponent<Recorder>();
  Image& child = MakeImage(parent, "Row", {0, 0}, {100, 40});
  t.Step();
  // Pointer -1 is the mouse, here not pressed and scrolled by 2. The row has no scroll handler, so
  // the event climbs to the list.
  pointers = {PointerSample{-1, ScreenPoint(child), false, {0, 2}}};
  t.Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter", "scroll 2"}));
  Click(ScreenPoint(child));
  Mouse(ScreenPoint(child), true);
  // The count already stands at 2 on the second press, before any release.
  EXPECT_EQ(EventSystem::current().pointer(-1)->clickCount, 2);
}

// A scroll view whose lists may not be dragged (a locked shop page).
class LockedScroll : public ScrollRect {
  ENGINE_COMPONENT(LockedScroll, ScrollRect)
 public:
  // Left empty so that ScrollRect's own start of a drag does not run; the drag events that follow
  // must then leave the content where it is.
  void OnBeginDrag(PointerEventData&) override {}
};

template <class TScroll>
struct ScrollSetup {
  TScroll* scroll;
  RectTransform* content;
  Button* row;
};

template <class TScroll>
ScrollSetup<TScroll> MakeScroll(UiFixture& f, Canvas& canvas, int* clicks) {
  // A 300 px view over content 900 px tall, which leaves 600 px to scroll.
  Image& view = UiFixture::MakeImage(canvas, "View", {0, 0}, {300, 300});
  view.gameObject().AddComponent<RectMask2D>();
  auto& scroll = view.gameObject().template AddComponent<TScroll>();
  RectTransform& content = UiFixture::MakeRect(view, "Content", {0, 0}, {300, 900});
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  // Anchored and pivoted at the top edge, the content has y = 0 when scrolled to the top, and y
  // grows as it moves up towards its end.
  content.SetPivot({0.5f, 1});
  // Set again after the anchors: stretched from side to side, the width is now counted on top of
  // the view's, so the earlier 300 would make it 600 wide.
  content.SetSizeDelta({0, 900});
  scroll.content = Ref<RectTransform>(&content);
  scroll.horizontal = false;
  // Without coasting the content stops where the pointer leaves it, so tests can check exact
  // positions. A test of flinging switches this back on.
  scroll.inertia = false;
  Button& row = UiFixture::MakeButton(content, "Row", {0, -100}, {280, 80}, clicks);
  // Hung from the content's top edge: the row's centre is 100 px below it, well within the 300 px
  // view.
  row.rectTransform().SetAnchorMin({0.5f, 1});
  row.rectTransform().SetAnchorMax({0.5f, 1});
  return {&scroll, &content, &row};
}

TEST_F(EventSystemTest, DraggingAScrollViewMovesItsContentAndCancelsTheRowClick) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  auto s = MakeScroll<ScrollRect>(*this, canvas, &clicks);
  t.Step();
  const Vector2 p = ScreenPoint(*s.row);
  Mouse(p, true);
  Mouse(p + Vector2(0, 30), true);
  Mouse(p + Vector2(0, 80), true);
  Mouse(p + Vector2(0, 80), false);
  EXPECT_EQ(clicks, 0);  // the press went to the scroll view's drag
  // The content follows the pointer from where the drag began (past the threshold).
  EXPECT_NEAR(s.content->anchoredPosition().y, 50, 1e-3f);
  // 50 of the 600 px that can be scrolled, counted down from 1 at the top.
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1 - 50.0f / 600.0f, 1e-4f);
  s.scroll->SetVerticalNormalizedPosition(0);  // the bottom
  EXPECT_NEAR(s.content->anchoredPosition().y, 600, 1e-3f);
}

TEST_F(EventSystemTest, AFlungListCoastsAndAnOverscrolledOneSpringsBack) {
  Canvas& canvas = MakeCanvas();
  auto s = MakeScroll<ScrollRect>(*this, canvas, nullptr);
  s.scroll->inertia = true;
  std::vector<Vector2> changes;
  s.scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
  t.Step();
  Vector2 p = ScreenPoint(*s.row);
  Mouse(p, true);
  // Five frames of 20 px each give the view a steady movement from which to work out a speed.
  for (int i = 0; i < 5; ++i) {
    p.y += 20;
    Mouse(p, true);
  }
  Mouse(p, false);
  const float released = s.content->anchoredPosition().y;
  EXPECT_GT(s.scroll->velocity().y, 100);
  t.StepSeconds(0.5);
  const float coasted = s.content->anchoredPosition().y;
  // Moving on after the release is what tells coasting from simply holding the last position.
  EXPECT_GT(coasted, released + 20);
  t.StepSeconds(5);
  // The speed has to come to rest at zero, not just keep shrinking, or the list would creep on for
  // good.
  EXPECT_EQ(s.scroll->velocity(), Vector2::zero);
  EXPECT_FALSE(changes.empty());

  // Dragged down past the top: it follows less than the finger, then springs back.
  s.scroll->SetVerticalNormalizedPosition(1);
  t.Step();
  // Asked for again, since the row has moved with the content since the first drag.
  p = ScreenPoint(*s.row);
  Mouse(p, true);
  Mouse(p + Vector2(0, -20), true);
  Mouse(p + Vector2(0, -120), true);
  EXPECT_LT(s.content->anchoredPosition().y, 0);
  // The pointer goes 100 px further after the drag has begun, so content that followed it one to
  // one would be at -100.
  EXPECT_GT(s.content->anchoredPosition().y, -100);
  Mouse(p + Vector2(0, -120), false);
  t.StepSeconds(1);
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(EventSystemTest, AScrollViewSubclassCanRefuseDragging) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  auto s = MakeScroll<LockedScroll>(*this, canvas, &clicks);
  t.Step();
  const Vector2 p = ScreenPoint(*s.row);
  Mouse(p, true);
  // 50 px is past the 10 px threshold, so this is a drag as far as the event system is concerned,
  // even though the view refuses it.
  Mouse(p + Vector2(0, 50), true);
  Mouse(p + Vector2(0, 50), false);
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 1e-3f);
  // Still a drag: the row's click was given up, as with any drag.
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, MaskedOutPartsOfAListTakeNoHits) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  auto s = MakeScroll<ScrollRect>(*this, canvas, &clicks);
  // The view's top is at 510 on the screen, so the row's centre is at 510 - 500 = 10: still on the
  // screen, where the pointer can reach it, and kept from the click by the mask alone.
  s.row->rectTransform().SetAnchoredPosition({0, -500});  // below the 300 px view
  t.Step();
  Click(ScreenPoint(*s.row));
  EXPECT_EQ(clicks, 0);
  // The control for the check above: back at 510 - 100 = 410, the same row takes its click.
  s.row->rectTransform().SetAnchoredPosition({0, -100});
  t.Step();
  Click(ScreenPoint(*s.row));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventTriggerRunsFromCodeAndLetsOtherKindsBubble) {
  Canvas& canvas = MakeCanvas();
  Image& parent = MakeImage(canvas, "Parent", {0, 0}, {400, 400});
  Recorder& rec = parent.gameObject().AddComponent<Recorder>();
  Image& child = MakeImage(parent, "Child", {0, 0}, {100, 100});
  auto& trigger = child.gameObject().AddComponent<EventTrigger>();
  int downs = 0, actions = 0;
  auto& entry = trigger.Add(EventTriggerType::PointerDown);
  // Counts events that carry the mouse's id. The later total of 2 therefore also shows that Invoke
  // from code hands over event data with that id.
  entry.callback.AddListener([&](PointerEventData& e) { downs += e.pointerId == -1 ? 1 : 0; });
  entry.action.AddListener([&] { ++actions; });
  trigger.Invoke(EventTriggerType::PointerDown);
  EXPECT_EQ(actions, 1);
  t.Step();
  const Vector2 p = ScreenPoint(child);
  Mouse(p, true);
  Mouse(p + Vector2(20, 0), true);
  Mouse(p + Vector2(20, 0), false);
  // One from Invoke and one from the real press.
  EXPECT_EQ(downs, 2);
  // The trigger has no drag entries: the drag bubbles on to the parent.
  const auto has = [&](const char* e) { return std::find(rec.events.begin(), rec.events.end(), e) != rec.events.end(); };
  EXPECT_TRUE(has("begin"));
  EXPECT_TRUE(has("end"));
  // The press ended at the trigger, which has an entry for it. Bubbling is decided for each kind
  // of event, so the same child stops one and passes on another.
  EXPECT_FALSE(has("down"));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  Button& b = MakeButton(canvas, "B", {0, 0}, {100, 50}, &clicks);
  // Added after the counter from MakeButton, so the count is already raised when this one throws.
  b.onClick.AddListener([] { throw std::runtime_error("boom"); });
  t.Step();
  Click(ScreenPoint(b));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(t.log().Contains(LogLevel::Exception, "boom"));
}

TEST_F(EventSystemTest, IsMadeOnceWhenTheSceneHasNone) {
  MakeCanvas();
  // Three frames rather than one, to show that a second event system does not follow in a later
  // frame.
  t.Step(3);
  EXPECT_EQ(FindObjectsOfType<EventSystem>().size(), 1u);
  // Switched off, it is not replaced: content uses that to block UI input.
  EventSystem::current().SetEnabled(false);
  t.Step(2);
  // The argument true is needed here: the event system that is left is switched off, and the count
  // has to include it.
  EXPECT_EQ(FindObjectsOfType<EventSystem>(true).size(), 1u);
}

}  // namespace
