/*
 * Supplies the UI's two hooks to the outside: a source that appends pointer samples and sets
 * navigation keys, and a view through the main camera. Both read the current state at the time
 * they are called and keep nothing between calls.
 */
#include "engine/ui/DeviceInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {

UIInputSource DeviceInputSource() {
  return [](UIInput& in) {
    // Simulated touches already carry the mouse: one pointer, not two.
    if (!Input::simulateTouchesWithMouse()) {
      PointerSample mouse;
      mouse.id = -1;
      Vector3 p = Input::mousePosition();
      mouse.position = Vector2(p.x, p.y);
      mouse.down = Input::GetMouseButton(0);
      mouse.scroll = Input::mouseScrollDelta();
      in.pointers.push_back(mouse);
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch t = Input::GetTouch(i);
      PointerSample s;
      s.id = t.fingerId;
      s.position = t.position;
      // An ended touch is still reported, with down false, so the event system sees the release at
      // the touch's final position.
      s.down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      in.pointers.push_back(s);
    }
    auto key = [](const char* k) { return Input::GetKey(k); };
    auto pad = [](const char* b) { return Input::GetGamepadButton(b); };
    NavigationSample& n = in.navigation;
    // These are held states, not presses; EventSystem::Navigate finds the presses by comparing
    // with its previous sample.
    n.up = key("UpArrow") || pad("DPadUp");
    n.down = key("DownArrow") || pad("DPadDown");
    n.left = key("LeftArrow") || pad("DPadLeft");
    n.right = key("RightArrow") || pad("DPadRight");
    n.submit = key("Return") || pad("A");
    n.cancel = key("Escape") || pad("B");
  };
}

UIWorldCamera MainCameraView() {
  UIWorldCamera view;
  view.worldToScreen = [](const Vector3& world, Vector3& screen) {
    Ref<Camera> cam = Camera::main();
    if (!cam) return false;
    screen = cam->WorldToScreenPoint(world);
    // False for points level with or behind the camera, although screen has been written by then.
    return screen.z > 0;
  };
  view.screenPointToRay = [](const Vector2& p) {
    Ref<Camera> cam = Camera::main();
    if (!cam) return Ray(Vector3::zero, Vector3::forward);
    return cam->ScreenPointToRay(Vector3(p.x, p.y, 0));
  };
  return view;
}

}  // namespace engine
