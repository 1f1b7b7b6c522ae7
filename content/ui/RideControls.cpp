/*
 * Assembles the ride screens' pieces from menu widgets and engine components; a press travels from
 * the on-screen control to a virtual button name, and from that name through the relay to the
 * bound operation.
 */
#include "content/ui/RideControls.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/ui/ButtonOperation.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "kits/vin/OnScreenControls.h"

namespace content::ui {

using namespace engine;

GameObject& RideButton(Transform& parent, const char* name, const char* label, const char* virtualButton,
                       Vector2 anchor, Vector2 position, Object& target, const char* op) {
  constexpr float kSize = 150;
  RectTransform& rect = Rect(parent, name, anchor, position, {kSize, kSize});
  Panel(rect, {0.1f, 0.12f, 0.18f, 0.45f});
  Label(rect, "Label", label, 26, {0.5f, 0.5f}, {0, 0}, {kSize, kSize}).fontStyle = FontStyle::Bold;
  // Control and relay meet only through this string: with two different names a press here would
  // not reach the relay.
  rect.gameObject().AddComponent<kit::vin::Button>().name = virtualButton;
  auto& relay = rect.gameObject().AddComponent<ButtonOperation>();
  relay.button = virtualButton;
  relay.onPress.Bind(Ref<Object>(target), op);
  return rect.gameObject();
}

Canvas& RideCanvas(const char* name, int order) {
  Canvas& canvas = MakeCanvas(name, order);
  canvas.gameObject().SetActive(false);
  return canvas;
}

GameObject& RideLens(const char* name, Transform* parent) {
  GameObject& go = GameObject::Create(name);
  // Parenting without keeping the world pose seats the new lens at the parent's position and
  // rotation.
  if (parent) go.transform().SetParent(parent, false);
  go.SetTag(std::string(Tags::MainCamera));
  Camera& lens = go.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  go.AddComponent<AudioListener>();
  return go;
}

}  // namespace content::ui
