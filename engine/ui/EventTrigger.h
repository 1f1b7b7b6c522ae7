#pragma once
// Entries of an event type and what to run for it: content binds named operations, code
// adds listeners with the event's data. It takes only the kinds it has entries for, so the
// rest still bubble to the parents (a scroll view behind it keeps dragging).
#include <vector>

#include "engine/core/Events.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  ENGINE_COMPONENT(EventTrigger, Behaviour)
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Event<PointerEventData&> callback;  // with the event's data (non-pointer kinds: a blank one)
    Event<> action;                     // without
  };

  EventTrigger() = default;
  EventTrigger(const EventTrigger& other) = default;

  std::vector<Entry> triggers;

  // A new entry of this kind.
  Entry& Add(EventTriggerType type);
  // Runs the entries of a kind, as the event would.
  void Invoke(EventTriggerType type);
  void Invoke(EventTriggerType type, PointerEventData& eventData);

  bool HandlesEvent(EventTriggerType type) const override;

  void OnPointerEnter(PointerEventData& e) override { Invoke(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Invoke(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Invoke(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Invoke(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Invoke(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Invoke(EventTriggerType::InitializePotentialDrag, e); }
  void OnBeginDrag(PointerEventData& e) override { Invoke(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Invoke(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Invoke(EventTriggerType::EndDrag, e); }
  void OnScroll(PointerEventData& e) override { Invoke(EventTriggerType::Scroll, e); }
  void OnSelect(BaseEventData&) override { Invoke(EventTriggerType::Select); }
  void OnDeselect(BaseEventData&) override { Invoke(EventTriggerType::Deselect); }
  void OnMove(AxisEventData&) override { Invoke(EventTriggerType::Move); }
  void OnSubmit(BaseEventData&) override { Invoke(EventTriggerType::Submit); }
  void OnCancel(BaseEventData&) override { Invoke(EventTriggerType::Cancel); }
};

}  // namespace engine
