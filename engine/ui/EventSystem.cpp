// Pointers: hover, press, click, drag and scroll.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

GameObject* ParentOf(GameObject* go) {
  Transform* p = go ? go->transform().parentRaw() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

// The nearest object that is, or is above, both a and b. If one is an ancestor of the other, that
// ancestor is returned; objects in separate trees give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = ParentOf(x))
    for (GameObject* y = b; y; y = ParentOf(y))
      if (x == y) return x;
  return nullptr;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
  UIModule* m = UIModule::Find();
  EventSystem* es = m ? m->currentEventSystem() : nullptr;
  return es ? es->selectedObject() : nullptr;
}

// Makes an event system when there is no current one, so unlike selectedObject above it can create
// state.
EventSystem& EventSystem::current() {
  UIModule& m = UIModule::Get();
  if (EventSystem* es = m.currentEventSystem()) return *es;
  return m.MakeEventSystem();
}

void EventSystem::SetInputSource(UIInputSource source) { UIModule::Get().SetInputSource(std::move(source)); }

// Two registrations run side by side: the live one from awake to destroy, and the enabled one that
// comes and goes with the component.
void EventSystem::EngineAwake() { UIModule::Get().AddLiveEventSystem(*this); }
void EventSystem::EngineDestroy() {
  if (UIModule* m = UIModule::Find()) m->RemoveLiveEventSystem(*this);
}

void EventSystem::EngineEnable() { UIModule::Get().AddEventSystem(*this); }
void EventSystem::EngineDisable() {
  if (UIModule* m = UIModule::Find()) m->RemoveEventSystem(*this);
}

// Deselect is sent while selected_ still holds the old object, and select after the new one is
// stored, so each handler finds its own object selected. Calls made from inside either handler are
// dropped, not queued. Null clears the selection.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting_.value) return;  // a select handler selecting again would loop
  if (object == selected_->get()) return;
  selecting_.value = true;
  BaseEventData data;
  GameObject* old = selected_->get();
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
  selected_.value = Ref<GameObject>(object);
  if (object) {
    data.Reset();
    ExecuteEvents::Execute<ISelectHandler>(object, data, &ISelectHandler::OnSelect);
  }
  selecting_.value = false;
}

// Null for an id that is not tracked. The result points into pointers_, so it must not be kept
// across frames: Process erases pointers that are no longer sampled.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_->find(pointerId);
  return it == pointers_->end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  if (!p) return false;
  // An overlay that captures input counts as being under every known pointer, even where the
  // raycast hit nothing.
  if (UIModule* m = UIModule::Find(); m && m->OverlayCapturesInput()) return true;
  return static_cast<bool>(p->pointerCurrentRaycast);
}

// Reads the overlayOnly flag stored by Process; without that restriction, any object that is not
// null is in scope.
bool EventSystem::InScope(const GameObject* go) const {
  if (!go) return false;
  if (!nav_->overlayOnly) return true;
  UIModule* m = UIModule::Find();
  return m && m->IsOnOverlay(*go);
}

void EventSystem::Process(const UIInput& input, bool overlayOnly) {
  UIModule& module = UIModule::Get();
  const bool startsRestriction = overlayOnly && !nav_->overlayOnly;
  // Stored before CancelOutside runs, because InScope reads it to tell which presses lie outside.
  nav_->overlayOnly = overlayOnly;
  if (startsRestriction) CancelOutside();

  auto& pointers = pointers_.value;
  // Marks left false after the sample loop show which pointers have gone.
  for (auto& [id, p] : pointers) p.seen = false;
  for (const PointerSample& s : input.pointers) {
    auto [it, fresh] = pointers.try_emplace(s.id);
    Pointer& p = it->second;
    if (p.seen) continue;  // one sample per pointer and frame
    p.seen = true;
    PointerEventData& d = p.data;
    d.Reset();
    d.pointerId = s.id;
    // A new pointer has no earlier position, so its first delta is zero rather than a jump from
    // the default position.
    d.delta = fresh ? Vector2::zero : s.position - d.position;
    d.position = s.position;
    d.scrollDelta = s.scroll;
    GameObject* hit = module.Raycast(s.position, overlayOnly);
    d.pointerCurrentRaycast = Ref<GameObject>(hit);
    ProcessPointer(d, hit, s.down);
  }
  // A pointer missing from the samples was released where it last was, and has left.
  for (auto it = pointers.begin(); it != pointers.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    DropPointer(it->second.data);
    it = pointers.erase(it);
  }
  if (sendNavigationEvents) Navigate(input.navigation);
}

// Turns one sample into events by comparing it with d.down, which holds last frame's state until
// it is updated below. Hover comes first, so an object gets its enter before the press.
void EventSystem::ProcessPointer(PointerEventData& d, GameObject* hit, bool down) {
  const bool pressed = down && !d.down;
  const bool released = !down && d.down;
  const bool touch = d.pointerId >= 0;
  // A touch is only over things while it is down.
  if (!touch || down || released) ExitAndEnter(d, hit);
  if (pressed) Press(d, hit);
  // A pointer that moved and let go in one frame drags that last bit before the release.
  if (released) {
    Drag(d);
    Release(d, hit);
  }
  d.down = down;
  if (down && !pressed) Drag(d);
  // A finger that lifts leaves everything, while a released mouse goes on hovering.
  if (touch && released) ExitAndEnter(d, nullptr);
  if (d.IsScrolling() && hit) {
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, d, &IScrollHandler::OnScroll);
  }
}

