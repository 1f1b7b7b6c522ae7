#pragma once
// Components take UI events by implementing these. An event goes to the first object, from
// the hit upwards, with an enabled component implementing the handler.
#include "engine/ui/EventData.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
  Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
};

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
  // A handler may decline kinds it has nothing for (an event trigger without such entries),
  // letting them bubble on.
  virtual bool HandlesEvent(EventTriggerType type) const { return true; }
};

#define ENGINE_UI_HANDLER(Name, Method, Data, Kind)              \
  class Name : public virtual IEventSystemHandler {              \
   public:                                                       \
    static constexpr EventTriggerType kEvent = EventTriggerType::Kind; \
    virtual void Method(Data& eventData) = 0;                    \
  };

ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData, PointerEnter)
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData, PointerExit)
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData, PointerDown)
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData, PointerUp)
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData, PointerClick)
ENGINE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData, InitializePotentialDrag)
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData, BeginDrag)
ENGINE_UI_HANDLER(IDragHandler, OnDrag, PointerEventData, Drag)
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData, EndDrag)
ENGINE_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData, Scroll)
ENGINE_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData, Select)
ENGINE_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData, Deselect)
ENGINE_UI_HANDLER(IMoveHandler, OnMove, AxisEventData, Move)
ENGINE_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData, Submit)
ENGINE_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData, Cancel)

#undef ENGINE_UI_HANDLER

}  // namespace engine
