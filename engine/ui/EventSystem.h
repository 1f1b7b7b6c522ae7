#pragma once
// Turns pointer and key samples into UI events: hover, press, click, drag and scroll for the
// mouse (id -1) and every touch, and moving the selection, submit and cancel from the keys.
// One per scene, put there by content or made on first use.
#include <map>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIModule.h"

namespace engine {

class EventSystem : public Behaviour {
  ENGINE_COMPONENT(EventSystem, Behaviour)
 public:
  EventSystem() = default;
  EventSystem(const EventSystem& other)
      : Behaviour(other),
        firstSelectedGameObject(other.firstSelectedGameObject),
        pixelDragThreshold(other.pixelDragThreshold),
        sendNavigationEvents(other.sendNavigationEvents) {}

  // The scene's event system, made (on an object "EventSystem") when there is none.
  static EventSystem& current();
  // Where pointer and key samples come from each frame (engine::Input, or a test).
  static void SetInputSource(UIInputSource source);

  Ref<GameObject> firstSelectedGameObject;  // picked by the first key press with no selection
  int pixelDragThreshold = 10;
  bool sendNavigationEvents = true;
  static constexpr float kDoubleClickTime = 0.3f;
  static constexpr float kRepeatDelay = 0.5f;
  static constexpr float kRepeatInterval = 0.1f;

  GameObject* selectedObject() const { return selected_->get(); }
  // Sends deselect to the old selection and select to the new one.
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return selecting_.value; }

  // The pointer is over a UI graphic that takes hits (or the top overlay has all input).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  bool IsPointerOverUI(int pointerId = -1) const { return IsPointerOverGameObject(pointerId); }
  // A pointer's state this frame; null when it is not present.
  const PointerEventData* pointer(int pointerId) const;

  // Engine side: one frame of input. overlayOnly: only the top overlay takes events.
  void Process(const UIInput& input, bool overlayOnly);

 protected:
  void EngineAwake() override;
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;

 private:
  void ProcessPointer(PointerEventData& d, GameObject* hit, bool down);
  void Press(PointerEventData& d, GameObject* hit);
  void Release(PointerEventData& d, GameObject* hit);
  void Drag(PointerEventData& d);
  void ExitAndEnter(PointerEventData& d, GameObject* newEnter);
  void DropPointer(PointerEventData& d);
  void CancelOutside();
  void Navigate(const NavigationSample& nav);
  bool InScope(const GameObject* go) const;
  GameObject* ScopedSelection() const;
  GameObject* DefaultSelection() const;

  struct Pointer {
    PointerEventData data;
    Ref<GameObject> lastPress;
    bool seen = false;
  };
  detail::Fresh<std::map<int, Pointer>> pointers_;
  detail::Fresh<Ref<GameObject>> selected_;
  detail::Fresh<bool> selecting_;
  struct NavState {
    NavigationSample previous;
    MoveDirection held = MoveDirection::None;
    double nextRepeat = 0;
    bool overlayOnly = false;
  };
  detail::Fresh<NavState> nav_;
};

}  // namespace engine