void EventSystem::Press(PointerEventData& d, GameObject* hit) {
  Pointer& p = pointers_.value[d.pointerId];
  d.eligibleForClick = true;
  d.delta = Vector2::zero;
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  // Pressing elsewhere drops the selection; a selectable pressed selects itself in its
  // pointer-down handler, before any click.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selectedObject()) SetSelectedGameObject(nullptr);
  // Runs before clickCount, clickTime and pointerPress are updated, so a pointer-down handler
  // still reads the previous press's count and time.
  GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
  // An object that handles only clicks becomes the pressed object this way; without it Release
  // would have nothing to click.
  if (!pressedObject) pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  const float now = Time::unscaledTime();
  // Compares with clickTime before it is overwritten below. lastPress is needed because Release
  // clears pointerPress. Quick presses on the same object count 1, 2, 3; another object or a late
  // press starts again at 1.
  if (pressedObject && p.lastPress.get() == pressedObject && now - d.clickTime < kDoubleClickTime) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = Ref<GameObject>(pressedObject);
  d.rawPointerPress = Ref<GameObject>(hit);
  p.lastPress = d.pointerPress;
  // Searched separately from the press, so a button inside a scrolling area can take the press
  // while the area takes the drag.
  d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
  if (GameObject* drag = d.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends pointer up, then click, then end drag, and clears the press fields only afterwards, so
// handlers can still read them.
void EventSystem::Release(PointerEventData& d, GameObject* hit) {
  GameObject* pressed = d.pointerPress.get();
  if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
  // A click is a press and a release on the same object, not broken off by a drag.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  if (pressed && pressed == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
  if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
  d.eligibleForClick = false;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  d.dragging = false;
  d.pointerDrag.reset();
}

void EventSystem::Drag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.get();
  if (!drag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
    // and starts the drag. Press sets useDragThreshold before OnInitializePotentialDrag, so that
    // handler can turn the threshold off.
    if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // Dragging something else than what was pressed lets go of the press: no click.
  if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != drag) {
    // Skipped when the pressed object is itself the one dragged; it then stays eligible, and a
    // release over it still clicks.
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
  }
  // Read again because the handlers above may have removed the object or reset the drag.
  if (GameObject* still = d.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(still, d, &IDragHandler::OnDrag);
}

// Moves the hover from d.pointerEnter to newEnter; null means the pointer leaves everything. Going
// from one button to another in the same panel, the first gets exit, the second enter, and the
// panel nothing.
void EventSystem::ExitAndEnter(PointerEventData& d, GameObject* newEnter) {
  auto exitAll = [&] {
    // Iterates over a copy, so a handler that leads to a change of d.hovered does not upset the
    // loop.
    auto hovered = d.hovered;
    for (auto& h : hovered)
      if (GameObject* go = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(go, d, &IPointerExitHandler::OnPointerExit);
    d.hovered.clear();
  };
  GameObject* old = d.pointerEnter.get();
  if (!newEnter || !old) {
    // Also reached when the old object is gone but a new one is hit: its remaining ancestors get
    // their exit, then the whole new chain is entered afresh.
    exitAll();
    if (!newEnter) {
      d.pointerEnter.reset();
      return;
    }
  }
  if (old == newEnter) return;
  // Objects that stay under the pointer (the shared ancestors) get neither event.
  GameObject* common = CommonRoot(old, newEnter);
  for (GameObject* go = old; go && go != common; go = ParentOf(go)) {
    ExecuteEvents::Execute<IPointerExitHandler>(go, d, &IPointerExitHandler::OnPointerExit);
    auto& h = d.hovered;
    // Drops references to objects that no longer exist along with the one just left.
    h.erase(std::remove_if(h.begin(), h.end(), [go](const Ref<GameObject>& r) { return r.get() == go || !r; }), h.end());
  }
  d.pointerEnter = Ref<GameObject>(newEnter);
  for (GameObject* go = newEnter; go && go != common; go = ParentOf(go)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, d, &IPointerEnterHandler::OnPointerEnter);
    // Added whether or not it has an enter handler, so that exitAll later reaches every object on
    // the chain.
    d.hovered.emplace_back(go);
  }
}

// Releases a held pointer at its last position, with a fresh raycast since things may have moved,
// and then ends its hover. Delta and scroll are cleared so handlers do not see last frame's
// movement again.
void EventSystem::DropPointer(PointerEventData& d) {
  if (d.down) {
    GameObject* hit = UIModule::Get().Raycast(d.position, nav_->overlayOnly);
    d.delta = Vector2::zero;
    d.scrollDelta = Vector2::zero;
    Release(d, hit);
    d.down = false;
  }
  ExitAndEnter(d, nullptr);
}

// Leaves d.down as it is, so a button held since before the overlay took over does not count as a
// new press on the overlay.
void EventSystem::CancelOutside() {
  // The overlay took over: presses and drags elsewhere end without a click.
  for (auto& [id, p] : pointers_.value) {
    PointerEventData& d = p.data;
    if (GameObject* pressed = d.pointerPress.get(); pressed && !InScope(pressed)) {
      ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
      d.pointerPress.reset();
      d.rawPointerPress.reset();
      d.eligibleForClick = false;
    }
    if (GameObject* drag = d.pointerDrag.get(); drag && !InScope(drag)) {
      // End drag goes only to an object that was sent begin drag; a drag still below the threshold
      // is just forgotten.
      if (d.dragging) ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
      d.pointerDrag.reset();
      d.dragging = false;
    }
  }
}

}  // namespace engine
