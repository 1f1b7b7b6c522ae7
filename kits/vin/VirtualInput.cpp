#include "kits/vin/VirtualInput.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIModule.h"
#include "kits/vin/OnScreenControls.h"
#include "sdk/kit/KitLog.h"

namespace kit::vin {

using engine::Input;

bool GetButton(std::string_view name) { return Input::GetVirtualButton(name); }
bool GetButtonDown(std::string_view name) { return Input::GetVirtualButtonDown(name); }
bool GetButtonUp(std::string_view name) { return Input::GetVirtualButtonUp(name); }
void SetButtonDown(std::string_view name) { Input::PressVirtualButton(name); }
void SetButtonUp(std::string_view name) { Input::ReleaseVirtualButton(name); }

float GetAxis(std::string_view name) { return Input::GetVirtualAxis(name); }
float GetAxisRaw(std::string_view name) { return Input::GetVirtualAxis(name); }
void SetAxis(std::string_view name, float value) { Input::SetVirtualAxis(name, value); }
void SetAxisZero(std::string_view name) { Input::SetVirtualAxis(name, 0); }

// ---------------------------------------------------------------- key map

KeyMap KeyMap::Defaults() {
  KeyMap m;
  m.buttons = {
      {"Shoot", {"Mouse0"}, {"RT"}},
      // Key L works the laser by itself, and the right mouse button looks around.
      {"Lazer", {}, {"LT"}},
      {"Sprint", {"LeftShift"}, {"RB"}},
      {"Fly", {"F"}, {"Y"}},
      // Flight's own buttons; its keys (Shift, Ctrl, Space) are read by the flight itself.
      {"FastTurn", {}, {"LB"}},
      {"Boost", {}, {"RightStickClick"}},
      {"AirBrake", {}, {"A"}},
      {"EnterBike", {"E"}, {"X"}},
      {"ExitBike", {"Q"}, {"B"}},
      // The seated-vehicle rider reads E and Q itself; a game controller gets in, out and
      // changes the view through these.
      {"EnterVehicle", {}, {"X"}},
      {"ExitVehicle", {}, {"B"}},
      {"ChangeVehicleView", {}, {"LB"}},
      {"X", {"Space"}, {"A"}},
      // The car's handbrake: Space and A, like the hero's jump, which is off while he drives.
      {"Handbrake", {"Space"}, {"A"}},
      // C crouches; Shift sprints through the hero's own binding.
      {"LeftStickClick", {}, {"LeftStickClick"}},
      // The grappling hook (Y on the keyboard) and the rope's aim (T), read by the abilities
      // themselves; LB aims only on the ground, where the flight's fast turn is not in use.
      {"Hook", {}, {"Back"}},
      {"RopeAim", {}, {"LB"}},
      // The riding hero's bike weapons; the keyboard reaches them through the rider's own keys.
      {"BikeWeaponMode", {}, {"Back"}},
      {"BikeGun", {}, {"RT"}},
      {"BikeRockets", {}, {"RB"}},
      // Boost on the left stick's click (the run's sprint, locked while riding), jump on the
      // right's (shared with lock-on); Shift and Ctrl are the bike's own keys.
      {"BikeBoost", {}, {"LeftStickClick"}},
      {"BikeJump", {}, {"RightStickClick"}},
      // The hero's power and weapon buttons, and the choices and offers of their panels.
      {"PowerButton", {"B"}, {"DPadUp"}},
      {"ThrowHeld", {"B"}, {"DPadUp"}},
      {"DropHeld", {"Alpha2"}, {"DPadDown"}},
      {"CancelPower", {"Alpha3"}, {"B"}},
      {"PowersPanel", {"P"}, {"DPadLeft"}},
      {"ThrowStone", {"Alpha1"}, {"DPadUp"}},  // the stone in hand; the power button is hidden then
      {"AttackPanel", {"K"}, {"DPadRight"}},
      {"GunsPanel", {"G"}, {"DPadDown"}},
      {"Holster", {"H"}, {}},
      {"Phone", {"M"}, {"Start"}},  // Back throws the hook
      {"AcceptOffer", {"Return"}, {}},
      {"CloseOffer", {"Backspace"}, {}},
      {"Pause", {"Escape"}, {}},
      {"Mute", {"F2"}, {}},
      {"Choice0", {"U"}, {}},
      {"Choice1", {"I"}, {}},
      {"Choice2", {"O"}, {}},
      {"Choice3", {"J"}, {}},
      {"Choice4", {"X"}, {}},
      {"Choice5", {"N"}, {}},
      // The hero UI manager's car buttons: in at a parked or a drivable car, out of the car.
      {"EnterTraficCar", {"V"}, {"X"}},
      {"EnterCpcCar", {"V"}, {"X"}},
      {"ExitCar", {"V"}, {"B"}},
      // Out of a summoned creature (robot, dino, bull, gorilla), like off a bike.
      {"ExitCreature", {"Q"}, {"B"}},
      // Onto a helicopter, water creature or boat; a ramp ahead of the car or bike; the car upright.
      {"EnterRide", {"E"}, {"X"}},
      {"Ramp", {"Alpha9"}, {}},
      {"ResetCar", {"Alpha0"}, {}},
      // The fairground ride's other camera; the dolphin's boost (with Left Shift) and jump (with
      // Space); the crocodile's bite.
      {"SwitchRideCamera", {"R"}, {"Y"}},
      {"DolphinBoost", {}, {"RB"}},
      {"DolphinJump", {}, {"A"}},
      {"Fire1", {"C"}, {"RT"}},
      // The warzone post: the next launcher.
      {"NextWeapon", {}, {"Y"}},
      // The lock-on reads the middle mouse button itself; a game controller locks with this.
      {"LockOn", {}, {"RightStickClick"}},
      // The gameplay UI handler's buttons: call-ups, the rigs' ways in and out, the mission
      // offer, the tab window, the fail panel and the story levels' panels.
      {"UiCarIn", {"Alpha4"}, {"X"}},
      {"UiCarOut", {"Alpha4"}, {"B"}},
      {"UiBikeIn", {"Alpha5"}, {"X"}},
      {"UiBikeOut", {"Alpha5"}, {"B"}},
      {"UiHeliOut", {"Alpha6"}, {"B"}},
      {"UiCallCar", {"Alpha1"}, {}},
      {"UiCallBike", {"Alpha2"}, {}},
      {"UiCallHeli", {"Alpha3"}, {}},
      {"UiTab", {"Tab"}, {}},
      {"UiAcceptMission", {"Alpha7"}, {}},
      {"UiCancelMission", {"Alpha8"}, {}},
      {"UiRestart", {"F5"}, {}},
      {"UiHome", {"F6"}, {}},
      {"UiLevels", {"F7"}, {}},
      {"UiSkip", {"F8"}, {}},
      {"UiStartLevel", {"F9"}, {}},
      {"UiLevelOk", {"F10"}, {}},
      {"UiNextLevel", {"F11"}, {}},
      {"UiLevelStep", {"F12"}, {}},
  };
  m.axes = {
      {"Horizontal", {"A", "LeftArrow"}, {"D", "RightArrow"}, "LeftAnalogHorizontal"},
      {"Vertical", {"S", "DownArrow"}, {"W", "UpArrow"}, "LeftAnalogVertical"},
      {"Throttle", {}, {"R"}, "RT"},
      {"Yaw", {"Z"}, {"X"}, "RightAnalogHorizontal"},
  };
  return m;
}

namespace {

bool Names(const nlohmann::json& j, const std::string& where, bool (*exists)(std::string_view), const char* kind,
           std::vector<std::string>& out, std::string& error) {
  if (j.is_null()) return true;
  if (!j.is_array()) {
    error = where + " must be a list of names";
    return false;
  }
  for (const auto& n : j) {
    if (!n.is_string()) {
      error = where + " must be a list of names";
      return false;
    }
    std::string name = n.get<std::string>();
    if (!exists(name)) {
      error = where + " names no " + kind + " '" + name + "'";
      return false;
    }
    out.push_back(std::move(name));
  }
  return true;
}

const nlohmann::json& Field(const nlohmann::json& object, const char* key) {
  static const nlohmann::json kNull;
  auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

bool UnknownFields(const nlohmann::json& object, std::initializer_list<const char*> known, const std::string& where,
                   std::string& error) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) {
      error = where + " has an unknown field '" + it.key() + "'";
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<KeyMap> KeyMap::Parse(std::string_view json, std::string& error) {
  nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "the top level must be an object";
    return std::nullopt;
  }
  if (UnknownFields(root, {"buttons", "axes", "mouseLook"}, "the file", error)) return std::nullopt;
  KeyMap map;
  const auto& buttons = Field(root, "buttons");
  if (!buttons.is_null() && !buttons.is_object()) {
    error = "\"buttons\" must be an object";
    return std::nullopt;
  }
  if (buttons.is_object()) {
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
      const std::string where = "button '" + it.key() + "'";
      if (!it->is_object()) {
        error = where + " must be an object";
        return std::nullopt;
      }
      if (UnknownFields(*it, {"keys", "gamepad"}, where, error)) return std::nullopt;
      Button b{it.key(), {}, {}};
      if (!Names(Field(*it, "keys"), where + " keys", &Input::KeyExists, "key", b.keys, error) ||
          !Names(Field(*it, "gamepad"), where + " gamepad", &Input::GamepadButtonExists, "gamepad button", b.gamepad,
                 error))
        return std::nullopt;
      map.buttons.push_back(std::move(b));
    }
  }
  const auto& axes = Field(root, "axes");
  if (!axes.is_null() && !axes.is_object()) {
    error = "\"axes\" must be an object";
    return std::nullopt;
  }
  if (axes.is_object()) {
    for (auto it = axes.begin(); it != axes.end(); ++it) {
      const std::string where = "axis '" + it.key() + "'";
      if (!it->is_object()) {
        error = where + " must be an object";
        return std::nullopt;
      }
      if (UnknownFields(*it, {"negative", "positive", "gamepad"}, where, error)) return std::nullopt;
      Axis a{it.key(), {}, {}, {}};
      if (!Names(Field(*it, "negative"), where + " negative", &Input::KeyExists, "key", a.negative, error) ||
          !Names(Field(*it, "positive"), where + " positive", &Input::KeyExists, "key", a.positive, error))
        return std::nullopt;
      const auto& pad = Field(*it, "gamepad");
      if (!pad.is_null()) {
        if (!pad.is_string() || !Input::GamepadAxisExists(pad.get<std::string>())) {
          error = where + " gamepad names no gamepad axis " + pad.dump();
          return std::nullopt;
        }
        a.gamepad = pad.get<std::string>();
      }
      map.axes.push_back(std::move(a));
    }
  }
  const auto& look = Field(root, "mouseLook");
  if (!look.is_null()) {
    if (!look.is_object()) {
      error = "\"mouseLook\" must be an object";
      return std::nullopt;
    }
    if (UnknownFields(look, {"perScreenWidth"}, "\"mouseLook\"", error)) return std::nullopt;
    const auto& width = Field(look, "perScreenWidth");
    constexpr double kMost = 10000;  // beyond this a twitch spins the camera round
    if (!width.is_null()) {
      if (!width.is_number() || !(width.get<double>() > 0) || width.get<double>() > kMost) {
        error = "\"mouseLook\" perScreenWidth must be a number above 0 and at most 10000";
        return std::nullopt;
      }
      map.mouseLookPerScreenWidth = width.get<float>();
    }
  }
  return map;
}

std::string KeyMap::ShippedPath() { return engine::Application::contentPath() + "/config/input.json"; }

namespace {

// The engine's applied map.
class MapInUse final : public engine::Module {
 public:
  KeyMap map = KeyMap::Defaults();
};

// A click on a button, the joystick or a menu is that control's, not a shot. The look pad
// covers half the screen, so the mouse fires through it.
bool PressOnControls(engine::Vector2 point) {
  engine::UIModule* ui = engine::UIModule::Find();
  if (!ui) return false;
  if (ui->OverlayCapturesInput()) return true;
  engine::GameObject* hit = ui->Raycast(point, false);
  return hit && !hit->GetComponentInParent<TouchPad>();
}

// The script's finger on the on-screen controls; the mouse is -1, touches count up from 0.
constexpr int kScriptPointer = -100;

bool KnowsButton(std::string_view name) {
  for (const auto& b : KeyMap::InUse().buttons)
    if (b.name == name) return true;
  for (const auto& b : engine::FindObjectsOfType<Button>(true))
    if (b->name == name) return true;
  return false;
}

bool KnowsAxis(std::string_view name) {
  if (Input::AxisExists(name)) return true;
  for (const auto& a : KeyMap::InUse().axes)
    if (a.name == name) return true;
  for (const auto& j : engine::FindObjectsOfType<Joystick>(true))
    if (j->horizontalAxisName == name || j->verticalAxisName == name) return true;
  for (const auto& p : engine::FindObjectsOfType<TouchPad>(true))
    if (p->horizontalAxisName == name || p->verticalAxisName == name) return true;
  return false;
}

// A press goes to the showing control of that name, with everything else its object answers
// (the sprint power hangs on the sprint button's pointer events); a release to the control the
// script pressed.
bool PressControl(std::string_view name, bool down) {
  Button* control = nullptr;
  for (const auto& b : engine::FindObjectsOfType<Button>())
    if (b->name == name && b->isActiveAndEnabled() && (down ? !b->pressed() : b->pointerId() == kScriptPointer)) {
      control = b.get();
      break;
    }
  if (!control) return false;
  engine::PointerEventData e;
  e.pointerId = kScriptPointer;
  e.position = engine::RectTransformUtility::WorldToScreenPoint(control->transform().position());
  e.pressPosition = e.position;
  engine::GameObject* go = &control->gameObject();
  const engine::Ref<engine::GameObject> pressed(*go);
  if (down) {
    e.pointerPress = pressed;
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(go, e, &engine::IPointerDownHandler::OnPointerDown);
    return true;
  }
  e.pointerPress = pressed;
  e.eligibleForClick = true;
  engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(go, e, &engine::IPointerUpHandler::OnPointerUp);
  engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(go, e, &engine::IPointerClickHandler::OnPointerClick);
  return true;
}

}  // namespace

const KeyMap& KeyMap::InUse() {
  static const KeyMap kBuiltIn = Defaults();
  engine::Engine* e = engine::Engine::CurrentOrNull();
  MapInUse* held = e ? e->GetModule<MapInUse>() : nullptr;
  return held ? held->map : kBuiltIn;
}

void KeyMap::Apply() const {
  engine::Engine& e = engine::Engine::Current();
  MapInUse* held = e.GetModule<MapInUse>();
  if (!held) held = &e.AddModule(std::make_unique<MapInUse>());
  held->map = *this;
  engine::InputModule& input = engine::InputModule::Get();
  input.SetMousePressFilter(PressOnControls);
  input.SetScriptHands({KnowsButton, KnowsAxis, PressControl});
  Input::ClearVirtualMaps();
  for (const auto& b : buttons) Input::MapVirtualButton(b.name, b.keys, b.gamepad);
  for (const auto& a : axes) Input::MapVirtualAxis(a.name, a.negative, a.positive, a.gamepad);
}

bool KeyMap::Install(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string error;
  std::optional<KeyMap> map;
  if (!in) {
    error = "cannot be read";
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    map = Parse(text.str(), error);
  }
  if (!map) {
    KitLog::Warning("vin", path + ": " + error + "; using the built-in key map");
    Defaults().Apply();
    return false;
  }
  map->Apply();
  return true;
}

}  // namespace kit::vin
